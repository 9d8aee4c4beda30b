// The scene-name setter writes the current scene before any other Start of
// its scene reads it, wherever it stands in the scene file: on a shop's
// first visit its readers see their own shop, not the one left.
#include <gtest/gtest.h>

#include "platform/scene/TypeRegistry.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Reads the current scene when it starts, as shop managers and helpers do.
class CurrentSceneReader : public Component {
public:
    std::string seen = "(not started)";
    void Start() override { seen = Prefs(*this).CurrentScene(); }
    static void Describe(TypeBuilder<CurrentSceneReader>& t) { t.Name("CurrentSceneReader"); }
};

class SetSceneNameTest : public GameTest {
protected:
    SetSceneNameTest() { TypeRegistry::Add<CurrentSceneReader>(); }
};

TEST_F(SetSceneNameTest, ReadersStartingBeforeItInTheFileSeeTheirOwnScene) {
    prefs().SetCurrentScene("ShopLeftBehind");
    for (const char* fixture : {"scene_name_reader_first.json", "scene_name_setter_first.json"}) {
        ASSERT_EQ(engine().Scenes().LoadNow(GameFixture(fixture)), "") << fixture;
        engine().Tick();
        const auto* reader = scene().FindObjectOfType<CurrentSceneReader>();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->seen, "ChocoShop") << fixture;
        EXPECT_EQ(prefs().CurrentScene(), "ChocoShop");
        prefs().SetCurrentScene("ShopLeftBehind");
    }
}

}  // namespace
}  // namespace sf
