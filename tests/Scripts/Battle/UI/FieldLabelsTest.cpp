/*
 * Builds the battlefield's floating labels from their registered templates, steps frames, and
 * reads the labels' own fields to see what they show. The fixture sets the screen and camera
 * first, because the edge sign places itself by the visible width. The tests change shared data,
 * such as health or position, and expect the label to follow on the next frame without being told.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Battle/Items/Buildings/BuildingData.h"
#include "Battle/UI/BuildingBuiltProgressBar/BuildOrRepairProgressBar.h"
#include "Battle/UI/DamageText2.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Battle/UI/SignsToObjects/SignToBase.h"
#include "Camera/ScreenParameters.h"
#include "HudTemplates.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class FieldLabelsTest : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        scene::RegisterHudTemplates();
        engine::Screen::SetSize(540, 960);
        auto* cam = engine::GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -100});
        // Half height 16 at aspect 540/960 = 0.5625 makes the view 9 units wide to either side of
        // the centre.
        cam->AddComponent<engine::Camera>()->orthographicSize = 16;
    }
    void TearDown() override {
        using P = PrefabsAndTextures::Paths;
        // These templates are removed by path while the base fixture is still up, so that they do
        // not stay registered for the tests that follow.
        for (const std::string& p :
             {P::damageTextPrefab, P::resourceRewardTextPrefab, P::selectionBracketPrefab,
              P::buildOrRepairProgressBarPrefab, P::signToBasePrefab, P::itemNameAndHealthPanelPrefab,
              P::unitNameAndHealthPanelPrefab, P::clickWaypointPrefab})
            engine::Templates::Unregister(p);
        BuildingsFixture::TearDown();
    }
    // Gives null both when no object was made and when the object lacks a T, so callers assert on
    // the result before using it.
    template <class T>
    T* Instantiate(const std::string& path) {
        engine::GameObject* g = engine::Templates::Instantiate(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

TEST_F(FieldLabelsTest, DamageNumberJumpsFallsAndReturnsToThePool) {
    auto* text = Instantiate<DamageText2>(PrefabsAndTextures::Paths::damageTextPrefab);
    ASSERT_NE(text, nullptr);
    text->ShowThisTextDamage(-12, {1, 0, 0, 1});
    EXPECT_EQ(text->textObject->text, "-12");
    EXPECT_FLOAT_EQ(text->textObject->outlineColor.r, 0);  // dark outline for damage
    float highest = 0;
    // The height is sampled on every frame, since the end position alone could not show that the
    // number rose first.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        highest = std::max(highest, text->yPos);
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_LT(text->yPos, highest) << "it falls after the jump";
    // 60 + 35 = 95 frames of 1/60 s are about 1.58 s, just past the 1.5 s lifetime.
    Frames(35);
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "back in the pool after 1.5 s";
    EXPECT_EQ(ObjectPools::Instance()->queueOfDamageTexts.size(), 1u);
    // A positive amount on the same object must replace the dark outline left by the damage.
    text->ShowThisTextDamage(7, {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(text->textObject->outlineColor.r, 1);
}

TEST_F(FieldLabelsTest, BracketsShowAtTheirCornersAndFadeOut) {
    auto* b = Instantiate<SelectionBrackets>(PrefabsAndTextures::Paths::selectionBracketPrefab);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->topLeftBracket.get()->activeSelf());
    // The size becomes an offset from the centre on both axes, so 0.4 puts the bottom right corner
    // at (0.4, -0.4).
    b->ShowBracketsOfThisSizeAndTransparency(0.4f, 0.5f, false);
    EXPECT_FLOAT_EQ(b->bottomRightBracket.get()->transform().localPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(b->bottomRightBracket.get()->transform().localPosition().y, -0.4f);
    EXPECT_FLOAT_EQ(b->topLeftSprite->color.a, 0.5f);
    b->ShowBracketsMovingAndFadingAnimation(1, 1);
    // Half of a one-second fade: the alpha is near 0.5 again, so the fade began from full and not
    // from the 0.5 set above.
    Frames(30);
    EXPECT_NEAR(b->topLeftSprite->color.a, 0.5f, 0.05f);
    Frames(32);
    EXPECT_FALSE(b->topLeftBracket.get()->activeSelf());
}

TEST_F(FieldLabelsTest, RepairBarFollowsHealthAndTheBuiltState) {
    auto* bar =
        Instantiate<BuildOrRepairProgressBar>(PrefabsAndTextures::Paths::buildOrRepairProgressBarPrefab);
    ASSERT_NE(bar, nullptr);
    // The bar shares this object, so the edits below reach it through its per-frame update with no
    // further call.
    auto data = std::make_shared<BuildingData>();
    data->maxHealth = 200;
    data->currentHealth = 200;
    bar->Initiate(data);
    EXPECT_TRUE(bar->everythingIsDisabled);
    data->currentHealth = 50;
    Frames(1);
    EXPECT_FALSE(bar->everythingIsDisabled);
    // The filled part is the health share times the full width: 50/200 = 0.25, and 0.25 * 1.9 =
    // 0.475.
    EXPECT_NEAR(bar->progressBarTransform->localScale().x, 0.25f * 1.9f, 1e-5);
    EXPECT_EQ(bar->healthText->text, "50/200");
    EXPECT_TRUE(bar->trueIfColorIsBlueFalseIfRed);
    // The flag alone turns the bar from blue to red; the health is still 50.
    data->isBuilt = true;
    Frames(1);
    EXPECT_FALSE(bar->trueIfColorIsBlueFalseIfRed);
    data->currentHealth = 200;
    Frames(1);
    EXPECT_TRUE(bar->everythingIsDisabled);
}

TEST_F(FieldLabelsTest, EdgeSignShowsOnlyForBasesOutOfViewAndFlashesOnce) {
    // Column 100 of 112 lies about 44 units right of the centre, far outside the 9 in view, and
    // row 56 is almost level with it.
    BaseScript* base = MakeBase(Faction::ROBOT, 100, 56);
    ASSERT_NE(base, nullptr);
    auto* sign = Instantiate<SignToBase>(PrefabsAndTextures::Paths::signToBasePrefab);
    ASSERT_NE(sign, nullptr);
    sign->Initiate(base->gameObject());
    const engine::Ref<SignToBase> signRef(sign);
    Frames(1);
    const float side = ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder();
    EXPECT_TRUE(sign->componentsHolder.get()->activeSelf());
    EXPECT_NEAR(sign->transform().position().x, side - 1.5f, 0.05f) << "on the right edge";
    EXPECT_NEAR(sign->transform().position().y, 0, 0.2f);

    sign->ShowHitAnimation({1, 0, 0, 1});
    Frames(15);
    const float flashed = sign->rotatingSpriteRenderer->color.g;
    sign->ShowHitAnimation({1, 0, 0, 1});  // during the flash: no restart
    // 15 frames are 0.25 s. A restart would have put the timer back below 0.2.
    EXPECT_GT(sign->hitAnimationTimer, 0.2f);
    Frames(60);
    EXPECT_GT(sign->rotatingSpriteRenderer->color.g, flashed) << "back to its own colour";

    base->itemData->currentHealth = base->itemData->maxHealth / 10;
    Frames(1);
    EXPECT_LT(sign->numberTextMesh->color.g, 0.2f) << "number turns red";

    // Only the holder of the visible parts is switched off, while the sign itself lives on until
    // its base is destroyed.
    base->transform().SetLocalPosition({0, 0, 0});
    Frames(1);
    EXPECT_FALSE(sign->componentsHolder.get()->activeSelf()) << "hidden while the base is in view";
    // Taken while the sign lives: a handle made from a freed pointer would read freed memory.
    engine::Destroy(base->gameObject());
    Frames(2);
    EXPECT_EQ(signRef.get(), nullptr);
}

TEST_F(FieldLabelsTest, NameLabelReportsBadTargets) {
    auto* panel =
        Instantiate<ItemNameAndHealthPanel>(PrefabsAndTextures::Paths::itemNameAndHealthPanelPrefab);
    ASSERT_NE(panel, nullptr);
    engine::Log::Capture log;
    panel->ShowNameAndHealthPanel();
    EXPECT_TRUE(log.Contains("ERROR! target item == null"));
    panel->targetItem = engine::GameObject::Create("not an item");
    panel->ShowNameAndHealthPanel();
    EXPECT_TRUE(log.Contains("ERROR! target gameObject does not have item component"));
    // No valid item has been shown yet, so there is no data: the call logs, and the label reads
    // 100.
    panel->RefreshHealthText();
    EXPECT_TRUE(log.Contains("ERROR! no item data"));
    EXPECT_EQ(panel->healthText->text, "100");
    Item* item = MakeItem<Item>({3, 4, 0}, 40);
    panel->targetItem = item->gameObject();
    panel->ShowNameAndHealthPanel();
    EXPECT_EQ(panel->healthText->text, "40/40");
    Frames(1);
    // The label sits 0.75 above the item: 4 + 0.75.
    EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 4.75f);
}
