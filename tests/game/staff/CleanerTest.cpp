// Trash and the cleaner through the real loop (cleaning/cleaning_shop.json):
// trash enabled joins the trash list, a hired cleaner fetches it in the
// order it was enabled and throws it into the bin, the countdown panel runs
// on game time and sends the cleaner home, and the list never holds trash
// that no longer lies anywhere.
//
// The shop, on a 40 × 40 navigation floor:
//   TrashCleaner  first in the scene, _timer 90, the cleaner's spawn
//                 point (-8, -8)
//   TrashBin      (10, -8)
//   Player        a plain carrier (stack of 5) far off at (0, -18)
//   Booths        inactive, holding the ShowCleanerButton
//   Canvas        the video button (hidden) and the timer panel (hidden)
// The cleaner template (cleaning/cleaner): speed 4, zone 1.2 wide; the
// garbage template (cleaning/garbage): a garbage Item with Trash.
// The sound player knows no clip, so every "ItemPlace" leaves one log line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/math/Quat.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "production/Item.h"
#include "staff/Cleaner.h"
#include "staff/TrashCleaner.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

constexpr Vec3 kSpawn{-8, 0, -8};

class CleanerTest : public GameTest {
  public:
    CleanerTest() : GameTest(7) {}
    using GameTest::engine;
    using GameTest::Load;

    void Open() {
        ASSERT_EQ(Load("cleaning/cleaning_shop.json"), "");
        engine().Tick();
    }
    // Active or not.
    SceneObject* Obj(const std::string& path) { return UiPress::FindByPath(scene(), path); }
    TrashCleaner& manager() { return *Obj("TrashCleaner")->GetComponent<TrashCleaner>(); }
    std::vector<Ref<Transform>>& trashList() { return shared().TrashCleaner.l_trash; }

