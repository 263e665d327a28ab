#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Battle/AI/AutoPlayer.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/Powers/PowersHolder.h"
#include "BattleRun.h"
#include "Data/BaseStaticData.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

class AutoPlayerOperationsTest : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart();
    }
    static int Has(ResourceType r) { return BattleData::GetResourceValue(r, Faction::ANT); }
    static void Give(ResourceType r, int amount) {
        BattleData::SetResourceToThisValue(amount, r, Faction::ANT);
    }
};

// Each operation refuses what the player's button refuses and takes what it takes.
TEST_F(AutoPlayerOperationsTest, SlotChoicesFollowTheSelectionPanelsRules) {
    BaseScript* base = MakeBase(Faction::ANT, 10, 10);  // three slots: loader, water, defender
    BaseScript* other = MakeBase(Faction::ANT, 30, 30);
    BaseScript* theirs = MakeBase(Faction::ROBOT, 50, 50);
    ASSERT_EQ(base->baseData->maxNumberOfButtons, 3);
    auto& units = base->baseData->arrayOfChosenUnitTypes;

    EXPECT_FALSE(AutoPlayer::PutUnitIntoSlot(base, 0, UnitType::ANT_ATTACKER));  // taken slot
    units[2] = UnitType::NULL_;
    EXPECT_FALSE(AutoPlayer::PutUnitIntoSlot(base, 2, UnitType::ANT_LOADER));      // kind already in a slot
    EXPECT_FALSE(AutoPlayer::PutUnitIntoSlot(base, 2, UnitType::ROBOT_ATTACKER));  // not the faction's
    EXPECT_FALSE(AutoPlayer::PutUnitIntoSlot(base, 3, UnitType::ANT_ATTACKER));    // slot not in use
    theirs->baseData->arrayOfChosenUnitTypes[2] = UnitType::NULL_;
    EXPECT_FALSE(AutoPlayer::PutUnitIntoSlot(theirs, 2, UnitType::ROBOT_PATROLLING));  // not the human's base
    EXPECT_TRUE(AutoPlayer::PutUnitIntoSlot(base, 2, UnitType::ANT_ATTACKER));
    EXPECT_EQ(units[2], UnitType::ANT_ATTACKER);

    // Artifacts: unlocked only, one base at a time, one turret a base.
    units[2] = UnitType::NULL_;
    other->baseData->arrayOfChosenUnitTypes[2] = UnitType::NULL_;
    EXPECT_FALSE(AutoPlayer::PutArtifactIntoSlot(base, 2, ArtifactType::WRENCH));  // locked
    EXPECT_TRUE(AutoPlayer::PutArtifactIntoSlot(base, 2, ArtifactType::TURRET_CANNON));
    EXPECT_EQ(base->baseData->arrayOfChosenArtifactTypes[2], ArtifactType::TURRET_CANNON);
    EXPECT_FALSE(AutoPlayer::PutArtifactIntoSlot(other, 2, ArtifactType::TURRET_CANNON));  // in use elsewhere
    BattleData::thisArtifactIsUnlockedArray[static_cast<std::size_t>(ArtifactType::TURRET_ROCKET_LAUNCHER)] =
        true;
    units[1] = UnitType::NULL_;
    EXPECT_FALSE(
        AutoPlayer::PutArtifactIntoSlot(base, 1, ArtifactType::TURRET_ROCKET_LAUNCHER));  // a second turret
    EXPECT_TRUE(AutoPlayer::PutArtifactIntoSlot(other, 2, ArtifactType::TURRET_ROCKET_LAUNCHER));
    EXPECT_FALSE(
        AutoPlayer::PutArtifactIntoSlot(theirs, 0, ArtifactType::LIGHTNING_FIELD));  // not the human's
}

