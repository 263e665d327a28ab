/*
 * Drives the base upgrade panel, the unit upgrade panel and the mutation panel in a battle scene,
 * and on its own the pulsing that marks a button. The scene tests put the shared battle data into
 * a known state (upgrade levels, water, unlock flags), open a panel through its static entry
 * point, click its groups or rows, and then read back both the panel's texts and the battle data.
 * Levels and water must be set before a panel opens, because its texts, prices and button colours
 * are checked straight after. Opening stops engine time, and the back button restores the speed
 * kept in BattleData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Menu/Buildings/UpgradeBaseGroup.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/Units/PulsingButtonAnimation.h"
#include "Battle/Menu/Units/UnitMutationButton.h"
#include "Battle/Menu/Units/UnitMutationPanel.h"
#include "Battle/Menu/Units/UpgradeUnitMenuGroup.h"
#include "Battle/Menu/Units/UpgradeUnitPurposeGroup.h"
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"
#include "BattleSceneFixture.h"
#include "Data/UnitStaticData.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;

// The helpers return raw pointers into panels that the scene owns, so nothing here is freed by the
// tests.
class UpgradesTest : public BattleSceneFixture {
protected:
    // The enum value serves as the index into the groups, so their order in the panel has to
    // follow BaseUpgradeType. A missing panel, or one without exactly three groups, gives null,
    // which the table test turns into a labelled failure.
    UpgradeBaseGroup* BaseGroup(BaseUpgradeType t) {
        UpgradeBasesPanel* panel = UpgradeBasesPanel::OnScene();
        return panel && panel->groups.size() == 3 ? panel->groups[static_cast<std::size_t>(t)].get()
                                                  : nullptr;
    }
    // The unit panel's row of a kind.
    static UpgradeUnitMenuGroup* Row(UnitType kind) {
        // The panel is used without a null check, so the scene must hold a unit upgrade panel
        // before this is called. The search goes through groups and then rows, and stops at the
        // first row of the kind.
        for (const auto& g : UpgradeUnitsPanel::OnScene()->groups)
            for (const auto& r : g->rows)
                if (r->unitType == kind) return r.get();
        // No row shows this kind; callers that dereference the result at once would crash here
        // instead of failing an expectation.
        return nullptr;
    }
    // Counts the level squares that are drawn as bought. A bought square is told from an open one
    // by its alpha alone: above 0.5 counts as filled.
    static int FilledSquares(const engine::Ref<GameObject>& holder) {
        int n = 0;
        for (int i = 0; i < holder->transform().childCount(); ++i) {
            GameObject* s = holder->transform().GetChild(i)->gameObject();
            // Destroyed squares are skipped because they can still be listed as children, and
            // would add to the count after the squares are rebuilt. The comparison adds 1 or 0.
            if (!s->IsDestroyed()) n += s->GetComponent<engine::SpriteRenderer>()->color.a > 0.5f;
        }
        return n;
    }
};

TEST_F(UpgradesTest, EachBaseUpgradeShowsItsValuesAndPriceByLevelUpToItsMaximum) {
    using T = BaseUpgradeType;
    // One row of the table: an upgrade at a level, with what its group must then show.
    struct Case {
        T type;
        int level;
        std::string values;
        int price;  // 0: at the maximum
        int maxLevel;
    };
    // Below the maximum the text reads "now -> next"; at the maximum the single last value
    // remains. For instance the number of units at level 1 shows "2 -> 3" for 50 water, and at
    // level 3 shows "4" with no price.
    for (const Case& c :
         {Case{T::BASE_HP, 0, "150 -> 300", 10, 7}, Case{T::BASE_HP, 6, "2500 -> 3000", 1000, 7},
          Case{T::BASE_HP, 7, "3000", 0, 7}, Case{T::BASE_PRODUCTION_SPEED, 0, "0.09 -> 0.2", 20, 3},
          Case{T::BASE_PRODUCTION_SPEED, 2, "0.5 -> 1", 100, 3}, Case{T::BASE_PRODUCTION_SPEED, 3, "1", 0, 3},
          Case{T::BASE_NUMBER_OF_UNITS, 1, "2 -> 3", 50, 3}, Case{T::BASE_NUMBER_OF_UNITS, 3, "4", 0, 3}}) {
        const std::string label = ToString(c.type) + " at " + std::to_string(c.level);
        // The three levels go back to zero first, so that a level from the previous case does not
        // carry over into this one.
        base->baseData->levelOfBaseUpgradesArray = {0, 0, 0};
        base->baseData->levelOfBaseUpgradesArray[static_cast<std::size_t>(c.type)] = c.level;
        // The panel is opened again for each case, after the level is written, so that its texts
        // come from the new level.
        UpgradeBasesPanel::OpenForThisBase(base);
        UpgradeBaseGroup* g = BaseGroup(c.type);
        ASSERT_TRUE(g) << label;
        EXPECT_EQ(g->maxUpgradeLevel, c.maxLevel) << label;
        EXPECT_EQ(g->upgradeResourceType, ResourceType::WATER) << label;
        EXPECT_EQ(TextOf(g->parametersTextMesh), c.values) << label;
        // A price of 0 in the table means the maximum, so exactly one of the price group and the
        // max-level text may be visible.
        EXPECT_EQ(Shown(g->buyButtonAndPriceGroup), c.price > 0) << label;
        EXPECT_EQ(Shown(g->maxLevelText), c.price == 0) << label;
        if (c.price > 0) EXPECT_EQ(TextOf(g->priceText), std::to_string(c.price)) << label;
        // There is one square for each level that can be bought, and as many filled as are owned:
        // base health at level 6 has 7 squares, 6 of them filled.
        EXPECT_EQ(LiveChildren(g->levelWithSquareSpritesHolder), c.maxLevel) << label;
        EXPECT_EQ(FilledSquares(g->levelWithSquareSpritesHolder), c.level) << label;
    }
}

TEST_F(UpgradesTest, BuyingABaseUpgradePaysInWaterAppliesItAndLeavingResumesTheChosenSpeed) {
    // The chosen speed and the engine's speed are both 2, which differs from normal speed, so
    // leaving the panel has to bring back the chosen speed and not simply 1.
    BattleData::timeScale = 2;
    engine::Time::SetTimeScale(2);
    SetWater(15);
    base->baseData->levelOfBaseUpgradesArray = {0, 0, 0};
    // Health and slot count are worked out again from the zeroed levels, so the purchase below
    // starts from a maximum of 150.
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    UpgradeBasesPanel::OpenForThisBase(base);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    UpgradeBaseGroup* hp = BaseGroup(BaseUpgradeType::BASE_HP);
    UpgradeBaseGroup* slots = BaseGroup(BaseUpgradeType::BASE_NUMBER_OF_UNITS);
    // With 15 water either upgrade is affordable on its own, so both buttons are green.
    EXPECT_EQ(hp->buyButtonBackgroundSprite->color, ColorStaticData::GetActiveBuyButtonGreenColor());
    EXPECT_EQ(slots->buyButtonBackgroundSprite->color, ColorStaticData::GetActiveBuyButtonGreenColor());

    // A purchase adds the gain in maximum health to the current health as well: the maximum goes
    // from 150 to 300, so current health rises by 150 whatever it was before.
    const int healthBefore = base->baseData->currentHealth;
    hp->ClickButton();
    EXPECT_EQ(Water(), 5);
    EXPECT_EQ(base->baseData->maxHealth, 300);
    EXPECT_EQ(base->baseData->currentHealth, healthBefore + 150);
    EXPECT_TRUE(GameData::LoadedValues()->generalBoolArray[2]);  // no upgrade hint any more
    EXPECT_EQ(TextOf(UpgradeBasesPanel::OnScene()->totalResourceTextMesh), "5");
    EXPECT_EQ(TextOf(hp->parametersTextMesh), "300 -> 500");
    // The 5 water left does not cover the next health level, so the button turns grey as soon as
    // the purchase is done.
    EXPECT_EQ(hp->buyButtonBackgroundSprite->color, ColorStaticData::GetInactiveBuyButtonGreyColor());

    // Too little water: nothing is bought.
    hp->ClickButton();
    EXPECT_EQ(Water(), 5);
    EXPECT_EQ(base->baseData->levelOfBaseUpgradesArray[0], 1);

    // Exactly the price of the first extra slot: having just enough is sufficient, and the water
    // ends at 0.
    SetWater(10);
    BattleData::selectedBuilding = base->gameObject();
    slots->ClickButton();
    EXPECT_EQ(base->baseData->maxNumberOfButtons, 2);
    EXPECT_EQ(Water(), 0);

    UpgradeBasesPanel::OnScene()->ClickBackButton();
    EXPECT_FALSE(NamesHolder::Get(&NamesHolder::battleScreenUpgradeBasesPanel)->activeSelf());
    // Back to the speed held in BattleData::timeScale, which opening the panel left alone when it
    // stopped the engine's clock.
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
}

// Two fighters share a purpose; the loader has another purpose and the robot another faction, so
// those two show where the upgrade must stop.
TEST_F(UpgradesTest, APurposeUpgradeRaisesEveryUnitOfThatPurposeOnTheFieldAndTheOnesToCome) {
    const engine::Vec3 p = BasePosition();
    Unit* defender = MakeUnit(Faction::ANT, UnitType::ANT_DEFENDER, {p.x + 3, p.y, 0});
    Unit* attacker = MakeUnit(Faction::ANT, UnitType::ANT_ATTACKER, {p.x - 3, p.y, 0});
    Unit* loader = MakeUnit(Faction::ANT, UnitType::ANT_LOADER, {p.x, p.y + 3, 0});
    Unit* enemy = MakeUnit(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {p.x, p.y - 3, 0});
    ASSERT_TRUE(defender && attacker && loader && enemy);
    // Kept from before the purchase, since the enemy's health must come out unchanged.
    const int enemyHealth = enemy->unitData->maxHealth;
    SetWater(100);
    engine::Time::SetTimeScale(1);
    UpgradeUnitsPanel::Open();
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);

    // The fighters' group has two rows and one buy button, on its first row.
    UpgradeUnitMenuGroup* first = Row(UnitType::ANT_DEFENDER);
    UpgradeUnitMenuGroup* second = Row(UnitType::ANT_ATTACKER);
    ASSERT_TRUE(first && second);
    // The price belongs to the purpose and not to a single kind, so the second row of the group
    // has no button of its own.
    EXPECT_TRUE(Shown(first->buyButtonAndPriceAndMaxLevelGroup));
    EXPECT_FALSE(Shown(second->buyButtonAndPriceAndMaxLevelGroup));
    EXPECT_EQ(TextOf(first->upgradePriceTextObject), "10");
    // Indexed by unit type and then by purpose level, so [0] is the health before the first
    // purchase and [1] after it.
    const auto& health = UnitStaticData::unitHealthArray;
    EXPECT_EQ(TextOf(first->healthText), "health: " + std::to_string(health[UnitType::ANT_DEFENDER][0]) +
                                             " -> " + std::to_string(health[UnitType::ANT_DEFENDER][1]));

    first->ClickUpgradeButton();
    EXPECT_EQ(Water(), 90);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 1);
    // Units already on the field are raised on the spot, without being created again.
    EXPECT_EQ(defender->unitData->maxHealth, health[UnitType::ANT_DEFENDER][1]);
    EXPECT_EQ(attacker->unitData->maxHealth, health[UnitType::ANT_ATTACKER][1]);
    EXPECT_EQ(loader->unitData->maxHealth, health[UnitType::ANT_LOADER][0]);
    EXPECT_EQ(enemy->unitData->maxHealth, enemyHealth);
    EXPECT_EQ(TextOf(UpgradeUnitsPanel::OnScene()->totalResourceTextMesh), "90");
    // The row is looked up again instead of reusing the earlier pointer, so the check does not
    // rely on that row object outliving the purchase.
    EXPECT_EQ(TextOf(Row(UnitType::ANT_DEFENDER)->upgradePriceTextObject), "50");
    // Created after the purchase, so this covers the other path: the level is applied at creation.
    Unit* later = MakeUnit(Faction::ANT, UnitType::ANT_ATTACKER, {p.x - 4, p.y, 0});
    EXPECT_EQ(later->unitData->maxHealth, health[UnitType::ANT_ATTACKER][1]);

    // The repair ant's purpose costs 60 from level 1 to 2 but 50 from 2 to 3; at the top the max-level
    // text replaces the button.
    SetWater(1000);
    UpgradeUnitMenuGroup* repair = Row(UnitType::ANT_REPAIR);
    std::vector<std::string> prices;
    for (int i = 0; i < 4; ++i) {
        // The price is read before the click, so entry i is the cost of going from level i to i +
        // 1.
        prices.push_back(TextOf(Row(UnitType::ANT_REPAIR)->upgradePriceTextObject));
        Row(UnitType::ANT_REPAIR)->ClickUpgradeButton();
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"15", "60", "50", "400"}));
    // 15 + 60 + 50 + 400 = 525, which leaves 475 of the 1000.
    EXPECT_EQ(Water(), 1000 - 525);
    repair = Row(UnitType::ANT_REPAIR);
    EXPECT_TRUE(Shown(repair->upgradeMaxLevelTextObject));
    EXPECT_FALSE(Shown(repair->upgradeButton));
    repair->ClickUpgradeButton();  // nothing above the top
    EXPECT_EQ(Water(), 475);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::OTHER, Faction::ANT), 4);

    UpgradeUnitsPanel::OnScene()->ClickBackButton();
    EXPECT_EQ(engine::Time::GetTimeScale(), BattleData::timeScale);
}

TEST_F(UpgradesTest, TheMutationPanelOffersOnlyUnlockedMutationsAndMarksTheChosenOne) {
    // Level 1 (id 0) rewards the loader's first mutation; a later one gives its second.
    ASSERT_EQ(LevelStaticData::GetUnitRewardForThisLevel(0), UnitType::ANT_LOADER);
    // The completed level and the unlock flag are both set before the panel opens, so the loader's
    // row is filled with its first mutation already available.
    GameData::LoadedValues()->thisLevelIsCompleted[0] = true;
    BattleData::firstMutationIsUnlockedArray[static_cast<std::size_t>(UnitType::ANT_LOADER)] = true;
    UpgradeUnitsPanel::Open();
    UpgradeUnitMenuGroup* row = Row(UnitType::ANT_LOADER);
    EXPECT_TRUE(row->UnitCanBeMutated());
    EXPECT_TRUE(row->mutateButtonPulsingAnimation->animationIsPlaying);
    EXPECT_EQ(row->mutateButtonSprite->color, ColorStaticData::GetColorFromString("#C050E2"));
    // Nothing was unlocked for the water ant, so its row must not pulse.
    EXPECT_FALSE(Row(UnitType::ANT_WATER)->mutateButtonPulsingAnimation->animationIsPlaying);

    row->ClickModifyButton();
    UnitMutationPanel* panel = UnitMutationPanel::OnScene();
    ASSERT_TRUE(panel && panel->gameObject()->activeSelf());
    ASSERT_EQ(panel->buttons.size(), 3u);
    // The position of a button is the mutation number: 0 is the form in use, 1 the unlocked
    // mutation and 2 the one still locked.
    UnitMutationButton* current = panel->buttons[0].get();
    UnitMutationButton* unlocked = panel->buttons[1].get();
    UnitMutationButton* locked = panel->buttons[2].get();
    EXPECT_TRUE(Shown(current->selectedText));
    EXPECT_FALSE(Shown(current->selectButton));
    EXPECT_TRUE(Shown(unlocked->selectButton));
    EXPECT_FALSE(Shown(locked->selectButton));
    ASSERT_TRUE(locked->unlockText->gameObject()->activeSelf());
    EXPECT_EQ(locked->unlockText->text, panel_texts::Upper(panel_texts::T("toUnlock")) + " " +
                                            std::to_string(locked->GetLevelToUnlockMutation()));
    // The number shown to the player is one higher than the level id, hence the - 1; the level
    // found that way must be the one that rewards mutation 2.
    EXPECT_EQ(LevelStaticData::GetUnitRewardMutationForThisLevel(locked->GetLevelToUnlockMutation() - 1), 2);
    EXPECT_EQ(TextOf(unlocked->nameText),
              panel_texts::Upper(panel_texts::T("ANT_LOADER_0") + " - " + panel_texts::T("ANT_LOADER_1")));
    EXPECT_EQ(current->outlineSprite->color, engine::Color::White());

    // A locked one is refused but still closes the panel.
    locked->ClickSelectButton();
    EXPECT_EQ(BattleData::playerUnitMutatuion[static_cast<std::size_t>(UnitType::ANT_LOADER)], 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    row->ClickModifyButton();
    BattleData::selectedBuilding = base->gameObject();
    panel->buttons[1]->ClickSelectButton();
    EXPECT_EQ(BattleData::playerUnitMutatuion[static_cast<std::size_t>(UnitType::ANT_LOADER)], 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Chosen: the row stops inviting, and new loaders come as the mutation.
    EXPECT_FALSE(Row(UnitType::ANT_LOADER)->mutateButtonPulsingAnimation->animationIsPlaying);
    // The unit creator must agree with the player's choice, as new loaders take their mutation
    // from this answer.
    EXPECT_EQ(UnitCreator::MutationForThisFactionAndType(Faction::ANT, UnitType::ANT_LOADER), 1);
}

// The animation is advanced by hand with fixed steps, without a scene. As no fixture is used, the
// process-wide state is reset before and after.
TEST(PulsingButtonAnimationTest, PulsesBetweenOneAndTheMaximumAndStopsAtOne) {
    ResetProcessStateForTests();
    auto* g = engine::GameObject::Create("button");
    auto* pulse = g->AddComponent<PulsingButtonAnimation>();
    pulse->transform1 = g;
    pulse->PlayAnimation();
    // The lowest starts above the expected range, so a real sample has to bring it down to 1.
    float highest = 1, lowest = 2;
    // 200 steps of 0.02 are 4 seconds of animation, enough to reach both ends of the pulse.
    for (int i = 0; i < 200; ++i) {
        pulse->Advance(0.02f);
        highest = std::max(highest, pulse->currentScale);
        lowest = std::min(lowest, pulse->currentScale);
    }
    EXPECT_NEAR(highest, 1.25f, 0.01f);
    EXPECT_NEAR(lowest, 1.f, 0.01f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, pulse->currentScale);
    // Stopping puts the scale back to 1 at once, wherever in the pulse it was, and a later Advance
    // must not move it again.
    pulse->StopAnimation();
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1);
    pulse->Advance(0.1f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, 1);
    ResetProcessStateForTests();
}
