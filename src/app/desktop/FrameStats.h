#pragma once
// What drawn frames cost, for `play --frame-stats`: each frame's wall time
// (tick + draw + present, without the wait for the next frame) and the
// main thread's CPU time over the same span, with the tick's share of it.
// A GL driver that renders on threads of its own (llvmpipe) shows up in the
// wall time, not in the main thread's CPU time.
#include <string>
#include <vector>

namespace sf {

class FrameStats {
  public:
    // Seconds of CPU the calling thread has used so far.
    static double ThreadCpuSeconds();

    void BeginFrame();
    void TickDone();
    void EndFrame();

    struct Spread {
        double median = 0, worst = 0;  // milliseconds
    };
    struct Summary {
        size_t frames = 0;
        Spread wall, cpu, tickCpu;
        size_t over60Hz = 0;  // frames whose wall time exceeds 1/60 s
    };
    Summary Summarize() const;
    // One line: frames, wall median and worst, CPU median and worst.
    std::string Line() const;

  private:
    struct Frame {
        double wallMs = 0, cpuMs = 0, tickCpuMs = 0;
    };
    std::vector<Frame> frames_;
    double wallStart_ = 0, cpuStart_ = 0, tickCpuEnd_ = 0;
    bool open_ = false;
};

}  // namespace sf
