#pragma once
// Scenario scripts for `run --headless --script FILE`: one command a line,
// blank lines and `#` comments (outside quotes) ignored.
//
//   wait SECONDS            let simulated time pass, input unchanged
//   stand SECONDS           let go of the stick and stay still that long
//   walk-to PATH            steer the player with the stick to the object
//   walk-to "PATH" SECONDS  ... giving up after SECONDS (default 60); a walk
//                           that opens another scene (a portal) ends there
//   press PATH              press the button at that object path
//   hold "PATH" SECONDS     put a finger on that HoldButton, lift it after SECONDS
//   key NAME                a key down, and up the next frame (Key.h names)
//   set-ads MODE            fill, nofill, offline, fail-load or fail-show
//   dump FILE               write the state (StateDump.h) as JSON
//   expect EXPRESSION       check the state (Expectation.h); exit 1 if false
//
// PATH and FILE are the rest of the line, or a "quoted" text (with \" and
// \\) when something follows them or they hold a '#'. Object paths are
// names from a root down ("Shop/BuyPoint 1"). Seconds are simulated.
// Parse errors and objects missing when a command runs name the file and
// line and exit 2.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/Expectation.h"
#include "platform/input/Key.h"
#include "platform/services/ServiceSettings.h"

namespace sf::app {

struct ScriptCommand {
    enum class Kind { Wait, Stand, WalkTo, Press, Hold, Key, SetAds, Dump, Expect };

    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;    // the command as written, for messages
    double seconds = 0;  // wait, stand, hold; walk-to's time limit
    std::string target;  // walk-to, press and hold: object path; dump: file
    sf::Key key = sf::Key::A;
    AdsMode ads = AdsMode::Fill;
    std::optional<Expectation> expectation;
};

struct Script {
    std::string name;  // the file, as given (messages)
    std::vector<ScriptCommand> commands;

    // "FILE line N: message".
    std::string Where(int line) const;
};

inline constexpr double kDefaultWalkTimeout = 60;

// Throw RunFailure (exit 2) naming file and line.
Script ParseScript(std::string_view text, std::string name);
Script LoadScript(const std::filesystem::path& file);

}  // namespace sf::app
