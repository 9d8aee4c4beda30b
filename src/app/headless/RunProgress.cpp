/*
 * Shows how far a run has come, either as a bar redrawn over itself or as separate lines, chosen
 * once in the constructor. Update remembers the latest time and decides whether output is due;
 * Finish uses that time for the closing output. Done closes an open bar line so that other
 * messages can follow, and the next redraw starts afresh below them.
 */
#include "app/headless/RunProgress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/headless/TimeReached.h"

namespace sf::app {
namespace {

// To a tenth of a second, the tenth left out when it is 0: totals such as
// 16.1 show as given, frame sums such as 180.0167 as 180.
std::string SecondsText(double seconds) {
    const double tenths = std::round(seconds * 10) / 10;
    char buf[32];
    std::snprintf(buf, sizeof buf, tenths == std::round(tenths) ? "%.0f" : "%.1f", tenths);
    return buf;
}

}  // namespace

RunProgress::RunProgress(std::optional<double> total, std::string title, std::FILE* out)
    : RunProgress(total, std::move(title), out, isatty(fileno(out)) != 0) {}

RunProgress::RunProgress(std::optional<double> total, std::string title, std::FILE* out, bool liveBar)
    : total_(total), title_(std::move(title)), out_(out), live_(liveBar) {}

void RunProgress::Update(double simulated) {
    last_ = simulated;
    if (live_) {
        // The clock is read on every 60th call only, so a live run shorter than that draws its
        // first bar in Finish.
        if (++calls_ % kRedrawEveryFrames != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (drawn_ && std::chrono::duration<double>(now - lastDraw_).count() < kRedrawEveryWall) return;
        lastDraw_ = now;
        DrawBar(simulated);
        return;
    }
    // The first due time is 0, so the first call prints. The small tolerance lets a frame sum a
    // hair below 180 count as 180.
    if (simulated + 1e-9 < nextLine_) return;
    PrintLine(LineText(simulated));
    nextLine_ += kPlainLineEvery;
}

double RunProgress::Shown(double simulated) const {
    // A time that has reached the total is replaced by it, so a last frame that overshoots does
    // not show.
    return total_ && TimeReached(simulated, *total_) ? *total_ : simulated;
}

std::string RunProgress::LineText(double simulated) const {
    std::string line = title_ + ": " + SecondsText(simulated);
    if (total_) line += " of " + SecondsText(*total_);
    return line + " simulated seconds\n";
}

void RunProgress::PrintLine(std::string line) {
    std::fputs(line.c_str(), out_);
    std::fflush(out_);
    lastLine_ = std::move(line);
}

void RunProgress::DrawBar(double simulated) {
    if (total_) {
        // A total of 0 counts as a full bar, which avoids dividing by zero.
        const double fraction = *total_ > 0 ? simulated / *total_ : 1.0;
        // Rounded down: 45 of 60 seconds gives 22 of 30 signs. The clamp keeps an overshooting
        // time from making the bar wider than its brackets.
        const int filled = std::clamp(static_cast<int>(kBarWidth * fraction), 0, kBarWidth);
        std::fprintf(out_, "\r%s [%-*s] %6s / %s s", title_.c_str(), kBarWidth,
                     std::string(static_cast<size_t>(filled), '#').c_str(), SecondsText(simulated).c_str(),
                     SecondsText(*total_).c_str());
    } else {
        std::fprintf(out_, "\r%s %8s s", title_.c_str(), SecondsText(simulated).c_str());
    }
    std::fflush(out_);
    drawn_ = true;
}

void RunProgress::Done() {
    if (live_ && drawn_) {
        DrawBar(last_);  // where the run is, not where the bar last was
        std::fputc('\n', out_);
    }
    // With the flag cleared, a second Done prints nothing, and the next look at the clock redraws
    // without waiting.
    drawn_ = false;
}

void RunProgress::Finish() {
    const double end = Shown(last_);
    if (live_) {
        DrawBar(end);
        std::fputc('\n', out_);
        std::fflush(out_);
        drawn_ = false;
        return;
    }
    // A step that fell on the end has said it already.
    if (std::string line = LineText(end); line != lastLine_) PrintLine(std::move(line));
}

}  // namespace sf::app