TEST_F(AutoPlayerOperationsTest, PurchasesAreDebitedAtThePlayersPrices) {
    BaseScript* base = MakeBase(Faction::ANT, 10, 10);
    auto& levels = base->baseData->levelOfBaseUpgradesArray;
    const auto speed = static_cast<std::size_t>(BaseUpgradeType::BASE_PRODUCTION_SPEED);

    Give(ResourceType::WATER, 19);
    EXPECT_FALSE(AutoPlayer::BuyBaseUpgrade(base, BaseUpgradeType::BASE_PRODUCTION_SPEED));  // costs 20
    EXPECT_EQ(levels[speed], 0);
    Give(ResourceType::WATER, 25);
    EXPECT_TRUE(AutoPlayer::BuyBaseUpgrade(base, BaseUpgradeType::BASE_PRODUCTION_SPEED));
    EXPECT_EQ(levels[speed], 1);
    EXPECT_EQ(Has(ResourceType::WATER), 5);
    EXPECT_FLOAT_EQ(base->unitsPerSecond, 0.2f);
    EXPECT_TRUE(GameData::LoadedValues()->generalBoolArray[2]);

    EXPECT_FALSE(AutoPlayer::BuyUnitPurposeUpgrade(UnitPurpose::ATTACK_AND_DEFENCE));  // costs 10
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 0);
    Give(ResourceType::WATER, 12);
    EXPECT_TRUE(AutoPlayer::BuyUnitPurposeUpgrade(UnitPurpose::ATTACK_AND_DEFENCE));
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 1);
    EXPECT_EQ(Has(ResourceType::WATER), 2);
    // The slot upgrade of a base at its highest level is refused and costs nothing.
    levels[static_cast<std::size_t>(BaseUpgradeType::BASE_NUMBER_OF_UNITS)] = 3;
    Give(ResourceType::WATER, 1000);
    EXPECT_FALSE(AutoPlayer::BuyBaseUpgrade(base, BaseUpgradeType::BASE_NUMBER_OF_UNITS));
    EXPECT_EQ(Has(ResourceType::WATER), 1000);
}

TEST_F(AutoPlayerOperationsTest, QueueingSendingAndTappingGoThroughTheGame) {
    BaseScript* base = MakeBase(Faction::ANT, 10, 10);
    BaseScript* hidden = MakeBase(Faction::ROBOT, 30, 30);
    hidden->itemData->isCurrentlyVisibleByPlayer = false;
    Give(ResourceType::ENERGY, 15);
    // The autoplayer queues through the base: the loader's 10 are taken, the 20 of a defender are not.
    EXPECT_TRUE(base->TryToAddUnitFromThisButtonNumberToProductionQueue(0));
    EXPECT_EQ(Has(ResourceType::ENERGY), 5);
    EXPECT_FALSE(base->TryToAddUnitFromThisButtonNumberToProductionQueue(2));

    // Units go only where the player can see.
    EXPECT_FALSE(AutoPlayer::SendFightersFromThisBaseToThisBuilding(base, hidden));
    hidden->itemData->isCurrentlyVisibleByPlayer = true;
    EXPECT_TRUE(AutoPlayer::SendFightersFromThisBaseToThisBuilding(base, hidden));
    EXPECT_FALSE(AutoPlayer::SendFightersFromThisBaseToThisBuilding(hidden, base));  // not the human's base

    // Pickables: the ones out of the clouds are tapped and credited, the clouded one stays.
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(ResourceType::ENERGY, 7, {0, 0, 0},
                                                                    false);
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(ResourceType::ENERGY, 9, {40, 0, 0},
                                                                    false);
    auto& list =
        BattleData::arrayOfListsOfManuallyPickableResources[static_cast<std::size_t>(ResourceType::ENERGY)];
    ASSERT_EQ(list.size(), 2u);
    list[1].get()->GetComponent<ManuallyPickableResource>()->itemData->isCurrentlyVisibleByPlayer = false;
    list[0].get()->GetComponent<ManuallyPickableResource>()->itemData->isCurrentlyVisibleByPlayer = true;
    EXPECT_EQ(AutoPlayer::TapVisiblePickables(), 1);
    EXPECT_EQ(Has(ResourceType::ENERGY), 12);
}

TEST_F(AutoPlayerOperationsTest, MutationsOnlyWhenUnlocked) {
    const auto loader = static_cast<std::size_t>(UnitType::ANT_LOADER);
    EXPECT_FALSE(AutoPlayer::ChooseMutation(UnitType::ANT_LOADER, 1));
    EXPECT_EQ(BattleData::playerUnitMutatuion[loader], 0);
    BattleData::firstMutationIsUnlockedArray[loader] = true;
    EXPECT_TRUE(AutoPlayer::ChooseMutation(UnitType::ANT_LOADER, 1));
    EXPECT_FALSE(AutoPlayer::ChooseMutation(UnitType::ANT_LOADER, 2));
    EXPECT_EQ(BattleData::playerUnitMutatuion[loader], 1);
}

// --- whole battles ---------------------------------------------------------------------------------------

