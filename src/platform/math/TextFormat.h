#pragma once
// Number formats used by labels. Rounding is half away from zero, and a
// value that rounds to zero prints without a minus sign.
#include <string>

namespace sf {

// Whole number, at least two digits: 0.5 -> "01", -3 -> "-03", 123 -> "123".
std::string FormatPadded2(float v);
// Whole number without padding: 2.5 -> "3".
std::string FormatF0(float v);
// A float's plain text: up to 7 significant digits, no trailing zeros
// ("3", "2.5", "0.1"); exponent form below 1E-04 and from 1E+07 up
// ("1E-05", "1.234568E+07").
std::string FormatFloat(float v);
// "mm:ss" from whole minutes (floor of seconds / 60) and whole seconds
// (floor of the remainder, which keeps the sign of `seconds`).
std::string FormatTimer(float seconds);

}  // namespace sf
