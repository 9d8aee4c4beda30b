// The shop camera's framing: for every standing place on a shop's floor,
// the share of a 540x960 view that is not shop (walls, street, outside,
// nothing). Prints the worst place, the spread and the mean; exits 1 when
// a place exceeds the goal.
//
//   shopfloor_framing [--scene NAME] [--step M] [--goal SHARE] [--columns N] [--rows N]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/framing/FramingMeasure.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "shell/Game.h"

namespace {

// Defaults apply for any flag left out. The goal is a share from 0 to 1, so 0.2 allows a fifth of
// the samples to miss the shop.
struct Options {
    std::string scene = "CandyShop-Gameplay";
    float step = 1.0f;
    float goal = 0.2f;
    sf::framing::Sampling grid;
};

// Flags are read in pairs of name and value, and an unknown name fails at once. A lone last flag
// is not seen by the loop, since i + 1 must stay below argc; the parity test at the end rejects
// it.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* k = argv[i];
        const char* v = argv[i + 1];
        if (!std::strcmp(k, "--scene")) o.scene = v;
        else if (!std::strcmp(k, "--step")) o.step = std::strtof(v, nullptr);
        else if (!std::strcmp(k, "--goal")) o.goal = std::strtof(v, nullptr);
        else if (!std::strcmp(k, "--columns")) o.grid.columns = std::atoi(v);
        else if (!std::strcmp(k, "--rows")) o.grid.rows = std::atoi(v);
        else return false;
    }
    // strtof and atoi give 0 for text that is no number, so these tests also catch unreadable
    // values. A step of 0 would keep the loops in StandingPlaces from advancing, and an empty grid
    // would make NotShopShare divide by zero.
    return (argc % 2) == 1 && o.step > 0 && o.grid.columns > 0 && o.grid.rows > 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sf;
    Options opt;
    if (!Parse(argc, argv, opt)) {
        std::fprintf(stderr, "usage: shopfloor_framing [--scene NAME] [--step M] [--goal SHARE] "
                             "[--columns N] [--rows N]\n");
        return 2;
    }
    Log::SetSink([](LogLevel, std::string_view) {});
    const std::filesystem::path assets = std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "assets";
    GameOptions go;
    go.assets = assets;
    Game game(std::move(go));
    const std::string err = game.engine().Scenes().LoadBuildList(assets / "scenes" / "build.json");
    // Both loaders return an empty string on success. The scene is tried only when the build list
    // loaded, so the first error is the one printed.
    const std::string load = err.empty() ? game.engine().Scenes().LoadNow(opt.scene) : err;
    if (!load.empty()) {
        std::fprintf(stderr, "%s\n", load.c_str());
        return 1;
    }
    game.engine().Tick();  // Awake, Start, the navigation mesh
    Scene& scene = game.scene();
    const SceneObject* floor = scene.FindObject("Floor");
    if (!floor) {
        std::fprintf(stderr, "no Floor in %s\n", opt.scene.c_str());
        return 1;
    }
    // The solids are gathered once because no place changes them. The pavement sits under Floor
    // but counts as street, and the player is left out so that its starting position does not
    // block rays cast for other places.
    const auto solids = framing::CollectSolids(scene, {"Walls", "Floor/Pavement"}, {"Player"});
    const auto places = framing::StandingPlaces(game.world(), *floor, opt.step);
    const float aspect = 540.0f / 960.0f;

    struct Measured {
        Vec3 place;
        float share;
    };
    std::vector<Measured> all;
    int playerNearEdge = 0;
    for (const Vec3& p : places) {
        const auto pose = framing::FollowPoseAt(game.world(), p, aspect);
        if (!pose) {
            std::fprintf(stderr, "no main camera\n");
            return 1;
        }
        all.push_back({p, framing::NotShopShare(solids, pose->eye, pose->rotation, pose->lens, opt.grid)});
        // The player (its middle, 1 m up) within the inner 80% of the view.
        const auto at = framing::ViewPlace(*pose, p + Vec3{0, 1, 0});
        // View coordinates run from -1 to 1, so 0.8 bounds the inner 80%. A point behind the
        // camera has no view place and is counted here too.
        if (!at || std::fabs(at->first) > 0.8f || std::fabs(at->second) > 0.8f) ++playerNearEdge;
    }
    // An empty list must stop here: max_element would return end(), which is dereferenced below,
    // and the mean would divide by zero.
    if (all.empty()) {
        std::fprintf(stderr, "no standing places\n");
        return 1;
    }
    const auto worst = *std::max_element(all.begin(), all.end(),
                                         [](const Measured& a, const Measured& b) { return a.share < b.share; });
    double sum = 0;
    int buckets[11] = {};
    int over = 0;
    for (const Measured& m : all) {
        sum += m.share;
        // A share of 0.23 gives 4.6, cut to bucket 4, printed below as 20-25%. A share of 1 gives
        // 20, which the min brings down to the last bucket.
        ++buckets[std::min(10, static_cast<int>(m.share * 20))];  // 5% buckets, 50%+ together
        if (m.share > opt.goal) ++over;
    }
    std::printf("scene %s: %zu standing places (step %.2f m), %dx%d samples each\n", opt.scene.c_str(), all.size(),
                opt.step, opt.grid.columns, opt.grid.rows);
    std::printf("worst %.1f%% not shop at (%.2f, %.2f); mean %.1f%%; over %.0f%%: %d\n", worst.share * 100,
                worst.place.x, worst.place.z, sum / static_cast<double>(all.size()) * 100, opt.goal * 100, over);
    std::printf("player outside the inner 80%% of the view at %d places\n", playerNearEdge);
    std::vector<Measured> sorted = all;
    std::sort(sorted.begin(), sorted.end(), [](const Measured& a, const Measured& b) { return a.share > b.share; });
    std::printf("worst places:");
    for (size_t i = 0; i < std::min<size_t>(8, sorted.size()); ++i)
        std::printf(" (%.1f, %.1f) %.1f%%", sorted[i].place.x, sorted[i].place.z, sorted[i].share * 100);
    std::printf("\n");
    for (int b = 0; b <= 10; ++b) {
        if (!buckets[b]) continue;
        if (b < 10) std::printf("  %2d-%2d%%: %d\n", b * 5, b * 5 + 5, buckets[b]);
        else std::printf("  50%%+  : %d\n", buckets[b]);
    }
    // A single place above the goal fails the run, however good the mean is; a place exactly at
    // the goal passes.
    return over ? 1 : 0;
}
