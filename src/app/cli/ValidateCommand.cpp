#include "app/cli/ValidateCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/scene/AssetLibrary.h"
#include "platform/scene/SceneFile.h"
#include "shell/Game.h"

namespace sf::app {
namespace {

namespace fs = std::filesystem;

SceneFile::Kind KindOf(const fs::path& file) {
    for (const auto& part : file)
        if (part == "scenes") return SceneFile::Kind::Scene;
    return SceneFile::Kind::Auto;
}

std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (fs::is_regular_file(root)) return {root};
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "build.json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int RunValidateCommand(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
    if (args.positionals.size() > 1) {
        err << "usage: shopfloor validate [PATH]\n";
        return 2;
    }
    fs::path root = args.positionals.empty() ? AssetLibrary::DefaultRoot() : fs::path(args.positionals[0]);
    std::error_code ec;
    if (!fs::exists(root, ec)) {
        err << "shopfloor validate: no such file or folder: " << root.string() << "\n";
        return 2;
    }
    // The files are built in a game of their own, with every type
    // registered, its templates found in the default assets folder.
    Game game;
    size_t problems = 0, files = 0;
    for (const fs::path& f : FilesUnder(root)) {
        ++files;
        for (const std::string& p : SceneFile::Validate(game.world(), f, KindOf(f))) {
            err << p << "\n";
            ++problems;
        }
    }
    out << files << " files checked, " << problems << " problems\n";
    return problems ? 2 : 0;
}

Command ValidateCommand(std::ostream& out, std::ostream& err) {
    return {"validate",
            "[PATH]",
            "Checks every scene and template under PATH (default: the assets folder).",
            "Prints each problem with its file, object path and field. Exit 0 when all are\n"
            "sound, 2 when any problem is found or PATH does not exist.",
            {},
            [&out, &err](const ParsedArgs& a) { return RunValidateCommand(a, out, err); }};
}

}  // namespace sf::app
