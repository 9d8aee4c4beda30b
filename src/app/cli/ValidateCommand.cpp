#include "app/cli/ValidateCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "app/cli/NavSizeCheck.h"
#include "app/cli/OrderAssetCheck.h"
#include "app/cli/UnusedComponentTypes.h"
#include "platform/nav/NavSettings.h"
#include "platform/render/ModelLoader.h"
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

// The .json files under `root` (or `root` itself), sorted. A folder that
// cannot be read is a problem of its own, and the walk goes on past it.
std::vector<fs::path> FilesUnder(const fs::path& root, std::vector<std::string>& unreadable) {
    std::error_code ec;
    if (fs::is_regular_file(root, ec)) return {root};
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec) unreadable.push_back(root.string() + ": cannot read the folder: " + ec.message());
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !typeError) {
            // Read ahead so that an unreadable folder is named, not thrown.
            std::error_code openError;
            fs::directory_iterator probe(it->path(), openError);
            if (openError) {
                unreadable.push_back(it->path().string() +
                                     ": cannot read the folder: " + openError.message());
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file(typeError) && it->path().extension() == ".json" &&
            it->path().filename() != "build.json")
            files.push_back(it->path());
    }
    if (ec) unreadable.push_back(root.string() + ": the walk stopped: " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

// Every ModelRenderer's model must load: the scene builder only checks that
// the field is text, so the files are read here.
class ModelCheck {
  public:
    ModelCheck(AssetLibrary& assets, const fs::path& file, std::vector<std::string>& problems)
        : assets_(assets), file_(file.string()), problems_(problems) {}

    void Object(const Json& o, const std::string& path) {
        if (!o.is_object()) return;
        const std::string here = Join(
            path, o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "");
        if (auto c = o.find("components"); c != o.end() && c->is_array())
            for (const Json& component : *c) Component(component, here, true);
        if (auto c = o.find("children"); c != o.end() && c->is_array())
            for (const Json& child : *c) Object(child, here);
        if (auto ov = o.find("overrides"); ov != o.end() && ov->is_object())
            for (auto it = ov->begin(); it != ov->end(); ++it)
                if (auto c = it->find("components");
                    it->is_object() && c != it->end() && c->is_array())
                    for (const Json& component : *c)
                        Component(component, Join(here, it.key()), false);
    }

  private:
    static std::string Join(const std::string& a, const std::string& b) {
        return a.empty() ? b : b.empty() ? a : a + "/" + b;
    }

    // `complete`: a component of its own, not an override of a template's.
    void Component(const Json& c, const std::string& path, bool complete) {
        // A "type" that is not text is the scene check's to report.
        if (!c.is_object() || c.value("type", Json()) != "ModelRenderer") return;
        auto m = c.find("model");
        std::string error;
        if (m == c.end() && complete) error = "no model named";
        if (m != c.end() && m->is_string()) LoadModel(assets_, m->get<std::string>(), &error);
        if (!error.empty())
            problems_.push_back(file_ + ": " + path + ": ModelRenderer.model: " + error);
    }

    AssetLibrary& assets_;
    std::string file_;
    std::vector<std::string>& problems_;
};

std::vector<std::string> ModelProblems(AssetLibrary& assets, const fs::path& file) {
    std::vector<std::string> problems;
    Json doc;
    try {
        doc = SceneFile::ParseFile(file);
    } catch (const LoadError&) {
        return problems;  // the scene check reports the file itself
    }
    ModelCheck check(assets, file, problems);
    if (auto objects = doc.find("objects");
        doc.is_object() && objects != doc.end() && objects->is_array())
        for (const Json& o : *objects) check.Object(o, "");
    else
        check.Object(doc, "");
    return problems;
}

// The scene's settings that are read only when the scene runs (a bad
// value would be logged then and replaced by its default).
std::vector<std::string> SettingsProblems(const fs::path& file) {
    std::vector<std::string> problems;
    Json doc;
    try {
        doc = SceneFile::ParseFile(file);
    } catch (const LoadError&) {
        return problems;
    }
    if (!doc.is_object() || !doc.contains("settings")) return problems;
    std::vector<std::string> nav;
    NavSettings::FromSceneSettings(doc["settings"], &nav);
    for (const std::string& p : nav) problems.push_back(file.string() + ": (scene): " + p);
    return problems;
}

}  // namespace

int RunValidateCommand(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
    if (args.positionals.size() > 1) {
        err << "usage: shopfloor validate [PATH]\n";
        return 2;
    }
    fs::path root =
        args.positionals.empty() ? AssetLibrary::DefaultRoot() : fs::path(args.positionals[0]);
    std::error_code ec;
    if (!fs::exists(root, ec)) {
        err << "shopfloor validate: no such file or folder: " << root.string() << "\n";
        return 2;
    }
    // A device or a pipe would block the read or yield no scene.
    if (!fs::is_regular_file(root, ec) && !fs::is_directory(root, ec)) {
        err << "shopfloor validate: not a file or a folder of scenes: " << root.string() << "\n";
        return 2;
    }
    // The files are built in a game of their own, with every type
    // registered, its templates found in the default assets folder.
    Game game;
    size_t problems = 0, files = 0;
    std::set<std::string> used;
    std::vector<std::string> unreadable;
    const std::vector<fs::path> listed = FilesUnder(root, unreadable);
    for (const std::string& p : unreadable) {
        err << p << "\n";
        ++problems;
    }
    for (const fs::path& f : listed) {
        ++files;
        try {
            CollectComponentTypes(SceneFile::ParseFile(f), used);
        } catch (const LoadError&) {
            // the checks below report the file
        }
        std::vector<std::string> found;
        if (IsOrderAsset(f)) {
            found = OrderAssetProblems(game.world(), f);
        } else {
            found =
                SceneFile::Validate(game.world(), f, KindOf(f),
                                    [&f](const Scene& built, std::vector<std::string>& problems) {
                                        problems = NavSizeProblems(built, f.string());
                                    });
            for (std::string& p : ModelProblems(game.world().assets, f))
                found.push_back(std::move(p));
            for (std::string& p : SettingsProblems(f)) found.push_back(std::move(p));
        }
        for (const std::string& p : found) {
            err << p << "\n";
            ++problems;
        }
    }
    out << files << " files checked, " << problems << " problems\n";
    // Over a whole folder: the behaviours no scene or template places yet.
    if (fs::is_directory(root, ec)) {
        const std::vector<std::string> unused = UnusedComponentTypes(used);
        out << unused.size() << " component types no file places";
        for (size_t i = 0; i < unused.size(); ++i) out << (i ? ", " : ": ") << unused[i];
        out << "\n";
    }
    return problems ? 2 : 0;
}

Command ValidateCommand(std::ostream& out, std::ostream& err) {
    return {"validate",
            "[PATH]",
            "Checks every scene and template under PATH (default: the assets folder).",
            "Prints each problem with its file, object path and field, and for a folder the\n"
            "component types no file in it places. Exit 0 when all are sound, 2 when any\n"
            "problem is found or PATH does not exist.",
            {},
            [&out, &err](const ParsedArgs& a) { return RunValidateCommand(a, out, err); }};
}

}  // namespace sf::app
