#pragma once
// Running the built `shopfloor` binary from tests: a child process per run
// (its command line, exit code and output are what is tested), its output
// captured in files, plus scratch folders, small file helpers and the
// options of the games tests make in process.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Game.h"

namespace sf::app::test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The assets folder of in-process test games.
inline std::string TestAssetsRoot() {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures";
}

// A game made in process: the headless clock, an in-memory store, assets
// from the test fixtures.
inline GameOptions TestGameOptions() {
    GameOptions o;
    o.assets = TestAssetsRoot();
    return o;
}

inline std::string FixturePath(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/app/" + name;
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline Json ReadJson(const fs::path& file) {
    const std::string text = ReadText(file);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "shopfloor-app-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `shopfloor ARGS...` from the repository root to its end, with
// `env` ("NAME=value") added to its environment; `beforeExec` runs in the
// child just before the program starts (limits, signals).
inline Outcome RunShopfloor(const std::vector<std::string>& args,
                            const std::vector<std::string>& env = {},
                            const std::function<void()>& beforeExec = {}) {
    TempDir scratch;
    const std::string outFile = scratch / "stdout";
    const std::string errFile = scratch / "stderr";
    std::vector<std::string> all = {SHOPFLOOR_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy = env;
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (chdir(SHOPFLOOR_SOURCE_DIR) != 0) _exit(126);
        for (std::string& e : envCopy) putenv(e.data());
        if (beforeExec) beforeExec();
        execv(argv[0], argv.data());
        _exit(127);
    }
    Outcome o;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        o.exitCode = WEXITSTATUS(status);
    o.out = ReadText(outFile);
    o.err = ReadText(errFile);
    return o;
}

// For beforeExec: the program starts with `sig` blocked and already sent,
// as if it came the moment the program began to wait for it (blocked and
// pending signals survive exec).
inline void SendBlocked(int sig) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_BLOCK, &one, nullptr);
    raise(sig);
}

// The saved keys of the buy points of a scene's chain (its "BuyPoints"
// object), in file order: a test saves them to start late in a shop.
inline std::vector<std::string> ChainKeys(const std::string& sceneFile) {
    std::vector<std::string> keys;
    const Json scene = ReadJson(sceneFile);
    for (const Json& root : scene.value("objects", Json::array())) {
        if (root.value("name", "") != "BuyPoints") continue;
        for (const Json& bp : root.value("children", Json::array()))
            for (const Json& c : bp.value("components", Json::array()))
                if (c.value("type", "") == "BuyPoint")
                    keys.push_back(c.value("prefName", "") + std::to_string(c.value("srNo", 0)));
    }
    return keys;
}

// Saves into `dataDir` a game late in `scene`: every buy point of its chain
// unlocked but the last, and `wallet` in cash. False if a save failed.
inline bool StartLateInShop(const std::string& dataDir, const std::string& scene, int wallet) {
    const std::vector<std::string> chain =
        ChainKeys(std::string(SHOPFLOOR_SOURCE_DIR) + "/assets/scenes/" + scene + ".json");
    if (chain.size() < 2) return false;
    auto set = [&](const std::string& key, const char* type, const std::string& value) {
        return RunShopfloor({"--data-dir", dataDir, "prefs", "set", key, type, value}).exitCode ==
               0;
    };
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (!set(chain[i] + "Unlocked", "string", "True")) return false;
    return set("MoneyAmount", "int", std::to_string(wallet));
}

// The lines of `text` without their line feeds.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace sf::app::test
