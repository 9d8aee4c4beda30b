/*
 * Times each frame by the wall clock and by the calling thread's CPU clock, and reduces the list
 * to medians and worst values. A frame goes through BeginFrame, TickDone and EndFrame on one
 * thread, since CPU readings of different threads cannot be subtracted. Finished frames are all
 * kept, and Summarize sorts copies, so their order stays as recorded.
 */
#include "app/desktop/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace sf {
namespace {

constexpr double kFrameAt60HzMs = 1000.0 / 60.0;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// For an even count the median is the upper of the two middle values: 4, 6, 10 and 30 give 10,
// with 30 as the worst. No values give zeros.
FrameStats::Spread SpreadOf(std::vector<double> values) {
    FrameStats::Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.median = values[values.size() / 2];
    s.worst = values.back();
    return s;
}

}  // namespace

double FrameStats::ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FrameStats::BeginFrame() {
    wallStart_ = WallSeconds();
    // Starting the tick's end at the frame's start gives a frame without TickDone a tick cost of
    // 0.
    cpuStart_ = tickCpuEnd_ = ThreadCpuSeconds();
    open_ = true;
}

void FrameStats::TickDone() {
    tickCpuEnd_ = ThreadCpuSeconds();
}

void FrameStats::EndFrame() {
    // An end without a begin adds nothing, so no frame is recorded twice.
    if (!open_) return;
    open_ = false;
    const double cpu = ThreadCpuSeconds();
    frames_.push_back({(WallSeconds() - wallStart_) * 1000.0, (cpu - cpuStart_) * 1000.0,
                       (tickCpuEnd_ - cpuStart_) * 1000.0});
}

FrameStats::Summary FrameStats::Summarize() const {
    Summary s;
    s.frames = frames_.size();
    std::vector<double> wall, cpu, tick;
    for (const Frame& f : frames_) {
        wall.push_back(f.wallMs), cpu.push_back(f.cpuMs), tick.push_back(f.tickCpuMs);
        if (f.wallMs > kFrameAt60HzMs) ++s.over60Hz;
    }
    s.wall = SpreadOf(std::move(wall));
    s.cpu = SpreadOf(std::move(cpu));
    s.tickCpu = SpreadOf(std::move(tick));
    return s;
}

std::string FrameStats::Line() const {
    const Summary s = Summarize();
    char line[320];
    std::snprintf(line, sizeof line,
                  "desktop: %zu frames, median %.2f ms, worst %.2f ms (tick + draw + present); "
                  "main thread CPU median %.2f ms, worst %.2f ms (tick median %.2f ms); %zu frames "
                  "over 16.7 ms",
                  s.frames, s.wall.median, s.wall.worst, s.cpu.median, s.cpu.worst,
                  s.tickCpu.median, s.over60Hz);
    return line;
}

}  // namespace sf
