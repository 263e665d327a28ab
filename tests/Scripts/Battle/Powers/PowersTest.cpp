/*
 * Tests the battle powers from the gems that earn them to their effect on the field. Gems crossing
 * a threshold bring up a panel with two choices; the chosen power goes into one of two slots or
 * gains a level, charges on the battle clock, and is armed by a click on its slot. An armed power
 * waits in the player's input state until it is applied or cancelled: a successful use spends the
 * charge and returns the input to normal, while a refused target leaves it armed. These steps
 * share BattleData, so the order of calls matters, and a newly taken power needs a frame before it
 * counts as charged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"
#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/Powers/PowerStaticData.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/Powers/PowersImplementation.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Data/FieldGeometry.h"
#include "Data/ResourceStaticData.h"
#include "Scripts/Battle/Menu/BattleSceneFixture.h"
#include "Scripts/Battle/UI/HudFixture.h"
#include "TurretTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec3;
using P = PowerType;

// Adds the two power panels to the battle scene, with helpers to earn, arm and aim a power.
class PowersTest : public BattleSceneFixture {
protected:
    // The base fixture runs first because it builds the scene in which both panels are looked up.
    void SetUp() override {
        BattleSceneFixture::SetUp();
        powers = PowersHolder::OnPowersPanel();
        choice = SelectPowerPanel::OnScene();
        ASSERT_TRUE(powers && choice);
    }
    // Sets the total instead of adding to it. Thresholds are handled inside this call, so the
    // choice panel can be open as soon as it returns.
    static void SetGems(int g) { BattleData::SetResourceToThisValue(g, ResourceType::GEM, Faction::ANT); }
    // A held power, charged on the next frame, armed.
    void Arm(PowerType p) {
        powers->AddOrLevelUpThisPowerType(p);
        Frames(1);
        // There are two slots, so a power that is not in the first is taken to be in the second;
        // the assertion below would catch one that is in neither or has not charged.
        const int slot = powers->powersHolderData->powerTypeArray[0] == p ? 0 : 1;
        ASSERT_TRUE(powers->SlotIsCharged(slot));
        powers->ClickOnPower(slot);
        ASSERT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    }
    bool Armed() const {
        return BattleData::playerInputState == PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER;
    }
    // Press and release are queued on separate frames, so the battle input sees a press on one
    // frame and its release on the next, as for a short tap.
    static void TapAtPixel(Vec3 px) {
        engine::Input::Install();
        for (auto kind : {engine::Input::Kind::Down, engine::Input::Kind::Up}) {
            engine::Input::Queue({kind, 0, {px.x, px.y}, {}});
            Frames(1);
        }
    }
    // A tap on the field at a local point, through the battle input as a finger would.
    static void TapOnTheField(Vec3 local) {
        // The field hangs under a holder that moves with the map, so the local point goes through
        // that holder to world space and then to pixels. The tap thus lands right wherever the map
        // has been shifted.
        GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift);
        TapAtPixel(engine::Camera::main()->WorldToScreenPoint(shift->transform().TransformPoint(local)));
    }
    Vec3 Near(float dx, float dy) const { return BasePosition() + Vec3{dx, dy, 0}; }

    PowersHolder* powers = nullptr;
    SelectPowerPanel* choice = nullptr;
};

TEST_F(PowersTest, GemsCountTowardEachThresholdAndTheLastOneShowsTheMaximum) {
    struct Case {
        int gems, thresholdsPassed;
        std::string text;
    };
    // The steps of 10, 50, 150, 300 and 400 add up to thresholds at 10, 60, 210, 510 and 910 gems.
    // The text counts within the current step: 509 gems are 509 - 210 = 299 of 300. Reaching a
    // threshold exactly passes it, and from 910 the count gives way to "max level".
    for (const Case& c :
         {Case{0, 0, "gems: 0/10"}, Case{9, 0, "gems: 9/10"}, Case{10, 1, "gems: 0/50"},
          Case{59, 1, "gems: 49/50"}, Case{60, 2, "gems: 0/150"}, Case{509, 3, "gems: 299/300"},
          Case{909, 4, "gems: 399/400"}, Case{910, 5, "max level"}, Case{5000, 5, "max level"}}) {
        EXPECT_EQ(PowersHolder::GetHowMuchPowerUpdatesShouldHaveHappened(c.gems), c.thresholdsPassed)
            << c.gems;
        EXPECT_EQ(PowersHolder::GemProgressText(c.gems), c.text) << c.gems;
    }
    TopPanel* top = BuildTheBattleHudForTests();
    ASSERT_NE(top, nullptr);
    // One gem short of the first threshold: the label follows the change, but no choice appears.
    SetGems(9);
    EXPECT_EQ(top->gemTextMesh->text, "gems: 9/10");
    EXPECT_FALSE(SelectPowerPanel::IsShown());
}

TEST_F(PowersTest, EachThresholdBringsAChoiceThatPausesTheBattleAfterHalfASecond) {
    BattleData::timeScale = 2;
    engine::Time::SetTimeScale(2);
    SetGems(10);
    ASSERT_TRUE(SelectPowerPanel::IsShown());
    // The panel is already up while the battle still runs at the chosen speed; the pause comes
    // later.
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
    Frames(20);  // 0.33 s of real time, 0.67 s of battle time
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    const PowerType offered = choice->powerTypeArray[0];
    EXPECT_NE(choice->powerTypeArray[1], offered);
    // Both slots are empty, so the first offer has to be a new power.
    EXPECT_FALSE(choice->ChoiceIsALevelUp(0));
    choice->ClickButton0();
    EXPECT_FALSE(SelectPowerPanel::IsShown());
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
    EXPECT_TRUE(powers->SlotIsFilled(0));
    EXPECT_EQ(powers->powersHolderData->powerTypeArray[0], offered);
    Frames(1);
    EXPECT_TRUE(powers->SlotIsCharged(0));  // ready at once

    // A choice made within half a second leaves the battle running; the held power comes back as a
    // level-up, and the power offered and refused the first time is not offered again.
    const PowerType refused = choice->powerTypeArray[1];
    // Exactly the second threshold, 10 + 50.
    SetGems(60);
    ASSERT_TRUE(SelectPowerPanel::IsShown());
    EXPECT_TRUE(choice->ChoiceIsALevelUp(0));
    EXPECT_EQ(choice->powerTypeArray[0], offered);
    // Levels are stored from 0 but shown from 1, so the offer reads "2" while the stored level
    // becomes 1 once it is taken.
    EXPECT_EQ(choice->powerLevelArray[0]->text, "2");
    EXPECT_FALSE(choice->powerLevelArray[1]->gameObject()->activeSelf());
    EXPECT_NE(choice->powerTypeArray[1], refused);
    choice->ClickButton0();
    // No frame passes between the panel opening and the click, so the delayed pause does not set
    // in.
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
    EXPECT_EQ(BattleData::playerPowerLevel[static_cast<std::size_t>(ToIndex(offered))], 1);
    // A level-up goes into the slot that already holds the power and leaves the second one empty.
    EXPECT_FALSE(powers->SlotIsFilled(1));
}

TEST_F(PowersTest, AJumpPastSeveralThresholdsBringsTheChoicesOneAfterTheOtherAndNoMoreThanFive) {
    SetGems(60);
    ASSERT_TRUE(SelectPowerPanel::IsShown());
    choice->ClickButton0();
    ASSERT_TRUE(SelectPowerPanel::IsShown());  // the second threshold at once
    // The second choice is the new power, which fills the second slot; the first would have been a
    // level-up.
    choice->ClickButton1();
    EXPECT_FALSE(SelectPowerPanel::IsShown());
    EXPECT_TRUE(powers->SlotIsFilled(0) && powers->SlotIsFilled(1));
    EXPECT_NE(powers->powersHolderData->powerTypeArray[0], powers->powersHolderData->powerTypeArray[1]);

    // 910 gems pass five thresholds in total and two were used above, so three choices are left.
    SetGems(910);
    int choices = 0;
    // The limit of 10 ends the loop with a failed count if the panel keeps coming back, instead of
    // hanging the test.
    while (SelectPowerPanel::IsShown() && choices < 10) {
        choice->ClickButton0();
        ++choices;
    }
    EXPECT_EQ(choices, 3);
    EXPECT_EQ(powers->powersHolderData->numberOfTimesTheNewPowerWasSelected, 5);
    SetGems(5000);
    EXPECT_FALSE(SelectPowerPanel::IsShown());
    // Every power offered for an empty slot was offered once.
    const auto& shown = *choice->listOfPowersThatWereShown;
    // A set drops duplicates, so equal sizes mean that no power was listed twice.
    EXPECT_EQ(std::set<PowerType>(shown.begin(), shown.end()).size(), shown.size());
}

TEST_F(PowersTest, TheOffersFollowTheFactionAndTheBattleType) {
    using F = Faction;
    using B = BattleType;
    // The lists are compared with their order. The robot's list in turret defence lacks the
    // troopers and the base damage, and a faction without powers gets an empty list.
    EXPECT_EQ(PowerStaticData::GetListOfPowerTypesForThisFaction(F::ANT, B::PLAYER_VS_AI),
              (std::vector<P>{P::BASE_HEALING, P::ANT_TROOPERS, P::POWER_FREEZE, P::BASE_DAMAGE,
                              P::ORBIT_STRIKE, P::POWER_FIRE, P::POWER_RESOURCE_REGROWING}));
    EXPECT_EQ(PowerStaticData::GetListOfPowerTypesForThisFaction(F::ROBOT, B::TURRET_DEFENCE),
              (std::vector<P>{P::BASE_HEALING, P::POWER_FREEZE, P::ORBIT_STRIKE, P::POWER_FIRE,
                              P::POWER_RESOURCE_REGROWING}));
    EXPECT_TRUE(PowerStaticData::GetListOfPowerTypesForThisFaction(F::BUG, B::PLAYER_VS_AI).empty());

    // A robot in turret defence runs out of new powers for the second slot; the panel still offers the
    // level-up alone and takes no tap on the empty choice.
    BattleData::humanPlayerFaction = Faction::ROBOT;
    // Faction and battle type are changed before the slots and the list of shown powers are reset,
    // and the gems come last, so the offers are drawn from the robot's list.
    BattleData::battleType = BattleType::TURRET_DEFENCE;
    SetGems(0);
    powers->InitiateOnLevelStart();
    choice->NullifyValuesWhenCreatingOrLoadingLevel();
    BattleData::SetResourceToThisValue(5000, ResourceType::GEM, Faction::ROBOT);
    std::vector<bool> secondOffered;
    // Taking the first choice each time keeps the second slot empty. The robot has five powers:
    // the first choice shows two of them, the next three show one new power each beside the
    // level-up, and for the fifth none is left.
    for (int i = 0; i < 5 && SelectPowerPanel::IsShown(); ++i) {
        EXPECT_NE(choice->powerTypeArray[0], P::BASE_DAMAGE);
        EXPECT_NE(choice->powerTypeArray[1], P::BASE_DAMAGE);
        secondOffered.push_back(choice->choiceHasOffer[1]);
        if (!choice->choiceHasOffer[1]) {
            // A click on the empty choice must neither close the panel nor use up the threshold.
            choice->ClickButton1();
            EXPECT_TRUE(SelectPowerPanel::IsShown());
        }
        choice->ClickButton0();
    }
    EXPECT_EQ(secondOffered, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(PowersTest, APowerChargesOnTheBattleClockAndATakenOneIsReadyAtOnce) {
    powers->AddOrLevelUpThisPowerType(P::BASE_HEALING);
    Frames(1);
    ASSERT_TRUE(powers->SlotIsCharged(0));
    // Seconds of battle time for a full charge at the first level; the next level below brings it
    // down to 170.
    EXPECT_FLOAT_EQ(powers->powersHolderData->timeToFullyChargeThisPowerArray[0], 200);
    powers->DoThisAfterPowerWasUsed(0);
    EXPECT_FALSE(powers->SlotIsCharged(0));
    // 60 frames are about one second at normal speed.
    Frames(60);
    const float charged = powers->powersHolderData->timeThisPowerSlotWasCharging[0];
    EXPECT_NEAR(charged, 1, 0.05f);
    // The bar's width is the charged share of its full 2.14: after 1 of 200 seconds that is about
    // 0.011.
    EXPECT_NEAR(powers->powerWhiteFillingBackground[0]->transform().localScale().x, charged / 200 * 2.14f,
                1e-4f);
    // With battle time stopped, frames still pass but the charge must stay where it was.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(powers->powersHolderData->timeThisPowerSlotWasCharging[0], charged);
    engine::Time::SetTimeScale(1);

    // Taking the same power again raises its level and also refills the slot that had just been
    // emptied.
    powers->AddOrLevelUpThisPowerType(P::BASE_HEALING);  // the next level, just after use
    Frames(1);
    EXPECT_TRUE(powers->SlotIsCharged(0));
    EXPECT_FLOAT_EQ(powers->powersHolderData->timeToFullyChargeThisPowerArray[0], 170);
    EXPECT_FLOAT_EQ(powers->powerWhiteFillingBackground[0]->transform().localScale().x, 2.14f);
}

TEST_F(PowersTest, ArmingWaitsForTheFieldAndCancellingKeepsTheCharge) {
    // Freeze takes the first slot, so healing lands in the second, which is why the selected id
    // below is 1.
    powers->AddOrLevelUpThisPowerType(P::POWER_FREEZE);
    Arm(P::BASE_HEALING);
    EXPECT_EQ(BattleData::selectedPowerType, P::BASE_HEALING);
    EXPECT_EQ(BattleData::selectedPowerID, 1);
    GameObject* cancel = NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton);
    ASSERT_TRUE(cancel->activeSelf());
    const Vec3 picture = powers->powerSprite[1]->transform().position();
    // The cancel button is moved beside the armed power's picture, 2.4 units to its left at the
    // same height.
    EXPECT_NEAR(cancel->transform().position().x, picture.x - 2.4f, 1e-4f);
    EXPECT_NEAR(cancel->transform().position().y, picture.y, 1e-4f);

    powers->ClickOnPower(0);  // another charged power does nothing while one waits
    EXPECT_EQ(BattleData::selectedPowerID, 1);

    cancel->GetComponent<ButtonThatCancelsPowerOrSandboxBonus>()->ClickButton();
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(cancel->activeSelf());
    // Cancelling is not a use: the charge stays full and the slot's pulse plays again to show it
    // is ready.
    EXPECT_TRUE(powers->SlotIsCharged(1));
    EXPECT_TRUE(powers->powerPopAnimationArray[1]->IsPlaying(PowersHolder::pulseClip));
}

TEST_F(PowersTest, ATapOnTheFieldAppliesTheArmedPowerThereAndGoesBackToNormal) {
    // The tap at (3, 0.5) is half a tile from both the near robot and the player's own ant, so
    // faction alone tells those two apart. The far robot is 9.5 tiles away, outside the effect.
    Unit* near = MakeUnit(Faction::ROBOT, UnitType::ROBOT_DEFENDER, Near(3, 0));
    Unit* far = MakeUnit(Faction::ROBOT, UnitType::ROBOT_DEFENDER, Near(3, 10));
    Unit* own = MakeUnit(Faction::ANT, UnitType::ANT_DEFENDER, Near(3, 1));
    ASSERT_TRUE(near && far && own);
    const int health = near->unitData->currentHealth;
    powers->AddOrLevelUpThisPowerType(P::POWER_FREEZE);
    Frames(1);
    // The button is tapped as a finger would, then the field.
    TapAtPixel(engine::Camera::main()->WorldToScreenPoint(powers->powerSprite[0]->transform().position()));
    ASSERT_TRUE(Armed());
    TapOnTheField(Near(3, 0.5f));
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(powers->SlotIsCharged(0));
    EXPECT_FLOAT_EQ(near->unitData->frozenPercent, 0.9f);
    // Strength is indexed by power and then by level, and [0] is the level of a power just taken.
    EXPECT_EQ(near->unitData->currentHealth, health - PowerStaticData::PowerStrength[P::POWER_FREEZE][0]);
    // The end of the freeze is stored as a moment on the battle clock, so the time left is that
    // moment minus the clock: about 9 seconds.
    EXPECT_NEAR(near->unitData->timeWhenfrozenEffectShouldEnd - BattleData::timeSinceRoundStart, 9, 0.1f);
    EXPECT_EQ(far->unitData->frozenPercent, 0);
    EXPECT_EQ(own->unitData->frozenPercent, 0);
}

TEST_F(PowersTest, HealingAndDamageWorkOnlyOnABaseThePlayerSees) {
    Arm(P::BASE_HEALING);
    // Low health leaves room for the healing to show.
    base->itemData->currentHealth = 10;
    const int max = base->itemData->maxHealth;
    base->itemData->isCurrentlyVisibleByPlayer = false;
    // A false result means that nothing was spent: an unseen base or a tap on no base leaves the
    // power armed for another try.
    EXPECT_FALSE(PowersImplementation::ClickHereIfHealingBasePower(base->gameObject(), powers));
    EXPECT_FALSE(PowersImplementation::ClickHereIfHealingBasePower(nullptr, powers));
    EXPECT_TRUE(Armed());
    EXPECT_EQ(base->itemData->currentHealth, 10);
    base->itemData->isCurrentlyVisibleByPlayer = true;
    EXPECT_TRUE(PowersImplementation::ClickHereIfHealingBasePower(base->gameObject(), powers));
    // Heals 70 percent of the maximum, cut to a whole number and capped at the maximum. With a
    // maximum of 100 the base would go from 10 to 80.
    EXPECT_EQ(base->itemData->currentHealth, std::min(max, 10 + static_cast<int>(max * 0.7f)));
    EXPECT_FALSE(Armed());

    // The damage is not a fixed share: 100 health loses 70, but 12 loses 2 and 5 loses 1. A base
    // with 1 health loses nothing, so in these cases the power alone does not bring a base to
    // zero.
    for (auto [health, damage] : {std::pair{12, 2}, {5, 1}, {100, 70}, {1, 0}})
        EXPECT_EQ(PowersImplementation::BaseDamageForHealth(health), damage) << health;
    powers->InitiateOnLevelStart();
    Arm(P::BASE_DAMAGE);
    base->itemData->currentHealth = 100;
    EXPECT_TRUE(PowersImplementation::ClickHereIfDamageBasePower(base->gameObject(), powers));
    EXPECT_EQ(base->itemData->currentHealth, 30);
    // The base is weakened but stays with its owner; it is not captured by this power.
    EXPECT_EQ(base->itemData->faction, Faction::ANT);
}

TEST_F(PowersTest, TroopersLandOnlyWhereThePlayerSeesAndGoForAnEnemyBaseNearby) {
    Arm(P::ANT_TROOPERS);
    const Vec3 fog{50, 50, 0};
    // The point has to be under a cloud for the refusal below to mean anything, so the test stops
    // here if it is not.
    ASSERT_TRUE(CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(fog));
    const auto antsBefore = BattleData::listOfAnts.size();
    EXPECT_FALSE(PowersImplementation::CreateTroopersHere(fog, powers));
    EXPECT_EQ(BattleData::listOfAnts.size(), antsBefore);
    EXPECT_TRUE(Armed());

    // Toward the middle of the field, 12 tiles from the player's base and 4 from an enemy one, uncovered.
    const float toward = BasePosition().x > 0 ? -1.f : 1.f;
    // The sign points away from the nearer side edge, so that the tap and the enemy base 4 tiles
    // beyond it stay on the field.
    const Vec3 tap = Near(12 * toward, 0);
    BattleData::cloudManager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(
        FieldGeometry::CloudCellOfLocalCoordinate(tap.x), FieldGeometry::CloudCellOfLocalCoordinate(tap.y));
    ASSERT_FALSE(CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(tap));
    // Buildings are placed by cell and not by local position; a cell index is the local coordinate
    // plus 56, half of the 112-cell field.
    GameObject* enemyBase = BuildingCreator::CreateBuilding(0, BuildingType::BASE, Faction::ROBOT,
                                                            static_cast<int>(tap.x + 56 + 4 * toward),
                                                            static_cast<int>(tap.y + 56));
    ASSERT_TRUE(enemyBase);
    EXPECT_TRUE(PowersImplementation::CreateTroopersHere(tap, powers));
    EXPECT_FALSE(Armed());
    int troopers = 0;
    for (const auto& r : BattleData::listOfAnts) {
        Unit* u = r.get() ? r->GetComponent<Unit>() : nullptr;
        // The list also holds the player's other ants and may hold empty references, so everything
        // but troopers is passed over.
        if (!u || u->unitData->unitType != UnitType::ANT_TROOPER) continue;
        ++troopers;
        const Vec3 p = u->transform().localPosition();
        // The troopers land on a circle of radius 1.1 around the tap, not on the tapped point
        // itself.
        EXPECT_NEAR(std::hypot(p.x - tap.x, p.y - tap.y), 1.1f, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_EQ(u->targetEnemyBuilding.get(), enemyBase);
    }
    // For this power the strength is the number of units that land.
    EXPECT_EQ(troopers, PowerStaticData::PowerStrength[P::ANT_TROOPERS][0]);
}

TEST_F(PowersTest, FireDrivesEnemiesAwayEmptyHanded) {
    const Vec3 tap = Near(2, 2);
    Unit* carrier = MakeUnit(Faction::ROBOT, UnitType::ROBOT_LOADER, tap + Vec3{3, 0, 0});
    ASSERT_TRUE(carrier);
    // The carrier has to outlive the fire, because its load, state and orders are read afterwards.
    carrier->unitData->currentHealth = carrier->unitData->maxHealth = 50;
    // Nine tiles from the tap, outside the fire, so its load must stay.
    Unit* far = MakeUnit(Faction::ROBOT, UnitType::ROBOT_LOADER, tap + Vec3{0, 9, 0});
    ASSERT_TRUE(carrier && far);
    carrier->unitData->resourceStoredCurrently = 3;
    far->unitData->resourceStoredCurrently = 3;
    const int health = carrier->unitData->currentHealth;
    Arm(P::POWER_FIRE);
    EXPECT_TRUE(PowersImplementation::ClickHereIfFire(tap, powers));
    EXPECT_EQ(carrier->unitData->resourceStoredCurrently, 0);
    EXPECT_EQ(carrier->unitData->unitState(), UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT);
    ASSERT_TRUE(carrier->movementInstructions);
    const Vec3 p = carrier->transform().localPosition();
    // The flight goes straight away from the tap. The carrier stands 3 tiles to the right of it,
    // so its target is 16 tiles further right at the same height.
    EXPECT_NEAR(carrier->movementInstructions->targetLocalPosition.x, p.x + 16, 0.01f);
    EXPECT_NEAR(carrier->movementInstructions->targetLocalPosition.y, p.y, 0.01f);
    EXPECT_EQ(carrier->unitData->currentHealth, health - PowerStaticData::PowerStrength[P::POWER_FIRE][0]);
    EXPECT_EQ(far->unitData->resourceStoredCurrently, 3);
}

TEST_F(PowersTest, TheOrbitStrikeRocketComesDownOntoTheTapFromUpAndRight) {
    scene::RegisterTurretTemplates();
    powers->AddOrLevelUpThisPowerType(P::ORBIT_STRIKE);
    // Taking the held power again raises it to stored level 1, and the attack and explosion values
    // below belong to that level.
    powers->AddOrLevelUpThisPowerType(P::ORBIT_STRIKE);  // level 1
    Frames(1);
    powers->ClickOnPower(0);
    EXPECT_TRUE(PowersImplementation::ShootRocketHere({1, 2, 0}, powers));
    Rocket* rocket = engine::World::FindObjectOfType<Rocket>();
    ASSERT_NE(rocket, nullptr);
    // The reference is taken while the rocket lives. It turns null once the rocket is destroyed,
    // whereas the raw pointer must not be used after that.
    const engine::Ref<Rocket> ref(rocket);
    // The start is 12 tiles right of and 12 above the tap: (1 + 12, 2 + 12) = (13, 14).
    EXPECT_FLOAT_EQ(rocket->transform().localPosition().x, 13);
    EXPECT_FLOAT_EQ(rocket->transform().localPosition().y, 14);
    // Turning by -225 degrees equals turning by 135, which makes an upward shape point down and to
    // the left, along the line to the tap.
    EXPECT_FLOAT_EQ(rocket->transform().localEulerAngles().z, -225);
    EXPECT_EQ(rocket->targetLocalPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(rocket->itemData->attack, 12);
    EXPECT_EQ(rocket->itemData->faction, Faction::ANT);
    EXPECT_EQ(rocket->explosionStrength, 22);
    EXPECT_FLOAT_EQ(rocket->percentOfHealthReduced, 0.3f);
    EXPECT_FALSE(Armed());
    // 17 tiles at 5 a second: down onto the tap within four seconds.
    Frames(4 * 60);
    EXPECT_EQ(ref.get(), nullptr) << "the rocket burst at the tap";
}

TEST_F(PowersTest, RegrowingRefillsTheResourceCellsWithinFiveTiles) {
    // A reference to the live field data, so the values written here are the ones the power works
    // on.
    FieldResourcesData& d = *BattleData::fieldResources->fieldResourcesData;
    // The water cell nearest the base, and every resource cell emptied.
    int wc = -1, wr = -1;
    float best = 1e9f;
    const Vec3 b = BasePosition();
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            if (d.resourceTypeArray(c, r) == ResourceType::NULL_) continue;
            // A value of 1 marks a cell as drained; anything above it later must come from the
            // power.
            d.resourceValue(c, r) = 1;
            // The centre of cell c lies at c - 55.5, so cell 56 is centred on 0.5.
            const float dist = std::hypot(c - 55.5f - b.x, r - 55.5f - b.y);
            if (d.resourceTypeArray(c, r) == ResourceType::WATER && dist < best) best = dist, wc = c, wr = r;
        }
    // Without a water cell the indices would stay at -1 and could not be used below.
    ASSERT_GE(wc, 0);
    Arm(P::POWER_RESOURCE_REGROWING);
    const Vec3 tap{wc - 55.5f, wr - 55.5f, 0};
    EXPECT_TRUE(PowersImplementation::ClickHereIfResourceRegrowing(tap, powers));
    int refilled = 0, kept = 0;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            if (d.resourceTypeArray(c, r) == ResourceType::NULL_) continue;
            // Distance is measured from the cell's corner, c - 56, and not from its centre as in
            // the search above. For the tapped cell this gives about 0.7, well within the 5 tiles.
            const bool within = std::hypot(c - 56 - tap.x, r - 56 - tap.y) < 5;
            if (within) {
                ++refilled;
                EXPECT_GT(d.resourceValue(c, r), 1) << c << ", " << r;
            } else {
                // Cells outside are counted and not checked one by one; the test asks that some of
                // them stayed drained, so the power did not refill the whole field.
                kept += d.resourceValue(c, r) == 1;
            }
        }
    EXPECT_GT(refilled, 0);
    // The tapped water cell is filled up to the full value for water, not just raised a little.
    EXPECT_EQ(d.resourceValue(wc, wr), ResourceStaticData::maxWaterValue);
    EXPECT_GT(kept, 0);
}
