/*
 * Switches a world from one scene to the next, keeping the old scene until the new one has been
 * built. LoadScene and LoadSceneAsync only record a request; ApplyPending carries it out, while
 * AdvanceAsync moves the asynchronous progress forward. These requests and LoadNow all end in
 * Switch, which returns an error text or an empty string. A request is taken out of its slot
 * before switching, so code that wakes in the new scene can ask for another load.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/EngineSystem.h"
#include "platform/log/Log.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"

namespace sf {

SceneManager::SceneManager(World& world) : world_(world), active_(std::make_unique<Scene>(world, "")) {}
// Defined here because unique_ptr needs the complete Scene type, which the header only
// forward-declares.
SceneManager::~SceneManager() = default;

std::string SceneManager::LoadBuildList(const std::filesystem::path& file) {
    try {
        Json doc = SceneFile::ParseFile(file);
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
            return file.string() + ": expected {\"scenes\": [names]}";
        std::vector<std::string> names;
        for (const Json& n : doc["scenes"]) {
            if (!n.is_string()) return file.string() + ": scenes: every entry must be a name";
            names.push_back(n.get<std::string>());
        }
        // Replaced only once every entry has passed, so a bad file leaves the previous list in
        // place.
        build_ = std::move(names);
        return "";
    } catch (const LoadError& e) {
        return e.what();
    }
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

std::filesystem::path SceneManager::FileFor(const std::string& nameOrFile) const {
    std::filesystem::path p(nameOrFile);
    if (p.extension() == ".json") return p;  // a file path (tests, --scene FILE)
    return world_.assets.Root() / "scenes" / (nameOrFile + ".json");
}

const std::string& SceneManager::ActiveSceneName() const { return active_->name(); }
int SceneManager::ActiveBuildIndex() const { return BuildIndexOf(active_->name()); }

std::string SceneManager::Switch(const std::string& nameOrFile) {
    auto next = std::make_unique<Scene>(world_, nameOrFile);
    try {
        SceneFile::BuildInto(*next, FileFor(nameOrFile));
    } catch (const LoadError& e) {
        return e.what();  // `next` is freed; nothing of it ever woke
    }
    if (systems_)
        for (EngineSystem* s : *systems_) s->SceneUnloading(*active_);
    active_->Unload();
    active_->HandOverSurvivors(*next);
    // The old scene is held aside so that active_ and loads_ already describe the new one while it
    // is destroyed.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(next);
    ++loads_;
    old.reset();
    if (systems_)
        for (EngineSystem* s : *systems_) s->SceneLoaded(*active_);
    // Activation comes last, after the systems have received SceneLoaded, and gets a copy of the
    // roots, so objects that add or remove roots while waking do not change that list.
    active_->Activate(std::vector<SceneObject*>(active_->roots()));
    return "";
}

std::string SceneManager::LoadNow(const std::string& nameOrFile) { return Switch(nameOrFile); }

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    pending_ = build_[static_cast<size_t>(buildIndex)];
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    async_ = std::make_shared<AsyncLoad>();
    asyncName_ = name;
    asyncFrames_ = 0;
    return async_;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        Log::Error("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        // An operation already marked done lets a caller polling isDone finish; any load in
        // progress is left alone.
        auto failed = std::make_shared<AsyncLoad>();
        failed->failed = failed->isDone = true;
        return failed;
    }
    return LoadSceneAsync(build_[static_cast<size_t>(buildIndex)]);
}

void SceneManager::AdvanceAsync() {
    if (!async_) return;
    // Progress climbs over a few frames, like a streamed load, then 0.9
    // until activation at a frame end.
    asyncFrames_++;
    // Gives 0.3, 0.6 and 0.9 on the first three calls, then stays at 0.9; the scene file is not
    // read until ApplyPending calls Switch.
    async_->progress = std::min(0.9f, 0.3f * static_cast<float>(asyncFrames_));
}

bool SceneManager::ApplyPending() {
    bool changed = false;
    if (pending_) {
        std::string name = *pending_;
        pending_.reset();
        std::string err = Switch(name);
        if (!err.empty()) Log::Error("LoadScene " + name + " failed: " + err);
        changed = err.empty();
    }
    if (async_ && async_->progress >= 0.9f) {
        auto op = std::move(async_);
        std::string err = Switch(asyncName_);
        op->failed = !err.empty();
        if (op->failed) Log::Error("LoadSceneAsync " + asyncName_ + " failed: " + err);
        op->progress = 1.0f;
        op->isDone = true;
        changed = changed || err.empty();
    }
    return changed;
}

void SceneManager::KeepAcrossLoads(SceneObject* object) { active_->MarkSurvivor(object); }

}  // namespace sf
