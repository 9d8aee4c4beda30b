#pragma once
// Plays a scenario script (Script.h) as a Driver: each frame it runs
// commands until one needs frames to pass (wait, stand, walk-to, the key's
// release), so press, dump, expect and set-ads take no time and see the
// state the previous frame left. Finishes after the last command.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/Driver.h"
#include "app/headless/Script.h"
#include "app/headless/StickWalker.h"
#include "platform/scene/Handle.h"
#include "platform/ui/HoldButton.h"

namespace sf {
class Input;
}  // namespace sf

namespace sf::app {

class ScriptPlayer : public Driver {
  public:
    // `watch`: object paths every dump lists (--watch); `log` gets one line
    // per command started when not null (--verbose).
    ScriptPlayer(Script script, std::vector<std::string> watch, std::FILE* log);
    ~ScriptPlayer() override;

    DriverState Step(DriverContext& context) override;
    void Stop() override;

    // The line of the command running (0 after the last).
    int currentLine() const;
    // "FILE line N" of the command running.
    std::string WhereNow() const { return script_.Where(currentLine()); }

  private:
    // Runs the current command for this frame; true when it is complete.
    bool Run(const ScriptCommand& c, DriverContext& context);
    bool RunWalk(const ScriptCommand& c, DriverContext& context);
    void RunPress(const ScriptCommand& c, DriverContext& context);
    // Puts the finger down on the first step, lifts it once the time is up.
    bool RunHold(const ScriptCommand& c, DriverContext& context);
    void RunDump(const ScriptCommand& c, DriverContext& context);
    void RunExpect(const ScriptCommand& c, DriverContext& context);
    void SetAds(const ScriptCommand& c, DriverContext& context);
    [[noreturn]] void Fail(const ScriptCommand& c, int exitCode, const std::string& message) const;
    void Advance();

    Script script_;
    std::vector<std::string> watch_;
    std::FILE* log_;
    size_t next_ = 0;
    // State of the command in progress.
    bool started_ = false;
    double startTime_ = 0;
    // The input a key command's key went down in (its world's), until it
    // is let go there: Stop has no context to find it by.
    Input* keyHeldIn_ = nullptr;
    Ref<HoldButton> fingerOn_;  // the HoldButton a hold command keeps down
    bool fingerDown_ = false;
    std::string walkScene_;  // the scene a walk-to set off in
    std::unique_ptr<StickWalker> walker_;
};

}  // namespace sf::app
