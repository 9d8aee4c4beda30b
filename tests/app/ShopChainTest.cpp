// Every shop of the build, through the built binary: a restart inside a
// shop reopens it with its progress, and playing one shop writes no key of
// another. The shops are read from the build order (a scene that records
// its own name is a shop), so a shop added to the build is covered too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

struct Shop {
    std::string scene;
    std::string marker;               // what its own keys start with: "Candy", "Choco", ...
    std::string firstPad, secondPad;  // the first two buy points of its chain
    std::string firstUnlockedKey;
};

const fs::path kScenes = fs::path(SHOPFLOOR_SOURCE_DIR) / "assets" / "scenes";

bool RecordsItsName(const Json& scene) {
    for (const Json& o : scene["objects"])
        for (const Json& c : o.value("components", Json::array()))
            if (c.value("type", "") == "SetSceneName") return true;
    return false;
}

const Json* RootNamed(const Json& scene, const std::string& name) {
    for (const Json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

std::vector<Shop> BuiltShops() {
    std::vector<Shop> shops;
    const Json build = ReadJson(kScenes / "build.json");
    for (const Json& name : build["scenes"]) {
        const Json scene = ReadJson(kScenes / (name.get<std::string>() + ".json"));
        if (!RecordsItsName(scene)) continue;
        Shop shop;
        shop.scene = name.get<std::string>();
        shop.marker = shop.scene.substr(0, shop.scene.find("Shop"));
        const Json* pads = RootNamed(scene, "BuyPoints");
        if (pads && (*pads)["children"].size() >= 2) {
            const Json& first = (*pads)["children"][0];
            shop.firstPad = first["name"];
            shop.secondPad = (*pads)["children"][1]["name"];
            for (const Json& c : first["components"])
                if (c.value("type", "") == "BuyPoint")
                    shop.firstUnlockedKey = c["prefName"].get<std::string>() +
                                            std::to_string(c["srNo"].get<int>()) + "Unlocked";
        }
        shops.push_back(shop);
    }
    return shops;
}

void SetPref(const fs::path& data, const std::string& key, const std::string& type,
             const std::string& value) {
    const Outcome o = RunShopfloor({"prefs", "set", key, type, value, "--data-dir", data});
    ASSERT_EQ(o.exitCode, 0) << o.err;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A key of `shop`: one of its saved names starts with its marker ("Choco…",
// "IceCream…") or carries its scene name ("ShopDurationChocoShop").
bool BelongsTo(const std::string& key, const Shop& shop) {
    return Lower(key).rfind(Lower(shop.marker), 0) == 0 ||
           key.find(shop.scene) != std::string::npos;
}

TEST(ShopChain, TheBuildHoldsEveryShopOfTheChainWithAChain) {
    const std::vector<Shop> shops = BuiltShops();
    ASSERT_GE(shops.size(), 2u);
    EXPECT_EQ(shops.front().scene, "CandyShop-Gameplay");
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.scene);
        EXPECT_FALSE(shop.secondPad.empty()) << "no chain of buy points";
        EXPECT_FALSE(shop.firstUnlockedKey.empty());
    }
}

// A returning player whose last shop was S, with the first buy point of S
// bought: the launch opens S, the bought pad is gone and the next shows.
TEST(ShopChain, ARestartInsideAnyShopReopensItWithItsProgress) {
    for (const Shop& shop : BuiltShops()) {
        SCOPED_TRACE(shop.scene);
        TempDir dir;
        const fs::path data = dir / "d";
        struct Pref {
            std::string key, type, value;
        };
        for (const Pref& p : std::vector<Pref>{{"IsFirstSession", "int", "1"},
                                               {"CurrentScene", "string", shop.scene},
                                               {"IsTutorialComplete", "string", "true"},
                                               {"IsCustomerStartingPhase", "string", "true"},
                                               {"IsFirstPurchaseComplete", "string", "true"},
                                               {"TutorialIndex", "int", "8"},
                                               {shop.firstUnlockedKey, "string", "True"}})
            SetPref(data, p.key, p.type, p.value);
        const std::string first = "BuyPoints/" + shop.firstPad;
        const std::string second = "BuyPoints/" + shop.secondPad;
        WriteText(dir / "s.txt", "wait 8\nexpect scene == \"" + shop.scene + "\"\n" +
                                     "expect watch[\"" + first + "\"] == null\n" +
                                     "expect watch[\"" + second +
                                     "\"].activeInHierarchy == true\n");
        const Outcome o = RunShopfloor({"run", "--headless", "--data-dir", data, "--script",
                                        dir / "s.txt", "--watch", first, "--watch", second});
        EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
    }
}

// Five minutes of bot play in one shop write its own keys and the shared
// ones (wallet, current scene, settings), never one of another shop.
TEST(ShopChain, PlayingOneShopWritesNoKeyOfAnother) {
    const std::vector<Shop> shops = BuiltShops();
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.scene);
        TempDir dir;
        const Outcome o =
            RunShopfloor({"run", "--headless", "--bot", "--scene", shop.scene, "--seconds", "300",
                          "--data-dir", dir / "d", "--trace-prefs", dir / "trace.txt"});
        ASSERT_EQ(o.exitCode, 0) << o.out << o.err;
        int own = 0;
        for (const std::string& line : Lines(ReadText(dir / "trace.txt"))) {
            const std::string key = line.substr(0, line.find('\t'));
            if (BelongsTo(key, shop)) ++own;
            for (const Shop& other : shops) {
                if (other.scene == shop.scene) continue;
                EXPECT_FALSE(BelongsTo(key, other)) << key << " belongs to " << other.scene;
            }
        }
        EXPECT_GT(own, 0) << "the shop saved nothing of its own";
    }
}

}  // namespace
}  // namespace sf::app::test
