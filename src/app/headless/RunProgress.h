#pragma once
// The progress line of a headless run on stderr: a live bar redrawn in
// place on a terminal, otherwise a plain line every few simulated minutes
// (logs and CI output stay readable). The bar is redrawn at most ten times
// a wall second, whatever the speed. A run of unknown length (a script
// without --seconds) shows the simulated time only. Finish shows where the
// run ended, so a run that lasts its whole length ends on its total, even
// one shorter than a step or not a multiple of it.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace sf::app {

class RunProgress {
public:
    // `total` simulated seconds, none when unknown; `out` is normally stderr.
    RunProgress(std::optional<double> total, std::string title, std::FILE* out);
    RunProgress(std::optional<double> total, std::string title, std::FILE* out, bool liveBar);

    // After each frame.
    void Update(double simulated);
    // Ends the live bar's line; call before printing anything else.
    void Done();
    // After the last frame: the line (or bar) for where the run ended.
    void Finish();

    static constexpr double kPlainLineEvery = 180;  // simulated seconds
    static constexpr int kBarWidth = 30;
    static constexpr int kRedrawEveryFrames = 60;     // look at the wall clock this often
    static constexpr double kRedrawEveryWall = 0.1;   // seconds between redraws of the bar

private:
    void DrawBar(double simulated);
    std::string LineText(double simulated) const;
    void PrintLine(std::string line);
    // The end of a run that lasted its whole length is its total, exactly.
    double Shown(double simulated) const;

    std::optional<double> total_;
    std::string title_;
    std::FILE* out_;
    bool live_;
    long calls_ = 0;
    double nextLine_ = 0;
    std::string lastLine_;  // the plain line printed last
    bool drawn_ = false;
    double last_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace sf::app
