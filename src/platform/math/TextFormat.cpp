#include "platform/math/TextFormat.h"

#include <cmath>
#include <cstdio>

namespace sf {
namespace {
// Text for the non-finite values, shared by every format.
bool FormatNonFinite(double v, std::string& out) {
    if (std::isnan(v)) out = "NaN";
    else if (std::isinf(v)) out = v < 0 ? "-Infinity" : "Infinity";
    else return false;
    return true;
}

std::string Printf(const char* format, double v) {
    char buf[400];  // %.0f of the largest float needs 39 digits
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Rounded half away from zero, with a negative zero made positive.
double RoundedWhole(double v) {
    double r = std::round(v);
    return r == 0 ? 0.0 : r;
}

std::string WholeNumber(double v, int minDigits) {
    std::string text;
    if (FormatNonFinite(v, text)) return text;
    double r = RoundedWhole(v);
    const char* digits = minDigits == 2 ? "%02.0f" : "%.0f";
    if (r >= 0) return Printf(digits, r);
    // Sign appended by hand: `"-" + text` trips a false -Wrestrict in g++ 12 -O3.
    std::string out(1, '-');
    out += Printf(digits, -r);
    return out;
}
}  // namespace

std::string FormatPadded2(float v) { return WholeNumber(v, 2); }

std::string FormatF0(float v) { return WholeNumber(v, 1); }

std::string FormatFloat(float v) {
    std::string text;
    if (FormatNonFinite(v, text)) return text;
    if (v == 0) return "0";
    text = Printf("%.7g", v);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string FormatTimer(float seconds) {
    // Divide in double: a float quotient can round up to the next whole
    // minute while the remainder still reads 59.
    double minutes = std::floor(double{seconds} / 60.0);
    double secs = std::floor(std::fmod(double{seconds}, 60.0));
    return WholeNumber(minutes, 2) + ":" + WholeNumber(secs, 2);
}

}  // namespace sf
