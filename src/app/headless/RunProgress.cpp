#include "app/headless/RunProgress.h"

#include <unistd.h>

#include <algorithm>

namespace sf::app {

RunProgress::RunProgress(double total, std::string title, std::FILE* out)
    : RunProgress(total, std::move(title), out, isatty(fileno(out)) != 0) {}

RunProgress::RunProgress(double total, std::string title, std::FILE* out, bool liveBar)
    : total_(total), title_(std::move(title)), out_(out), live_(liveBar) {}

void RunProgress::Update(double simulated) {
    last_ = simulated;
    if (live_) {
        if (++calls_ % kRedrawEveryFrames != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (drawn_ && std::chrono::duration<double>(now - lastDraw_).count() < kRedrawEveryWall) return;
        lastDraw_ = now;
        DrawBar(simulated);
        return;
    }
    if (simulated + 1e-9 < nextLine_) return;
    if (total_ > 0)
        std::fprintf(out_, "%s: %.0f of %.0f simulated seconds\n", title_.c_str(), simulated, total_);
    else
        std::fprintf(out_, "%s: %.0f simulated seconds\n", title_.c_str(), simulated);
    std::fflush(out_);
    nextLine_ += kPlainLineEvery;
}

void RunProgress::DrawBar(double simulated) {
    if (total_ > 0) {
        const int filled = std::clamp(static_cast<int>(kBarWidth * simulated / total_), 0, kBarWidth);
        std::fprintf(out_, "\r%s [%-*s] %6.0f / %.0f s", title_.c_str(), kBarWidth,
                     std::string(static_cast<size_t>(filled), '#').c_str(), simulated, total_);
    } else {
        std::fprintf(out_, "\r%s %8.0f s", title_.c_str(), simulated);
    }
    std::fflush(out_);
    drawn_ = true;
}

void RunProgress::Done() {
    if (live_ && drawn_) {
        DrawBar(last_);  // where the run ended, not where the bar last was
        std::fputc('\n', out_);
    }
    drawn_ = false;
}

}  // namespace sf::app
