// The player's look follows the skin it wears: the saved one when the
// scene starts, a newly chosen one once the skin shop saves it (also when
// the panel closes before the select buttons have all come back), and the
// free skin counts as bought from the start.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiPress.h"
#include "skins/PlayerSkin.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

const Color kSceneColour{0.1f, 0.2f, 0.3f, 1};
const Color kLooks[] = {{0.4f, 0.6f, 0.9f, 1}, {0.9f, 0.3f, 0.2f, 1}, {0.3f, 0.8f, 0.7f, 1}};

class PlayerSkinTest : public GameTest {
  protected:
    // The skin shop panel of three skins (0 free, 1 for 150, 2 for 300)
    // and a player whose skins 1 and 2 each put on a hat.
    void Open(int wallet) {
        store().SetInt("MoneyAmount", wallet);
        ASSERT_EQ(Load("skins/skin_shop.json"), "");
        SceneObject* player = scene().CreateObject("Player");
        SceneObject* body = scene().CreateObject("Body", player);
        body_ = body->AddComponent<ModelRenderer>();
        body_->color = kSceneColour;
        skin_ = player->AddComponent<PlayerSkin>();
        skin_->body = body_;
        skin_->colors = {kLooks[0], kLooks[1], kLooks[2]};
        skin_->parts.push_back(nullptr);
        for (const char* hat : {"Cap", "Crown"})
            skin_->parts.push_back(scene().CreateObject(hat, body));
        engine().Tick();
    }
    bool Worn(int skin) {
        for (size_t i = 1; i < skin_->parts.size(); ++i)
            if (skin_->parts[i]->activeSelf() != (static_cast<int>(i) == skin)) return false;
        return skin_->worn == skin && body_->color == kLooks[skin];
    }
    std::string Skin(int n) { return "Canvas/SkinShop/" + std::to_string(n); }
    void Press(const std::string& path) {
        ASSERT_TRUE(UiPress::ByPath(scene(), path)) << path;
        engine().Tick();
    }
    bool Shown(const std::string& path) {
        const SceneObject* o = UiPress::FindByPath(scene(), path);
        return o && o->activeInHierarchy();
    }

    ModelRenderer* body_ = nullptr;
    PlayerSkin* skin_ = nullptr;
};

TEST_F(PlayerSkinTest, TheSavedSkinIsWornWhenTheSceneStarts) {
    for (int saved : {0, 2}) {
        SCOPED_TRACE(saved);
        store().DeleteAll();
        if (saved) {
            store().SetString(std::to_string(saved), "Purchased");
            store().SetInt("Selected", saved);
            store().SetInt("Skin", saved);
        }
        Open(0);
        EXPECT_TRUE(Worn(saved));
    }
}

TEST_F(PlayerSkinTest, ASkinWithoutALookLeavesTheSceneLook) {
    store().SetInt("Selected", 7);
    store().SetInt("Skin", 7);
    Open(0);
    EXPECT_EQ(body_->color, kSceneColour);
    EXPECT_EQ(skin_->worn, -1);
}

TEST_F(PlayerSkinTest, AChosenSkinIsPutOnOnceTheShopSavesIt) {
    Open(300);
    Press(Skin(2) + "/Buy");
    EXPECT_TRUE(Worn(0)) << "bought is not worn";
    Press(Skin(2) + "/Select");
    engine().Run(4);  // the select buttons come back one a frame first
    EXPECT_EQ(store().GetInt("Skin", -1), 2);
    EXPECT_TRUE(Worn(2));
    Press(Skin(0) + "/Select");
    engine().Run(4);
    EXPECT_TRUE(Worn(0)) << "back to the free look";
}

// The panel's routine stops when it closes; the choice must not be left
// half saved (chosen but never worn).
TEST_F(PlayerSkinTest, ClosingThePanelRightAfterChoosingStillPutsTheSkinOn) {
    Open(150);
    Press(Skin(1) + "/Buy");
    ASSERT_TRUE(UiPress::ByPath(scene(), Skin(1) + "/Select"));
    UiPress::FindByPath(scene(), "Canvas/SkinShop")->SetActive(false);
    EXPECT_EQ(store().GetInt("Selected", -1), 1);
    EXPECT_EQ(store().GetInt("Skin", -1), 1);
    EXPECT_TRUE(Worn(1));
    UiPress::FindByPath(scene(), "Canvas/SkinShop")->SetActive(true);
    EXPECT_FALSE(Shown(Skin(1) + "/Select")) << "worn: no select button";
    EXPECT_TRUE(Shown(Skin(0) + "/Select"));
    EXPECT_TRUE(Shown(Skin(2) + "/Select"));
}

TEST_F(PlayerSkinTest, TheFreeSkinIsOwnedAndWornFromTheStart) {
    Open(0);
    EXPECT_EQ(store().GetString("0", ""), "Purchased");
    EXPECT_EQ(UiPress::FindByPath(scene(), Skin(0) + "/Buy"), nullptr);
    EXPECT_FALSE(Shown(Skin(0) + "/Select")) << "selected by default";
    EXPECT_TRUE(Shown(Skin(1) + "/Buy"));
    EXPECT_EQ(store().GetInt("Skin", -1), 0);
}

}  // namespace
}  // namespace sf
