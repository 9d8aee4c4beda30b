#pragma once
// Loads scenes by name or build index. A load requested during a frame
// happens at the end of that frame; an asynchronous load reports progress
// over a few frames and completes at a frame end too. Objects marked with
// KeepAcrossLoads (whole root hierarchies) move into the new scene.
// A scene that fails to load leaves the running scene untouched.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sf {

class Scene;
class SceneObject;
class EngineSystem;
class World;

struct AsyncLoad {
    float progress = 0;  // 0..1
    bool isDone = false;
    bool failed = false;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Scene names by build index, read from assets/scenes/build.json
    // ({"scenes": ["Splash", ...]}); returns an error text or "".
    std::string LoadBuildList(const std::filesystem::path& file);
    void SetBuildList(std::vector<std::string> names) { build_ = std::move(names); }
    const std::vector<std::string>& BuildList() const { return build_; }
    int BuildIndexOf(const std::string& name) const;

    // Loads at once (start-up, tests). Returns "" or the load problems.
    std::string LoadNow(const std::string& nameOrFile);

    // Requests, applied at the end of the frame.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

    Scene& Active() { return *active_; }
    // Scenes made active so far: a new value means a new scene (a scene's
    // address may be one a freed scene had).
    uint64_t loads() const { return loads_; }
    const std::string& ActiveSceneName() const;
    int ActiveBuildIndex() const;

    void KeepAcrossLoads(SceneObject* object);

    // Engine: runs a pending request; reports whether a scene changed.
    bool ApplyPending();
    void AdvanceAsync();
    void SetSystems(std::vector<EngineSystem*>* systems) { systems_ = systems; }

private:
    std::filesystem::path FileFor(const std::string& nameOrFile) const;
    std::string Switch(const std::string& nameOrFile);

    World& world_;
    std::vector<std::string> build_;
    std::unique_ptr<Scene> active_;
    std::optional<std::string> pending_;
    std::shared_ptr<AsyncLoad> async_;
    std::string asyncName_;
    int asyncFrames_ = 0;
    uint64_t loads_ = 0;
    std::vector<EngineSystem*>* systems_ = nullptr;
};

}  // namespace sf