class AutoplayedBattleTest : public WorldFixture {
protected:
    static void Start(int level, Difficulty difficulty = Difficulty::MEDIUM) {
        ResetProcessStateForTests();
        engine::Random::InitState(7);
        scene::RegisterTemplates();
        scene::BattleRunRequest request;
        request.levelID = level;
        request.difficulty = difficulty;
        request.autoplay = true;
        request.campaignProgress = true;
        scene::BuildBattleAndCreateLevel(request);
    }
    // Everything the battle is made of that a replay must repeat.
    static std::string State() {
        std::ostringstream out;
        char number[64];
        auto put = [&](float v) {
            std::snprintf(number, sizeof number, " %a", static_cast<double>(v));
            out << number;
        };
        out << "clock";
        put(BattleData::timeSinceRoundStart);
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
            out << "\n" << ToString(f) << ":";
            for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(f))
                if (engine::GameObject* g = ref.get())
                    if (const Unit* u = g->GetComponent<Unit>(); u && u->unitData) {
                        const engine::Vec3 p = g->transform().localPosition();
                        out << " " << ToString(u->unitData->unitType) << "/"
                            << ToString(u->unitData->unitState()) << "/" << u->unitData->currentHealth;
                        put(p.x), put(p.y);
                    }
            for (ResourceType r :
                 {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM})
                out << " " << ToString(r) << "=" << BattleData::GetResourceValue(r, f);
        }
        out << "\nbuildings:";
        for (const auto& ref : BattleData::GetBuildingList())
            if (engine::GameObject* g = ref.get())
                if (const BaseScript* b = g->GetComponent<BaseScript>(); b && b->baseData) {
                    const auto& d = *b->baseData;
                    out << " " << ToString(d.faction) << "/" << d.currentHealth << "/" << d.maxNumberOfButtons
                        << "/" << d.listOfButtonPositionsThatAreQueuedForProduction.size();
                    for (int level : d.levelOfBaseUpgradesArray) out << "." << level;
                }
        return out.str();
    }
    static void Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames && BattleData::battleIsActive; ++i) engine::World::Step(1.f / 60.f);
    }
};

// Two runs of one level with one seed end in the same battle, on each kind of battle.
TEST_F(AutoplayedBattleTest, ARunRepeatsWithItsSeed) {
    for (int level : {0, 1, 21}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Start(level);
        Play(150);
        const std::string first = State();
        Start(level);
        Play(150);
        const std::string second = State();
        EXPECT_GT(BattleData::timeSinceRoundStart, 149.f);
        EXPECT_NE(first.find("ANT: ANT_"), std::string::npos);
        EXPECT_EQ(first, second);
    }
}

// The autoplayer never spends what the human does not have: accounts stay at zero or above (the cheats
// of the computer opponent can take its own below), and what it buys comes from what was gathered.
TEST_F(AutoplayedBattleTest, TheHumansAccountsNeverGoBelowZero) {
    Start(0);
    engine::Log::Capture log;
    int lowest = 0;
    for (int second = 0; second < 600 && BattleData::battleIsActive; ++second) {
        Play(1);
        for (ResourceType r : {ResourceType::ENERGY, ResourceType::WATER, ResourceType::GEM})
            lowest = std::min(lowest, BattleData::GetResourceValue(r, Faction::ANT));
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_GT(BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ENERGY_COLLECTOR], 4);
    EXPECT_GT(BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::ATTACK_AND_DEFENCE], 4);
    // Upgrades bought: production speed on a base, a purpose level.
    int speed = 0;
    for (BaseScript* base : AutoPlayer::HumanBases())
        speed +=
            base->baseData
                ->levelOfBaseUpgradesArray[static_cast<std::size_t>(BaseUpgradeType::BASE_PRODUCTION_SPEED)];
    EXPECT_GT(speed, 0);
    EXPECT_GT(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 0);
    EXPECT_FALSE(log.ContainsSubstring("ERROR"));
}

// What stops the game until the player answers is answered, so that an autoplayed battle runs on:
// the power choice that gems bring and the base-upgrade hint.
TEST_F(AutoplayedBattleTest, WhatPausesTheGameIsAnsweredAndTheClockRunsOn) {
    Start(1);
    Play(2);
    PowersHolder* powers = PowersHolder::OnPowersPanel();
    ASSERT_NE(powers, nullptr);
    ASSERT_FALSE(powers->SlotIsFilled(0));
    BattleData::ChangeResourceByThisAmount(10, ResourceType::GEM, BattleData::humanPlayerFaction);
    ASSERT_TRUE(NamesHolder::Get(&NamesHolder::selectPowerPanel)->activeInHierarchy());
    // The choice stops the game after half a second; the answer comes at once.
    Play(0.6f);
    EXPECT_FALSE(NamesHolder::Get(&NamesHolder::selectPowerPanel)->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1);
    EXPECT_TRUE(powers->SlotIsFilled(0));

    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    ASSERT_NE(panel, nullptr);
    panel->ShowUpgradeBaseInfoPanel();
    engine::Time::SetTimeScale(0);
    Play(0.1f);
    EXPECT_FALSE(panel->upgradeBaseInfoPanel->activeSelf());
    const float clock = BattleData::timeSinceRoundStart;
    Play(5);
    EXPECT_GT(BattleData::timeSinceRoundStart, clock + 4.9f);
    EXPECT_FALSE(AutoPlayer::AnswerWhatStopsTheGame()) << "nothing is left to answer";
}

}  // namespace