    // A piece of trash enabled at `at` (it registers itself).
    Item* Drop(Vec3 at) {
        SceneObject* o = Instantiate(world().assets.LoadTemplate("game/cleaning/garbage"), scene(),
                                     at, Quat::Identity());
        return o ? o->GetComponent<Item>() : nullptr;
    }
    // The cleaner video paid out.
    Cleaner* Hire() {
        shared().TrashCleaner.a_EnableCleaner.Raise();
        SceneObject* made = manager().currentCleaner.Get();
        return made ? made->GetComponent<Cleaner>() : nullptr;
    }
    std::string TimerText() {
        return Obj("Canvas/CleanerTimerPanel/Time")->GetComponent<Text>()->text;
    }
    bool Shown(const std::string& path) { return Obj(path)->activeSelf(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }
    void PhysicsSteps(int n) {
        for (int done = 0, frames = 0; done < n && frames < 10 * n; ++frames) {
            engine().Tick();
            done += engine().LastFixedSteps();
        }
    }
    // The player steps onto `at` (its stack takes what lies there).
    void PlayerTo(Vec3 at) {
        Obj("Player")->SetPosition(at);
        PhysicsSteps(2);
    }
    static bool OnCleaner(const Item* piece, const Cleaner* c) {
        return piece && piece->transform()->parent() == c->gameObject();
    }
    static float FlatDistance(const SceneObject* o, Vec3 at) {
        const Vec3 d = o->position() - at;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

// ---- the countdown ----

TEST_F(CleanerTest, TheCountdownRunsOnGameTimeThenTheCleanerGoesWithItsLoad) {
    Open();
    Cleaner* cleaner = Hire();
    ASSERT_TRUE(cleaner);
    EXPECT_TRUE(Shown("Canvas/CleanerTimerPanel"));
    EXPECT_FALSE(Shown("Canvas/CleanerVideoButton"));
    EXPECT_EQ(FlatDistance(cleaner->gameObject(), kSpawn), 0.0f) << "made at the spawn point";

    engine().Tick();
    EXPECT_EQ(TimerText(), "01:29") << "the frame time comes off before the text is set";
    EXPECT_EQ(manager().minutes, 1.0f);
    EXPECT_EQ(manager().seconds, 29.0f);

    // It takes a piece lying at its feet, then stays put carrying it (the
    // template switch that holds its decisions).
    const Ref<Item> piece = Drop(kSpawn);
    PhysicsSteps(2);
    ASSERT_TRUE(OnCleaner(piece.Get(), cleaner));
    cleaner->currentTrashCarryAmt = cleaner->maxTrashAmount;

    engine().RunFor(30);
    EXPECT_EQ(TimerText(), "00:59");
    ASSERT_TRUE(RunUntil([&] { return !manager().startTimer; }, 61));
    EXPECT_EQ(TimerText(), "00:00") << "the last frame does not show the overshoot";
    EXPECT_FALSE(Shown("Canvas/CleanerTimerPanel"));
    EXPECT_TRUE(Shown("Canvas/CleanerVideoButton"));
    engine().Tick();
    EXPECT_TRUE(scene().FindObjectsOfType<Cleaner>(true).empty());
    EXPECT_FALSE(piece.Get()) << "the carried trash went with the cleaner";
}

TEST_F(CleanerTest, AnotherRewardWhileOneWorksRestartsItsTimeWithoutASecondCleaner) {
    Open();
    Cleaner* first = Hire();
    engine().RunFor(20);
    EXPECT_EQ(Hire(), first);
    EXPECT_EQ(scene().FindObjectsOfType<Cleaner>().size(), 1u);
    engine().Tick();
    EXPECT_EQ(TimerText(), "01:29");
}

TEST_F(CleanerTest, TheBoothsRevealTheVideoButton) {
    Open();
    EXPECT_FALSE(Shown("Canvas/CleanerVideoButton"));
    Obj("Booths")->SetActive(true);
    EXPECT_TRUE(Shown("Canvas/CleanerVideoButton"));
}

// ---- the list ----

TEST_F(CleanerTest, TrashIsListedOnlyWhileTheManagerListens) {
    Open();
    Obj("TrashCleaner")->SetActive(false);
    Item* early = Drop(Vec3(4, 0, 4));
    EXPECT_TRUE(trashList().empty());
    Obj("TrashCleaner")->SetActive(true);
    Item* later = Drop(Vec3(-4, 0, 4));
    EXPECT_EQ(trashList(), (std::vector<Ref<Transform>>{later->transform()}));
    // Disabled and enabled again, a piece stays one entry.
    later->gameObject()->SetActive(false);
    later->gameObject()->SetActive(true);
    EXPECT_EQ(trashList().size(), 1u);
    (void)early;
}

// The player takes the middle piece, the cleaner one lying on its way to
// the oldest: each pick-up removes its own piece's entry, so the list
// never points at trash already carried.
TEST_F(CleanerTest, EveryPickUpTakesItsOwnEntry) {
    Open();
    Item* oldest = Drop(Vec3(8, 0, -8));
    Item* middle = Drop(Vec3(-8, 0, 8));
    Item* onTheWay = Drop(Vec3(0, 0, -8));
    PlayerTo(Vec3(-8, 0, 8));
    ASSERT_TRUE(middle->transform()->parent() == Obj("Player"));
    EXPECT_EQ(trashList(),
              (std::vector<Ref<Transform>>{oldest->transform(), onTheWay->transform()}));

    Cleaner* cleaner = Hire();
    ASSERT_TRUE(RunUntil([&] { return OnCleaner(onTheWay, cleaner); }, 10));
    EXPECT_EQ(trashList(), (std::vector<Ref<Transform>>{oldest->transform()}));
    ASSERT_TRUE(RunUntil([&] { return cleaner->checkReachedTrashBin; }, 10));
    EXPECT_TRUE(OnCleaner(oldest, cleaner));
    EXPECT_EQ(cleaner->collectedItem.size(), 2u) << "both on board, off to the bin";
    EXPECT_TRUE(trashList().empty());
}

// Trash that no longer lies anywhere is dropped from the list: the
// cleaner goes for the next piece instead of waiting behind it.
struct StaleCase {
    const char* name;
    void (*makeStale)(CleanerTest& t, Item* piece);
    bool beforeTheNext;  // the next piece is listed only once the first is stale
};
void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CleanerStaleTest : public CleanerTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(CleanerStaleTest, TheCleanerSkipsAStaleFirstEntry) {
    const StaleCase& c = GetParam();
    Open();
    Item* first = Drop(Vec3(-8, 0, 8));
    if (c.beforeTheNext) c.makeStale(*this, first);
    const Ref<Item> next = Drop(Vec3(6, 0, 4));
    if (!c.beforeTheNext) c.makeStale(*this, first);
    Cleaner* cleaner = Hire();
    ASSERT_TRUE(cleaner);
    ASSERT_TRUE(RunUntil([&] { return OnCleaner(next.Get(), cleaner); }, 10))
        << "it never waited on the stale entry";
    ASSERT_TRUE(RunUntil([&] { return !next.Get(); }, 15)) << "thrown into the bin";
    EXPECT_TRUE(trashList().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stale, CleanerStaleTest,
    ::testing::Values(
        StaleCase{"ThrownAway",
                  [](CleanerTest&, Item* piece) { Component::Destroy(piece->gameObject()); },
                  false},
        StaleCase{"TakenByThePlayerFirst",
                  [](CleanerTest& t, Item* piece) { t.PlayerTo(piece->transform()->position()); },
                  false},
        // The list outlives the scene: the shop is opened anew over it.
        StaleCase{"LeftFromAnEarlierScene", [](CleanerTest& t, Item*) { t.Open(); }, true}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// ---- the round ----

TEST_F(CleanerTest, TrashIsVisitedInTheOrderItWasEnabled) {
    Open();
    // From the bin, C is nearer than B: the order is the list's, not the
    // nearest piece's.
    const std::map<std::string, Vec3> at{
        {"A", Vec3(8, 0, -2)}, {"B", Vec3(-8, 0, 8)}, {"C", Vec3(4, 0, 6)}};
    std::map<std::string, Item*> pieces;
    for (const char* name : {"A", "B", "C"}) pieces[name] = Drop(at.at(name));
    Cleaner* cleaner = Hire();
    std::vector<std::string> taken;
    auto note = [&] {
        for (auto& [name, piece] : pieces)
            if (piece && OnCleaner(piece, cleaner)) {
                taken.push_back(name);
                EXPECT_LT(FlatDistance(cleaner->gameObject(), at.at(name)), 1.5f)
                    << name << " taken where it lay";
                piece = nullptr;
            }
        return taken.size() == 3;
    };
    ASSERT_TRUE(RunUntil(note, 80));
    EXPECT_EQ(taken, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CleanerTest, PiecesLyingTogetherAllGoToTheBinInOneTrip) {
    Open();
    std::vector<Ref<Item>> pieces;
    for (Vec3 at : {Vec3(4, 0, 4), Vec3(4.3f, 0, 4), Vec3(3.7f, 0, 4.2f)})
        pieces.push_back(Drop(at));
    Cleaner* cleaner = Hire();
    ASSERT_TRUE(RunUntil([&] { return cleaner->checkReachedTrashBin; }, 10));
    EXPECT_EQ(cleaner->collectedItem.size(), 3u) << "everything its zone touched before it left";
    EXPECT_TRUE(trashList().empty());
    EXPECT_TRUE(cleaner->anim->GetBool("Run"));

    ASSERT_TRUE(RunUntil([&] { return cleaner->collectedItem.empty(); }, 10));
    EXPECT_LT(FlatDistance(cleaner->gameObject(), Obj("TrashBin")->position()), 2.5f);
    EXPECT_EQ(Requests("ItemPlace"), 3) << "one per piece thrown";
    engine().RunFor(1);
    for (const Ref<Item>& piece : pieces) EXPECT_FALSE(piece.Get()) << "destroyed in the bin";
    EXPECT_FLOAT_EQ(cleaner->itemCollectPos->localPosition().y, cleaner->initialItemCollectPos.y);
}

// Nothing listed: it stands and looks again every 2 s. A piece the player
// takes first leaves it empty-handed: back to its spawn point.
TEST_F(CleanerTest, WithNothingToFetchItWaitsAtItsSpawnPointAndLooksAgain) {
    Open();
    Cleaner* cleaner = Hire();
    engine().RunFor(3);
    EXPECT_TRUE(cleaner->IsInvoking("FindTrash"));
    EXPECT_FALSE(cleaner->isPickingTrash);
    EXPECT_FALSE(cleaner->anim->GetBool("Run"));

    const Vec3 far(8, 0, 10);
    const Ref<Item> piece = Drop(far);
    ASSERT_TRUE(RunUntil([&] { return cleaner->isPickingTrash; }, 2.1)) << "seen at the next look";
    engine().RunFor(1);
    EXPECT_TRUE(cleaner->anim->GetBool("Run"));
    PlayerTo(far);
    ASSERT_TRUE(piece && piece->transform()->parent() == Obj("Player"));

    ASSERT_TRUE(RunUntil([&] { return !cleaner->isPickingTrash; }, 15));
    EXPECT_TRUE(cleaner->collectedItem.empty());
    EXPECT_FALSE(cleaner->checkReachedTrashBin) << "nothing to throw away";
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(cleaner->gameObject(), kSpawn) < 0.5f; }, 15));
    EXPECT_TRUE(cleaner->IsInvoking("FindTrash"));
}

}  // namespace
}  // namespace sf
