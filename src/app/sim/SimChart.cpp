/*
 * Draws a sim's run reports and their aggregate as one SVG text. SimChartSvg builds a Chart, whose
 * constructor reads the samples and unlock keys and fixes both scales; Svg then appends header,
 * wallet panel, unlock panel and legend to a shared stream. Later elements paint over earlier
 * ones, so the order of the appends is also the stacking order. A run is known throughout by its
 * index, which ties together its report, its samples and its colour. Entries that lack a field or
 * have the wrong type are passed over, so a thin report gives an emptier chart.
 */
#include "app/sim/SimChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace sf::app {
namespace {

constexpr double kWidth = 960;
constexpr double kLeft = 150;   // room for the unlock keys
constexpr double kRight = 110;  // room for the legend
constexpr double kTop = 60;
constexpr double kWalletHeight = 320;
constexpr double kGap = 56;
constexpr double kRowHeight = 22;
constexpr double kBottom = 40;
// 16 rows of 16 units end at 60 + 256 = 316, so the legend and its "more" line stay beside the
// wallet panel, which ends at 380.
constexpr size_t kLegendRows = 16;
constexpr const char* kPalette[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                    "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

// One decimal is enough for coordinates and keeps the file small; the same text serves for the
// times in tooltips.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Whole dollars lose nothing on the axis: the constructor's span is at least 10, so the tick step
// is at least 2 and a whole number.
std::string WalletLabel(double w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%.0f", w);
    return buf;
}

// The palette has ten colours and wraps, so run 10 looks like run 0 again.
std::string Colour(size_t run) { return kPalette[run % (sizeof kPalette / sizeof kPalette[0])]; }

// A round step giving about `count` ticks over `span`.
double TickStep(double span, int count) {
    // Keeps log10 away from zero and still returns a positive step, since callers add the step in
    // a loop and would never end with 0.
    if (span <= 0) return 1;
    const double raw = span / count;
    // The largest power of ten not above the raw step. For a span of 437 and 5 ticks, raw is 87.4
    // and power is 10; 10, 20 and 50 are too small, so the step is 100.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    // Reached when rounding in log10 or pow leaves raw a hair above 10 * power.
    return 10 * power;
}

// The value is in seconds in both cases; `minutes` changes how it is shown, so 120 gives "2 min"
// or "120 s".
std::string TimeLabel(double seconds, bool minutes) {
    char buf[32];
    if (minutes) std::snprintf(buf, sizeof buf, "%g min", seconds / 60);
    else std::snprintf(buf, sizeof buf, "%g s", seconds);
    return buf;
}

struct Sample {
    double time;
    double wallet;
};

// Returns an empty list when the report has no sample array, so the caller can still store one
// list per report. The order is kept as found, and WalletAt needs it to be ascending in time.
std::vector<Sample> SamplesOf(const Json& report) {
    std::vector<Sample> out;
    if (!report.contains("walletSamples") || !report["walletSamples"].is_array()) return out;
    for (const Json& s : report["walletSamples"])
        if (s.contains("time") && s.contains("wallet") && s["time"].is_number() && s["wallet"].is_number())
            out.push_back({s["time"].get<double>(), s["wallet"].get<double>()});
    return out;
}

// The wallet at `t`, read off the samples (linear between two).
double WalletAt(const std::vector<Sample>& samples, double t) {
    // With no samples the dot goes to $0, which is inside the axis range because the constructor
    // starts its range at 0.
    if (samples.empty()) return 0;
    if (t <= samples.front().time) return samples.front().wallet;
    for (size_t i = 1; i < samples.size(); ++i) {
        // Skips to the first sample at or after t, which makes the one before it the start of the
        // segment.
        if (t > samples[i].time) continue;
        const Sample& a = samples[i - 1];
        const Sample& b = samples[i];
        // How far t lies between the two samples. With 100 at 10 s and 200 at 20 s, t = 15 gives f
        // = 0.5 and a wallet of 150.
        const double f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
        return a.wallet + (b.wallet - a.wallet) * f;
    }
    // Past the last sample the wallet is taken to stay as it was.
    return samples.back().wallet;
}

// Falls back to the 1-based position when the report has no integer seed, so that legend and
// tooltips still have a name for the run.
std::string SeedOf(const Json& report, size_t index) {
    if (report.contains("seed") && report["seed"].is_number_integer()) return std::to_string(report["seed"].get<long long>());
    return std::to_string(index + 1);
}

// Holds the scales and the output stream for one drawing. It refers to the input without copying
// it, so the input must outlive it, and Svg is meant to be called once because the stream is not
// cleared.
class Chart {
public:
    explicit Chart(const ChartInput& in) : in_(in) {
        // One list per report, even an empty one, so samples_[run] and in.reports[run] stay the
        // same run.
        for (const Json& r : in.reports) samples_.push_back(SamplesOf(r));
        // The order of the aggregate becomes the order of the rows. UnlockPanel looks up row N as
        // entry N of the same array, which requires every entry to have a string key.
        if (in.aggregate.contains("unlocks") && in.aggregate["unlocks"].is_array())
            for (const Json& u : in.aggregate["unlocks"])
                if (u.contains("key") && u["key"].is_string()) keys_.push_back(u["key"].get<std::string>());
        // Starting both ends at 0 keeps $0 on the axis even if no wallet ever comes near it.
        double lo = 0, hi = 0;
        for (const auto& run : samples_)
            for (const Sample& s : run) {
                lo = std::min(lo, s.wallet);
                hi = std::max(hi, s.wallet);
            }
        // At least $10 of height, so a flat wallet is a line at the bottom.
        const double span = std::max(hi - lo, 10.0);
        yStep_ = TickStep(span, 5);
        // Both ends are moved out to whole ticks. Wallets from 0 to 437 give step 100 and an axis
        // from 0 to 500; wallets flat at 0 give span 10, step 2 and an axis from 0 to 10. The
        // second term of the maximum keeps yMax_ above yMin_, which Y divides by.
        yMin_ = std::floor(lo / yStep_) * yStep_;
        yMax_ = std::max(std::ceil(hi / yStep_) * yStep_, yMin_ + std::ceil(span / yStep_) * yStep_);
        // X divides by this, so a length of zero is replaced by 1.
        xMax_ = in.seconds > 0 ? in.seconds : 1;
        plotWidth_ = kWidth - kLeft - kRight;
        rowsTop_ = kTop + kWalletHeight + kGap;
        // Counts at least one row, which leaves room for the "no unlocks" text. UnlockPanel places
        // its time axis with the same row count, so change both together.
        height_ = rowsTop_ + std::max<double>(1, static_cast<double>(keys_.size())) * kRowHeight + kBottom;
    }

    std::string Svg() {
        out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(kWidth) << "\" height=\"" << Num(height_)
             << "\" viewBox=\"0 0 " << Num(kWidth) << " " << Num(height_)
             << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
             << "<title>" << XmlEscape(in_.title) << "</title>\n"
             << "<rect x=\"0\" y=\"0\" width=\"" << Num(kWidth) << "\" height=\"" << Num(height_)
             << "\" fill=\"#ffffff\"/>\n"
             << "<text x=\"" << Num(kLeft) << "\" y=\"22\" font-size=\"15\">" << XmlEscape(in_.title) << "</text>\n";
        // Each panel writes a complete group into out_, so the panels can be reordered without
        // breaking the XML.
        WalletPanel();
        UnlockPanel();
        Legend();
        out_ << "</svg>\n";
        return out_.str();
    }

private:
    // Times outside the run are pinned to the plot's edges. With 600 s, t = 300 lands at 150 + 700
    // * 0.5 = 500.
    double X(double t) const { return kLeft + plotWidth_ * std::clamp(t / xMax_, 0.0, 1.0); }
    // SVG's y grows downwards, hence the 1 minus: yMin_ lands at 380 and yMax_ at 60. No clamp is
    // needed, as the range was built from the same samples.
    double Y(double wallet) const {
        return kTop + kWalletHeight * (1 - (wallet - yMin_) / (yMax_ - yMin_));
    }
    // The half puts the result in the middle of the row, so row 0 is at 436 + 11 = 447.
    double RowY(size_t row) const { return rowsTop_ + (static_cast<double>(row) + 0.5) * kRowHeight; }

    void TimeAxis(double y) {
        const bool minutes = xMax_ >= 120;
        // From two minutes up the step is picked in minutes and then turned into seconds, so
        // labels are round minutes. 600 s gives TickStep(10, 8) = 2, a tick every 120 s.
        const double step = minutes ? 60 * TickStep(xMax_ / 60, 8) : TickStep(xMax_, 8);
        out_ << "<line x1=\"" << Num(kLeft) << "\" y1=\"" << Num(y) << "\" x2=\"" << Num(kLeft + plotWidth_)
             << "\" y2=\"" << Num(y) << "\" stroke=\"#333333\"/>\n";
        // The small slack keeps the last tick when repeated adding has pushed t slightly over
        // xMax_.
        for (double t = 0; t <= xMax_ + 1e-9; t += step)
            out_ << "<text x=\"" << Num(X(t)) << "\" y=\"" << Num(y + 16) << "\" text-anchor=\"middle\">"
                 << XmlEscape(TimeLabel(t, minutes)) << "</text>\n";
    }

    void WalletPanel() {
        out_ << "<g id=\"wallet\">\n";
        // The grid goes in before the curves so that they are drawn over it.
        for (double w = yMin_; w <= yMax_ + 1e-9; w += yStep_) {
            out_ << "<line x1=\"" << Num(kLeft) << "\" y1=\"" << Num(Y(w)) << "\" x2=\"" << Num(kLeft + plotWidth_)
                 << "\" y2=\"" << Num(Y(w)) << "\" stroke=\"#e5e5e5\"/>\n"
                 << "<text x=\"" << Num(kLeft - 6) << "\" y=\"" << Num(Y(w) + 4) << "\" text-anchor=\"end\">"
                 << XmlEscape(WalletLabel(w)) << "</text>\n";
        }
        out_ << "<text x=\"" << Num(kLeft) << "\" y=\"" << Num(kTop - 8) << "\">wallet</text>\n";
        TimeAxis(kTop + kWalletHeight);
        for (size_t run = 0; run < in_.reports.size(); ++run) {
            const auto& samples = samples_[run];
            out_ << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << Colour(run) << "\" points=\"";
            for (size_t i = 0; i < samples.size(); ++i)
                out_ << (i ? " " : "") << Num(X(samples[i].time)) << "," << Num(Y(samples[i].wallet));
            out_ << "\"/>\n";
            // The position uses an unlock's time alone, so its height is read off the run's own
            // curve and the dot sits on the line.
            ForEachUnlock(run, [&](const std::string& key, double t) {
                Dot(X(t), Y(WalletAt(samples, t)), run, "seed " + SeedOf(in_.reports[run], run) + ": " + key + " at " + Num(t) + " s");
            });
        }
        out_ << "</g>\n";
    }

    void UnlockPanel() {
        out_ << "<g id=\"unlocks\">\n"
             << "<text x=\"" << Num(kLeft) << "\" y=\"" << Num(rowsTop_ - 8) << "\">unlock times</text>\n";
        if (keys_.empty())
            out_ << "<text x=\"" << Num(kLeft + 8) << "\" y=\"" << Num(RowY(0) + 4)
                 << "\" fill=\"#777777\">no unlocks</text>\n";
        for (size_t row = 0; row < keys_.size(); ++row) {
            const double y = RowY(row);
            out_ << "<text x=\"" << Num(kLeft - 6) << "\" y=\"" << Num(y + 4) << "\" text-anchor=\"end\">"
                 << XmlEscape(keys_[row]) << "</text>\n"
                 << "<line x1=\"" << Num(kLeft) << "\" y1=\"" << Num(y) << "\" x2=\"" << Num(kLeft + plotWidth_)
                 << "\" y2=\"" << Num(y) << "\" stroke=\"#e5e5e5\"/>\n";
            // Relies on keys_ and the aggregate's array having the same indexes.
            const Json& u = in_.aggregate["unlocks"][row];
            // The aggregate's time may be null instead of an object; such a row gets no median
            // bar.
            if (u.contains("time") && u["time"].is_object() && u["time"].contains("median")) {
                const double m = X(u["time"]["median"].get<double>());
                out_ << "<g><title>"
                     << XmlEscape(keys_[row] + " median " + Num(u["time"]["median"].get<double>()) + " s")
                     << "</title><line x1=\"" << Num(m) << "\" y1=\"" << Num(y - 8) << "\" x2=\"" << Num(m)
                     << "\" y2=\"" << Num(y + 8) << "\" stroke=\"#000000\" stroke-width=\"2\"/></g>\n";
            }
        }
        // A second pass after all rows, so the dots lie on top of the row lines and median bars.
        for (size_t run = 0; run < in_.reports.size(); ++run)
            ForEachUnlock(run, [&](const std::string& key, double t) {
                const auto it = std::find(keys_.begin(), keys_.end(), key);
                // An unlock whose key the aggregate doesn't list has no row to go in, so it is
                // left out here though the wallet panel still marks it.
                if (it == keys_.end()) return;
                Dot(X(t), RowY(static_cast<size_t>(it - keys_.begin())), run,
                    "seed " + SeedOf(in_.reports[run], run) + ": " + key + " at " + Num(t) + " s");
            });
        TimeAxis(rowsTop_ + std::max<double>(1, static_cast<double>(keys_.size())) * kRowHeight);
        out_ << "</g>\n";
    }

    void Legend() {
        out_ << "<g id=\"legend\">\n";
        const double x = kLeft + plotWidth_ + 16;
        // With 20 reports, 16 are listed and the line below says "+4 more"; the curves and dots of
        // the rest are still drawn.
        const size_t shown = std::min(in_.reports.size(), kLegendRows);
        for (size_t run = 0; run < shown; ++run) {
            const double y = kTop + 16 * static_cast<double>(run);
            out_ << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"12\" height=\"12\" fill=\""
                 << Colour(run) << "\"/>\n"
                 << "<text x=\"" << Num(x + 18) << "\" y=\"" << Num(y + 10) << "\">seed "
                 << XmlEscape(SeedOf(in_.reports[run], run)) << "</text>\n";
        }
        if (in_.reports.size() > shown)
            out_ << "<text x=\"" << Num(x) << "\" y=\"" << Num(kTop + 16 * static_cast<double>(shown) + 10)
                 << "\">+" << in_.reports.size() - shown << " more</text>\n";
        out_ << "</g>\n";
    }

    // Calls visit(key, seconds) for the run's unlocks in report order. Entries without a string
    // key and a numeric time are skipped, which keeps both panels free of type checks.
    template <class F>
    void ForEachUnlock(size_t run, F&& visit) const {
        const Json& r = in_.reports[run];
        if (!r.contains("unlocks") || !r["unlocks"].is_array()) return;
        for (const Json& u : r["unlocks"])
            if (u.contains("key") && u["key"].is_string() && u.contains("time") && u["time"].is_number())
                visit(u["key"].get<std::string>(), u["time"].get<double>());
    }

    // Escapes the tip itself, so callers pass plain text; escaping it beforehand would show the
    // entities in the tooltip.
    void Dot(double x, double y, size_t run, const std::string& tip) {
        // The tooltip as a group's title keeps the shape self-closed, which
        // simple renderers draw too.
        out_ << "<g><title>" << XmlEscape(tip) << "</title><circle cx=\"" << Num(x) << "\" cy=\"" << Num(y)
             << "\" r=\"4\" fill=\"" << Colour(run) << "\" stroke=\"#ffffff\"/></g>\n";
    }

    const ChartInput& in_;
    std::vector<std::vector<Sample>> samples_;
    std::vector<std::string> keys_;
    double yMin_ = 0, yMax_ = 10, yStep_ = 2, xMax_ = 1;
    double plotWidth_ = 0, rowsTop_ = 0, height_ = 0;
    std::ostringstream out_;
};

}  // namespace

// Works in a single pass over the input, so the ampersands it adds are not escaped again. Calling
// it twice on a text does double them: & becomes &amp; and then &amp;amp;. Bytes of 0x80 and up,
// as in UTF-8 letters, pass through unchanged; the cast to unsigned is what keeps them from
// counting as control characters where char is signed.
std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters other than tab and line feeds are not allowed in XML 1.0.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += '?';
                else out += c;
        }
    }
    return out;
}

std::string SimChartSvg(const ChartInput& input) { return Chart(input).Svg(); }

}  // namespace sf::app
