// The plain records are filled from scene files under their field names.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameRecords.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Gives the records a place in a scene file: a loaded component carries them, and the strings in
// Describe are the names the scene file has to use for the three members.
class RecordHolder : public Component {
public:
    std::vector<TutorialData> steps;
    Staff helperRow;
    PlayerPerks playerRow;
    static void Describe(TypeBuilder<RecordHolder>& t) {
        t.Name("RecordHolder")
            .Field("steps", &RecordHolder::steps)
            .Field("helperRow", &RecordHolder::helperRow)
            .Field("playerRow", &RecordHolder::playerRow);
    }
};

class GameRecordsTest : public GameTest {};

TEST_F(GameRecordsTest, ScenesFillEveryRecordField) {
    // Comes before Load, since the loader can only create a component whose type name is already
    // registered.
    TypeRegistry::Add<RecordHolder>();
    ASSERT_EQ(Load("records.json"), "");
    auto* holder = scene().FindObject("Window")->GetComponent<RecordHolder>();
    // Stops the test here on a wrong count, because the lines below index both steps.
    ASSERT_EQ(holder->steps.size(), 2u);
    const TutorialData& first = holder->steps[0];
    EXPECT_TRUE(first.haveTutorialStep);
    ASSERT_TRUE(first.trigger);
    EXPECT_EQ(first.trigger->name(), "StepTrigger");
    EXPECT_EQ(first._pointerPos->name(), "Pointer");
    // A reference the scene leaves unset reads as null and does not make the load fail.
    EXPECT_FALSE(first.camTargetPoint);
    EXPECT_EQ(first.message, "Pick up a candy");
    EXPECT_EQ(first._clip, "Click");
    EXPECT_FALSE(holder->steps[1].haveTutorialStep);
    EXPECT_FALSE(holder->steps[1]._pointerPos) << "none hides the pointer";

    const Staff& row = holder->helperRow;
    EXPECT_EQ(row.heading, "Speed");
    EXPECT_EQ(row.cashBuyBtn->gameObject()->name(), "CashButton");
    EXPECT_EQ(row.videoBuyBtn->gameObject()->name(), "VideoButton");
    EXPECT_EQ(row.text_buyValText->text, "$50");
    EXPECT_EQ(row.perkFull->name(), "PerkFull");
    ASSERT_EQ(row.fillBars.size(), 2u);
    EXPECT_EQ(row.fillBars[1]->name(), "Bar1");
    // Compares the objects themselves: both rows name the same button, so both references must
    // lead to one scene object and not to two equal ones.
    EXPECT_EQ(holder->playerRow.cashBuyBtn.Get(), row.cashBuyBtn.Get());
    EXPECT_EQ(holder->playerRow.fillBars.size(), 1u);
}

}  // namespace
}  // namespace sf
