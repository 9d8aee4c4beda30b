// The bot and the trash in the ice-cream shop, in process on the real
// scene for a returning player: a piece lying on the floor is walked into
// and carried to a bin through the stick; when trash piles up the bot
// hires the cleaner through the HUD's cleaner button and the offer's
// Watch button, and the cleaner clears it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/bot/Bot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "production/Item.h"
#include "staff/Cleaner.h"
#include "staff/Trash.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

constexpr const char* kShop = "IcecreamShop";
constexpr const char* kCleanerButton = "Canvas/GamePanel/CleanerVideoButton";

class BotTrash : public ::testing::Test {
  public:
    void Open() {
        // From the launch, so the splash starts the ad services.
        SessionOptions o;
        o.dataDir = (dir_.path() / "data").string();
        o.seed = 5;
        o.services.adsMode = AdsMode::Fill;
        o.services.showDurationSeconds = 0;  // as in a headless run: nobody watches
        o.storeOpened = [](PrefStore& store) {
            store.SetInt("IsFirstSession", 1);
            store.SetString("CurrentScene", kShop);
            store.SetString("IsTutorialComplete", "true");
        };
        session_ = std::make_unique<GameSession>(o);
        for (int frame = 0; frame < 60 * 20 && engine().Scenes().ActiveSceneName() != kShop;
             ++frame)
            engine().Tick();
        ASSERT_EQ(engine().Scenes().ActiveSceneName(), kShop);
        Tick(1.0);
    }

    Engine& engine() { return session_->engine(); }
    Scene& scene() { return engine().ActiveScene(); }
    double Now() { return engine().world().time.unscaledTime; }
    void Tick(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) engine().Tick();
    }
    // The headless runner's loop, until `done` or `seconds` ran out; true when done.
    bool Play(Driver& driver, double seconds, const std::function<bool()>& done) {
        const double until = Now() + seconds;
        long frames = 0;
        bool finished = false;
        while (!finished && Now() < until - 1e-9) {
            DriverContext c{engine(), session_->store(), session_->services(), Now(), frames++};
            driver.Step(c);
            engine().Tick();
            finished = done();
        }
        driver.Stop();
        return finished;
    }
    Bot MakeBot() {
        return Bot([this](const std::string& line) { lines_.push_back(line); });
    }
    int Said(const std::string& what) const {
        int n = 0;
        for (const std::string& l : lines_) n += l.find(what) != std::string::npos ? 1 : 0;
        return n;
    }
    std::string Log() const {
        std::string all;
        for (const std::string& l : lines_) all += l + "\n";
        return all;
    }

    // A piece of trash as a service station leaves it: a garbage item that
    // lists itself with the shop's trash manager.
    Ref<Item> DropTrash(Vec3 at) {
        SceneObject* o = scene().CreateObject("EmptyCup");
        o->SetActive(false);
        o->SetPosition(at);
        auto* zone = o->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->size = Vec3(0.4f, 0.4f, 0.4f);
        zone->center = Vec3(0, 0.2f, 0);
        auto* item = o->AddComponent<Item>();
        item->itemName = "EmptyCup";
        item->isGarbageItem = true;
        item->speed = 0.3f;
        item->jumpPower = 1.5f;
        o->AddComponent<Trash>();
        o->SetActive(true);
        return item;
    }
    // Active or not.
    SceneObject* CleanerButton() { return UiPress::FindByPath(scene(), kCleanerButton); }
    static bool AllGone(const std::vector<Ref<Item>>& pieces) {
        for (const Ref<Item>& p : pieces)
            if (p) return false;
        return true;
    }

  protected:
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
    std::vector<std::string> lines_;
};

TEST_F(BotTrash, CarriesAPieceLyingInTheShopToABin) {
    ASSERT_NO_FATAL_FAILURE(Open());
    CleanerButton()->SetActive(true);  // offered, but one piece is a short walk
    const std::vector<Ref<Item>> pieces{DropTrash(Vec3(7.0f, 0, 9.0f))};
    Bot bot = MakeBot();
    ASSERT_TRUE(Play(bot, 150, [&] { return AllGone(pieces); })) << Log();
    EXPECT_GE(Said("] pick up the trash EmptyCup (1 lying)"), 1) << Log();
    EXPECT_GE(Said("] throw the trash into"), 1) << Log();
    EXPECT_EQ(Said("open the cleaner offer"), 0) << Log();
    EXPECT_TRUE(scene().FindObjectsOfType<Cleaner>().empty());
}

TEST_F(BotTrash, HiresTheCleanerThroughTheOfferWhenTrashPilesUp) {
    ASSERT_NO_FATAL_FAILURE(Open());
    CleanerButton()->SetActive(true);
    Bot bot = MakeBot();
    // The launch's free-cash video first: the next video loads once it closes.
    ASSERT_TRUE(Play(bot, 30, [&] { return Said("free cash received") > 0; })) << Log();
    Play(bot, 3, [] { return false; });
    std::vector<Ref<Item>> pieces;
    for (Vec3 at : {Vec3(0.75f, 0, 2.0f), Vec3(7.0f, 0, 9.0f), Vec3(-5.0f, 0, 9.5f)})
        pieces.push_back(DropTrash(at));
    ASSERT_TRUE(Play(bot, 60, [&] { return !scene().FindObjectsOfType<Cleaner>().empty(); }))
        << Log();
    EXPECT_EQ(Said("] open the cleaner offer"), 1) << Log();
    EXPECT_EQ(Said("] watch the cleaner video"), 1) << Log();
    EXPECT_FALSE(CleanerButton()->activeSelf()) << "hidden while the cleaner works";
    ASSERT_TRUE(Play(bot, 80, [&] { return AllGone(pieces); })) << Log();
    EXPECT_EQ(Said("] cleaner received"), 1) << Log();
}

}  // namespace
}  // namespace sf::app
