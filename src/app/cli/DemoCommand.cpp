/*
 * Runs the bot without a window for a fixed time, on the folder given or on a newly made one. The
 * shared headless options are read first, the folder is settled next, and the demo's own settings
 * are written last, before RunHeadless takes over.
 */
#include "app/cli/DemoCommand.h"

#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "app/cli/CommonOptions.h"
#include "app/cli/RunCommand.h"

namespace sf::app {
namespace {

namespace fs = std::filesystem;

constexpr double kDemoSeconds = 600;

// A new folder under the system's temporary folder; empty if none can be made.
std::string MakeDemoFolder() {
    // With an error code the lookup reports failure instead of throwing, and the caller gets an
    // empty string.
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) return "";
    std::string pattern = (tmp / "shopfloor-demo-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real path afterwards.
    return mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

std::vector<OptionSpec> DemoOptions() { return {DataDirOption(), SeedOption()}; }

int RunDemo(const ParsedArgs& a) {
    if (!a.positionals.empty()) throw UsageError{"unexpected argument " + a.positionals[0]};
    HeadlessOptions o = ReadHeadlessOptions(a);
    std::string where;
    if (o.session.dataDir) {
        where = "on the saved game in " + *o.session.dataDir;
    } else {
        const std::string folder = MakeDemoFolder();
        // Stops here rather than running on with no folder set, as the demo must not play on the
        // player's own saved game.
        if (folder.empty()) {
            std::cerr << "shopfloor: cannot make a folder for the demo; give one with --data-dir DIR\n";
            return 1;
        }
        o.session.dataDir = folder;
        where = "in a fresh folder, " + folder + " (your saved game is not touched)";
    }
    std::cerr << "shopfloor: no display found; running the headless autoplay demo (10 simulated minutes) "
              << where << "\n";
    // Set after ReadHeadlessOptions so that these values win over what it filled in.
    o.seconds = kDemoSeconds;
    o.bot = true;
    o.title = "demo";
    return RunHeadless(o);
}

}  // namespace sf::app
