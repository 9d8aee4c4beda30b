#include "app/headless/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/engine/Time.h"
#include "platform/scene/FieldCodec.h"
#include "platform/store/PrefStore.h"

namespace sf::app {
namespace {

using WallClock = std::chrono::steady_clock;

double WallSeconds(WallClock::time_point since) {
    return std::chrono::duration<double>(WallClock::now() - since).count();
}

// A live bar on a terminal, a plain line every few simulated minutes otherwise.
class Progress {
public:
    Progress(double total, std::string title)
        : total_(total), title_(std::move(title)), tty_(isatty(STDERR_FILENO)) {}

    void Update(double simulated) {
        if (tty_) {
            if (++calls_ % 60 != 0 && simulated < total_) return;
            int filled = total_ > 0 ? static_cast<int>(30 * simulated / total_) : 30;
            std::fprintf(stderr, "\r%s [%-30s] %6.0f / %.0f s", title_.c_str(),
                         std::string(static_cast<size_t>(std::min(filled, 30)), '#').c_str(),
                         simulated, total_);
            std::fflush(stderr);
        } else if (simulated >= nextLine_) {
            std::fprintf(stderr, "%s: %.0f of %.0f simulated seconds\n", title_.c_str(), simulated, total_);
            nextLine_ += 180;
        }
    }
    void Done() {
        if (tty_) std::fputc('\n', stderr);
    }

private:
    double total_;
    std::string title_;
    bool tty_;
    long calls_ = 0;
    double nextLine_ = 0;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    try {
        GameSession session(options.session);
        Engine& engine = session.engine();
        Progress progress(options.seconds, options.title);
        const auto wallStart = WallClock::now();
        long frames = 0;
        const double start = Time::time;
        while (Time::time - start < options.seconds - 1e-9) {
            engine.Tick();
            ++frames;
            progress.Update(Time::time - start);
            if (options.realtime) {
                auto due = wallStart + std::chrono::duration<double>(Time::unscaledTime);
                std::this_thread::sleep_until(due);
            }
        }
        progress.Done();
        const double wall = WallSeconds(wallStart);
        const double simulated = Time::time - start;
        const int wallet = session.store().GetInt("MoneyAmount", 0);
        std::fprintf(stderr, "%s: %s, %.0f simulated s in %.2f wall s (%.0fx), %ld frames, wallet %d\n",
                     options.title.c_str(), engine.Scenes().ActiveSceneName().c_str(), simulated, wall,
                     wall > 0 ? simulated / wall : 0.0, frames, wallet);
        if (!options.reportFile.empty()) {
            Json report;
            report["scene"] = engine.Scenes().ActiveSceneName();
            report["seed"] = options.session.seed;
            report["simulatedSeconds"] = simulated;
            report["wallSeconds"] = wall;
            report["speed"] = wall > 0 ? simulated / wall : 0.0;
            report["frames"] = frames;
            report["wallet"] = wallet;
            std::ofstream out(options.reportFile);
            if (!out) {
                std::cerr << "shopfloor: cannot write report " << options.reportFile << "\n";
                return 1;
            }
            out << report.dump(2) << "\n";
        }
        return 0;
    } catch (const SessionError& e) {
        std::cerr << "shopfloor: " << e.message << "\n";
        return e.exitCode;
    }
}

}  // namespace sf::app
