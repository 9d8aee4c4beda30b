// The event slots of the game: the enable/disable discipline keeps
// components of an earlier scene from hearing later raises.
#include <gtest/gtest.h>

#include "customers/SittingQueHandler.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class EventSlotsTest : public StateTest {};

// Subscribes while enabled, as every subscriber of the game does.
class QueueListener : public Component {
public:
    int heard = 0;
    void OnEnable() override { SittingQueHandler::a_OnUpdateQue.Subscribe(this, [this] { ++heard; }); }
    void OnDisable() override { SittingQueHandler::a_OnUpdateQue.Unsubscribe(this); }
};

TEST_F(EventSlotsTest, ComponentDisabledBeforeTheSceneWentAwayHearsNoLaterRaise) {
    auto* listener = scene().CreateObject("Listener")->AddComponent<QueueListener>();
    SittingQueHandler::a_OnUpdateQue.Raise();
    EXPECT_EQ(listener->heard, 1);
    listener->SetEnabled(false);
    ASSERT_EQ(Load("named_choco.json"), "");
    SittingQueHandler::a_OnUpdateQue.Raise();
    EXPECT_TRUE(SittingQueHandler::a_OnUpdateQue.Empty());
}

}  // namespace
}  // namespace sf
