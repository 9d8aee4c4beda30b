#pragma once
// The progress line of a headless run on stderr: a live bar redrawn in
// place on a terminal, otherwise a plain line every few simulated minutes
// (logs and CI output stay readable). The bar is redrawn at most ten times
// a wall second, whatever the speed. A run of unknown length (a script
// without --seconds) shows the simulated time only.
#include <chrono>
#include <cstdio>
#include <string>

namespace sf::app {

class RunProgress {
public:
    // `total` simulated seconds, 0 when unknown; `out` is normally stderr.
    RunProgress(double total, std::string title, std::FILE* out);
    RunProgress(double total, std::string title, std::FILE* out, bool liveBar);

    // After each frame.
    void Update(double simulated);
    // Ends the live bar's line; call before printing anything else.
    void Done();

    static constexpr double kPlainLineEvery = 180;  // simulated seconds
    static constexpr int kBarWidth = 30;
    static constexpr int kRedrawEveryFrames = 60;     // look at the wall clock this often
    static constexpr double kRedrawEveryWall = 0.1;   // seconds between redraws of the bar

private:
    void DrawBar(double simulated);

    double total_;
    std::string title_;
    std::FILE* out_;
    bool live_;
    long calls_ = 0;
    double nextLine_ = 0;
    bool drawn_ = false;
    double last_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace sf::app
