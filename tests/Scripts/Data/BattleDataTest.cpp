/*
 * Tests the battle's shared state: resources, the item grid, unit and building lists, unlocks, the
 * clock with its hints, the speed crate and the reset between battles. BattleData is static, so
 * the tests set its fields directly, call one operation and read back both the state and the HUD
 * it refreshes. Time moves only through ClockFrames or a similar loop, which advances the engine
 * clock before BattleData reads it. Tests that touch player progress take a fresh record first,
 * and the fixture drops it at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/Powers/PowersHolder.h"
#include "Battle/UI/TopPanel/GameSpeedButton.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Data/SaveLoad/GameData.h"
#include "Scripts/Battle/UI/HudFixture.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec3;

namespace {
// Counts the recolour calls in place of doing them, which shows whether a resource change reached
// the buildings on the list.
class CountingBase : public BaseScript {
public:
    int recolours = 0;
    void RefreshBotProductionButtonsColor() override { ++recolours; }
};

// Counts the upgrade calls a unit receives; the real update is replaced, so the unit's parameters
// stay as made.
class CountingUnit : public Unit {
public:
    int updates = 0;
    void UpdateUnitLevelAndUnitParameters() override { ++updates; }
};

// Advances the battle clock as the top panel does each frame.
// A hint template that notes each message it makes, as the battle shows it.
void RegisterHint(const std::string& path, const std::string& name, std::vector<std::string>& shown) {
    // The name is copied because the template outlives this call, but the list is held by
    // reference and must live as long as the template can be used.
    engine::Templates::Register(path, [name, &shown](GameObject* parent) {
        shown.push_back(name);
        return GameObject::Create(name, parent);
    });
}

// The engine clock goes first, since the battle clock and the meter read the time it sets. dt is
// real time: at game speed 2, a step of 0.25 moves the battle on by 0.5 s.
void ClockFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        engine::Time::Advance(dt);
        BattleData::UpdateCalledFromTopPanel();
        BattleData::UpdateFrameRateMeter();
    }
}
}  // namespace

class BattleDataTest : public BattleFixture {
protected:
    void TearDown() override {
        GameData::ResetForTests();
        BattleFixture::TearDown();
    }
    // A new progress record, never written to the player's folder (the tests have their own).
    static GameDataValues* FreshProgress() {
        GameData::ResetForTests();
        GameData* gd = GameData::Instance();
        // Loading first makes sure that a record exists; its contents are then overwritten with
        // defaults, so nothing loaded can affect a test.
        gd->LoadOrCreateNewGameDataIfItWasNotLoaded();
        *gd->gameDataValues = GameDataValues();
        // The record still belongs to GameData, so the pointer is good only until the next reset.
        return gd->gameDataValues.get();
    }
};

TEST_F(BattleDataTest, ZoomIsClampedScalesTheMapAndShowsTheButtonOnlyAwayFromOne) {
    // The map holder and the button must be in place before the first zoom, which writes to both.
    GameObject* scale = Holder(&NamesHolder::battleScreenHolderForMapScale, "scale");
    GameObject* button = Holder(&NamesHolder::battleScreenZoomButton, "zoomButton");
    struct Case {
        float set, stored;
        bool buttonShown;
    };
    // The zoom is kept within 0.5 and 4: 0.1 becomes 0.5 and 9 becomes 4. The button depends on
    // the stored value, so it goes at exactly 1 and comes back at 2.5.
    for (const Case& c : {Case{0.1f, 0.5f, true}, Case{9.f, 4.f, true}, Case{1.f, 1.f, false},
                          Case{2.5f, 2.5f, true}, Case{0.5f, 0.5f, true}}) {
        BattleData::SetZoom(c.set);
        EXPECT_FLOAT_EQ(BattleData::Zoom(), c.stored) << c.set;
        EXPECT_EQ(scale->transform().localScale(), (Vec3{c.stored, c.stored, 1})) << c.set;
        EXPECT_EQ(button->activeSelf(), c.buttonShown) << c.set;
    }
}

TEST_F(BattleDataTest, SpendingNeverLowersTheSumOfIncreases) {
    // Setting a value counts as an increase too: from 0 to 100 adds 100 to the sum.
    BattleData::SetResourceToThisValue(100, ResourceType::ENERGY, Faction::ROBOT);
    BattleData::ChangeResourceByThisAmount(-50, ResourceType::ENERGY, Faction::ROBOT);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ROBOT), 50);
    EXPECT_EQ(BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ENERGY, Faction::ROBOT), 100);
    // The account goes from 50 to 80, and the sum from 100 to 130, because the 50 spent was never
    // taken off it.
    BattleData::ChangeResourceByThisAmount(30, ResourceType::ENERGY, Faction::ROBOT);
    EXPECT_EQ(BattleData::GetSumOfResourceSinceBattleStart(ResourceType::ENERGY, Faction::ROBOT), 130);
    // No lower bound here: callers check affordability first.
    BattleData::ChangeResourceByThisAmount(-500, ResourceType::ENERGY, Faction::ROBOT);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ROBOT), -420);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ANT), 0);

    // With no accounts set up, a change is dropped and a read gives 0, so both may be called
    // before a battle has started.
    BattleData::currentResource = {};  // before the first battle
    BattleData::ChangeResourceByThisAmount(5, ResourceType::ENERGY, Faction::ROBOT);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ROBOT), 0);
}

TEST_F(BattleDataTest, AHumanResourceChangeRefreshesTextsPanelsAndButtons) {
    TopPanel* top = BuildTheBattleHudForTests();
    ASSERT_NE(top, nullptr);
    NamesHolder::Instance()->powersPanel = GameObject::Create("powers");
    // The gem text is written by way of this component, so without it the gem expectation below
    // would have nothing behind it.
    NamesHolder::Instance()->powersPanel->AddComponent<PowersHolder>();
    auto* base = GameObject::Create("base")->AddComponent<CountingBase>();
    // Only buildings on the list are told to recolour.
    BattleData::AddToBuildingsList(base->gameObject());

    GameDataValues* progress = FreshProgress();
    progress->languageID = 1;
    BattleData::SetResourceToThisValue(40, ResourceType::ENERGY, Faction::ANT);
    // The language is looked up when a text is written: the energy text made under language 1
    // stays as it is, while the water and gem texts written after this come out in German.
    progress->languageID = 5;  // the texts follow the player's language
    BattleData::SetResourceToThisValue(7, ResourceType::WATER, Faction::ANT);
    BattleData::SetResourceToThisValue(3, ResourceType::GEM, Faction::ANT);
    EXPECT_EQ(top->energyTextMesh->text, "energy: 40");
    EXPECT_EQ(top->waterTextMesh->text, "wasser: 7");
    EXPECT_EQ(top->gemTextMesh->text, "edelsteine: 3/10") << "through the powers panel";
    EXPECT_EQ(base->recolours, 3);
    // 7 water buys no unit upgrade (the cheapest is 10): the upgrade text stays dim until it does.
    EXPECT_FLOAT_EQ(top->upgradeButtonText->color.a, TopPanel::upgradeTextDimAlpha);
    // Exactly the cheapest price is enough to light the text. This is also the fourth change of
    // the human's account, hence the 4 recolours below.
    BattleData::SetResourceToThisValue(10, ResourceType::WATER, Faction::ANT);
    EXPECT_FLOAT_EQ(top->upgradeButtonText->color.a, 1);

    // Even with a building selected, a change of the opponent's account must refresh neither the
    // texts nor the buttons.
    BattleData::selectedBuilding = base->gameObject();
    BattleData::SetResourceToThisValue(9, ResourceType::ENERGY, Faction::ROBOT);  // the opponent's account
    EXPECT_EQ(top->energyTextMesh->text, "energy: 40");
    EXPECT_EQ(base->recolours, 4);
}

TEST_F(BattleDataTest, MiscSlotsFillFromZeroInEnumOrderWithoutGaps) {
    TopPanel* top = BuildTheBattleHudForTests();
    ASSERT_EQ(top->miscResourceGroupArray.size(), 3u);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // slot -> (amount, kind) of the shown slots; hidden slots are left out.
    auto shown = [top, catalogue] {
        std::vector<std::pair<int, ResourceType>> s;
        for (std::size_t j = 0; j < 3; ++j) {
            if (!top->miscResourceGroupArray[j]->activeSelf()) continue;
            // The shadow is a separate label and has to be written together with the text.
            EXPECT_EQ(top->miscResourceValueArray[j]->text, top->miscResourceShadowValueArray[j]->text);
            // The slot does not tell its kind, so it is found by its sprite. A sprite that matches
            // none leaves NULL_, which fails the comparison.
            ResourceType kind = ResourceType::NULL_;
            for (ResourceType r :
                 {ResourceType::UNIT_PROMOTION, ResourceType::UNIT_SPEED, ResourceType::UNIT_DOUBLE})
                if (top->miscResourceSpriteArray[j]->sprite == catalogue->GetPickableResourceSprite(r))
                    kind = r;
            s.emplace_back(std::stoi(top->miscResourceValueArray[j]->text), kind);
        }
        return s;
    };
    using V = std::vector<std::pair<int, ResourceType>>;
    EXPECT_EQ(shown(), V{});
    BattleData::SetResourceToThisValue(2, ResourceType::UNIT_DOUBLE, Faction::ANT);
    EXPECT_EQ(shown(), (V{{2, ResourceType::UNIT_DOUBLE}}));
    // Promotion comes before double in the enum, so it takes slot 0 and pushes the double to slot
    // 1, although the double was there first.
    BattleData::SetResourceToThisValue(5, ResourceType::UNIT_PROMOTION, Faction::ANT);
    EXPECT_EQ(shown(), (V{{5, ResourceType::UNIT_PROMOTION}, {2, ResourceType::UNIT_DOUBLE}}));
    BattleData::SetResourceToThisValue(4, ResourceType::UNIT_SPEED, Faction::ROBOT);  // not the human's
    EXPECT_EQ(shown(), (V{{5, ResourceType::UNIT_PROMOTION}, {2, ResourceType::UNIT_DOUBLE}}));
    // An amount of 0 frees the slot, and the double moves back to slot 0 so that no gap is left.
    BattleData::SetResourceToThisValue(0, ResourceType::UNIT_PROMOTION, Faction::ANT);
    EXPECT_EQ(shown(), (V{{2, ResourceType::UNIT_DOUBLE}}));
}

TEST_F(BattleDataTest, RegisteringOnAnOccupiedCellOverwritesAndLogs) {
    GameObject* first = GameObject::Create("BASE_1");
    GameObject* second = GameObject::Create("BASE_2");
    engine::Log::Capture cap;
    BattleData::TryToAddItemToItemArray(first, 20, 30);
    // The first registration must be silent, so the message below can only come from the second.
    EXPECT_TRUE(cap.Lines().empty());
    BattleData::TryToAddItemToItemArray(second, 20, 30);
    EXPECT_TRUE(cap.Contains(
        "ERROR! Trying to register gameobject at the coordinate that is occupied, 20, 30, BASE_1"));
    // The newcomer wins the cell; the message names the object that was there before.
    EXPECT_EQ(BattleData::itemsArray(20, 30), engine::Ref<GameObject>(second));
}

TEST_F(BattleDataTest, RemovingFromTheGridClearsABuildingsBlockButNeverCellZero) {
    // A cell's centre is its index - 56 + 0.5, so cell (10, 20) is at (-45.5, -35.5). A building
    // fills a block of 2 by 2 cells, going right and up from its own cell.
    auto* base = MakeItem<BaseScript>({10 - 56 + 0.5f, 20 - 56 + 0.5f, 0});  // cell (10, 20)
    for (auto [c, r] : {std::pair{10, 20}, {11, 20}, {10, 21}, {11, 21}})
        BattleData::TryToAddItemToItemArray(base->gameObject(), c, r);
    // The cells are worked out from the object's position, so an item has to be removed before it
    // is moved elsewhere.
    BattleData::RemoveItemFromItemArray(base->gameObject());
    for (auto [c, r] : {std::pair{10, 20}, {11, 20}, {10, 21}, {11, 21}})
        EXPECT_FALSE(BattleData::itemsArray(c, r)) << c;

    auto* corner = MakeItem({-56.f, -56.f, 0});  // cell (0, 0)
    BattleData::TryToAddItemToItemArray(corner->gameObject(), 0, 0);
    // Position -56 gives index 0 on both axes, and removal leaves cell (0, 0) as it is.
    BattleData::RemoveItemFromItemArray(corner->gameObject());
    EXPECT_TRUE(BattleData::itemsArray(0, 0));

    // A cell holding something else is left alone.
    auto* a = MakeItem({5 - 55.5f, 5 - 55.5f, 0});
    GameObject* other = GameObject::Create("other");
    BattleData::TryToAddItemToItemArray(other, 5, 5);
    // Item a stands on cell (5, 5), but another object is registered there. Removal compares the
    // occupant first, so that one object cannot wipe out another's entry.
    BattleData::RemoveItemFromItemArray(a->gameObject());
    EXPECT_EQ(BattleData::itemsArray(5, 5), engine::Ref<GameObject>(other));

    engine::Log::Capture cap;
    BattleData::RemoveItemFromItemArray(nullptr);
    EXPECT_TRUE(cap.Contains("ERROR! trying to remove null item from array"));
}

TEST_F(BattleDataTest, FreeCellNeedsNoBuildingAmongItsEightNeighbours) {
    auto* base = MakeItem<BaseScript>({10 - 55.5f, 10 - 55.5f, 0});
    for (auto [c, r] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}})
        BattleData::TryToAddItemToItemArray(base->gameObject(), c, r);
    // The stone takes up its own cell, but as it is no building it does not block the cells around
    // it.
    BattleData::TryToAddItemToItemArray(GameObject::Create("stone"), 50, 50);  // not a building
    struct Case {
        int c, r;
        bool free;
    };
    // The base fills columns and rows 10 to 11. (9, 9) and (12, 12) touch it at a corner and are
    // refused; (13, 13) has a cell between and is free. Indices run from 0 to 111, so -1 and 112
    // are refused and not read.
    for (const Case& k : {Case{0, 0, true}, Case{111, 111, true}, Case{9, 9, false}, Case{12, 12, false},
                          Case{9, 12, false}, Case{13, 13, true}, Case{13, 10, true}, Case{10, 10, false},
                          Case{-1, 0, false}, Case{112, 5, false}, Case{50, 50, false}, Case{51, 51, true}})
        EXPECT_EQ(BattleData::TrueIfThisCellIsNotOccupiedAndHasNoNeighborBuildings(k.c, k.r), k.free)
            << k.c << "," << k.r;
    EXPECT_TRUE(BattleData::ThereIsABuildingAtThisCoordinate(11, 11));
    EXPECT_FALSE(BattleData::ThereIsABuildingAtThisCoordinate(50, 50));

    // Euclidean distance in cells to the nearest building cell, also from cells off the field.
    struct Near {
        int c, r;
        float distance;
        bool close;
    };
    // The limit itself counts as close: (14, 11) is exactly 3 from (11, 11). (13, 13) is the root
    // of 8, 2.828, between the two limits tried. (-1000, 10) is 1010 away and (200, 200) is 189 *
    // 1.414 = 267.3. A negative limit fails even on a building cell, and NaN fails because every
    // comparison with it is false.
    for (const Near& k :
         {Near{14, 11, 3.f, true}, Near{15, 11, 3.f, false}, Near{13, 13, 2.83f, true},
          Near{13, 13, 2.82f, false}, Near{10, 10, 0.f, true}, Near{10, 10, -1.f, false},
          Near{-1000, 10, 1100.f, true}, Near{-1000, 10, 1000.f, false}, Near{200, 200, 267.f, false},
          Near{200, 200, 268.f, true}, Near{60, 60, std::numeric_limits<float>::infinity(), true},
          Near{60, 60, std::numeric_limits<float>::quiet_NaN(), false}})
        EXPECT_EQ(BattleData::ThisCoordinateIsCloseToABuilding(k.c, k.r, k.distance), k.close)
            << k.c << "," << k.r << " within " << k.distance;
}

TEST_F(BattleDataTest, PurposeLevelsBelongToThePlayersAndUpgradesReachOnlyTheOwnersUnits) {
    auto* ant = MakeItem<CountingUnit>({0, 0, 0}, 10, Faction::ANT);
    auto* robot = MakeItem<CountingUnit>({1, 0, 0}, 10, Faction::ROBOT);
    // An upgrade finds its units through the faction lists, so the units have to be on them first.
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(ant->gameObject(), Faction::ANT);
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(robot->gameObject(), Faction::ROBOT);

    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::ATTACK_AND_DEFENCE,
                                                                        Faction::ANT);
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::ATTACK_AND_DEFENCE,
                                                                        Faction::ANT);
    BattleData::IncreaseUnitPurposeLevelByOneAndUpgradeAllUnitsOnAField(UnitPurpose::OTHER, Faction::ROBOT);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 2);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ROBOT), 0);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::OTHER, Faction::ROBOT), 1);
    // The bugs' levels stay at 0, as nobody raised them: levels are kept per faction and purpose.
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::BUG), 0);
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::OTHER, Faction::BUG), 0);
    // One update per increase made by the unit's own faction: two for the ants and one for the
    // robots.
    EXPECT_EQ(ant->updates, 2);
    EXPECT_EQ(robot->updates, 1);
}

TEST_F(BattleDataTest, UnitListsTakeNoDuplicatesAndFilterByTypePurposeAndHome) {
    GameObject* antsHolder = Holder(&NamesHolder::battleScreenItemsAntsHolder, "ants");
    GameObject* home = GameObject::Create("home");
    // Makes a unit with the type, purpose and home the filters look at, and puts it on its
    // faction's list.
    auto unit = [&](UnitType t, UnitPurpose p, Faction f, GameObject* base) {
        auto* u = MakeItem<Unit>({0, 0, 0}, 10, f);
        u->unitData->unitType = t;
        u->unitData->unitPurpose = p;
        u->homeBase = base;
        BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(u->gameObject(), f);
        return u->gameObject();
    };
    GameObject* a1 = unit(UnitType::ANT_LOADER, UnitPurpose::ENERGY_COLLECTOR, Faction::ANT, home);
    GameObject* a2 = unit(UnitType::ANT_DEFENDER, UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT, home);
    GameObject* a3 = unit(UnitType::ANT_LOADER, UnitPurpose::ENERGY_COLLECTOR, Faction::ANT, nullptr);
    GameObject* r1 = unit(UnitType::ROBOT_DEFENDER, UnitPurpose::ATTACK_AND_DEFENCE, Faction::ROBOT, nullptr);
    GameObject* b1 = unit(UnitType::BUG_SMALL, UnitPurpose::ATTACK_AND_DEFENCE, Faction::BUG, nullptr);
    // A unit already listed, a null and an unknown faction are all turned away, so the list stays
    // at three.
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(a1, Faction::ANT);
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(nullptr, Faction::ANT);
    BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(a1, static_cast<Faction>(7));
    EXPECT_EQ(BattleData::listOfAnts.size(), 3u);
    // Adding to the list also moves the unit under its faction's holder in the scene.
    EXPECT_EQ(a1->transform().parent(), &antsHolder->transform());

    using L = BattleData::ObjectList;
    // The joined list runs ants, robots, bugs, with each faction in the order its units were
    // added.
    EXPECT_EQ(BattleData::GetListOfUnitsOfAllFactions(), (L{a1, a2, a3, r1, b1}));
    EXPECT_EQ(BattleData::GetListOfEnemyUnits(Faction::ROBOT), (L{a1, a2, a3, b1}));
    EXPECT_EQ(BattleData::GetListOfAllUnitsOfThisTypeAndFaction(UnitType::ANT_LOADER, Faction::ANT),
              (L{a1, a3}));
    // a3 has the right type and faction but no home, so only a1 is left.
    EXPECT_EQ(
        BattleData::GetListOfAllUnitsOfThisTypeAndFactionAndBase(home, UnitType::ANT_LOADER, Faction::ANT),
        (L{a1}));
    // The last argument false turns the faction test round: units of this purpose that are not
    // ants.
    EXPECT_EQ(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(UnitPurpose::ATTACK_AND_DEFENCE,
                                                                   Faction::ANT, false),
              (L{r1, b1}));
    EXPECT_EQ(BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(
                  home, UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT),
              (L{a2}));

    // The counting functions must agree with the list filters above when given the same arguments.
    EXPECT_EQ(
        BattleData::GetNumberOfUnitsOfThisTypeAndFactionAndBase(home, UnitType::ANT_LOADER, Faction::ANT), 1);
    EXPECT_EQ(BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(UnitPurpose::ATTACK_AND_DEFENCE,
                                                                  Faction::ANT, false),
              2);
    EXPECT_EQ(BattleData::GetNumberOfUnitsOfThisPurposeAndFaction(UnitPurpose::ENERGY_COLLECTOR, Faction::ANT,
                                                                  true),
              2);
    EXPECT_EQ(BattleData::GetNumberOfUnitsOfThisPurposeAndFactionAndBase(
                  home, UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT),
              1);

    engine::Log::Capture cap;
    // The addresses are compared because the function hands out the list itself. An unknown
    // faction is logged and gets the ants' list, so a caller that changes the result would change
    // the ants.
    EXPECT_EQ(&BattleData::GetListOfUnitsOfThisFaction(static_cast<Faction>(5)), &BattleData::listOfAnts);
    EXPECT_TRUE(cap.Contains("ERROR! trying to get list of units of the wrong faction"));
    BattleData::RemoveFromListOfUnitsOfThisFaction(a2, Faction::ANT);
    EXPECT_EQ(BattleData::listOfAnts, (L{a1, a3}));
}

TEST_F(BattleDataTest, BuildingFiltersSkipEmptyEntriesAndComplainAboutAnEmptyList) {
    using L = BattleData::ObjectList;
    engine::Log::Capture cap;
    // An empty building list is reported as an error, yet the caller still gets a usable empty
    // list.
    EXPECT_TRUE(BattleData::GetListOfBuildingsOfThisType(BuildingType::BASE).empty());
    EXPECT_TRUE(cap.Contains("ERROR! list of all buildings is empty"));

    auto base = [&](Faction f, bool visible) {
        auto* b = MakeItem<BaseScript>({0, 0, 0}, 150, f);
        b->baseData->isCurrentlyVisibleByPlayer = visible;
        BattleData::AddToBuildingsList(b->gameObject());
        return b->gameObject();
    };
    GameObject* bug = base(Faction::BUG, true);
    GameObject* ant = base(Faction::ANT, true);
    GameObject* robot = base(Faction::ROBOT, false);
    BattleData::AddToBuildingsList(ant);                                   // duplicate
    BattleData::AddToBuildingsList(GameObject::Create("not a building"));  // no building behaviour
    GameObject* doomed = base(Faction::ROBOT, true);
    // The entry stays on the list after its object is gone, so the filters meet an empty handle.
    engine::Destroy(doomed);
    // Four entries: bug, ant, robot and the destroyed base. The duplicate and the object without a
    // building behaviour were not taken.
    EXPECT_EQ(BattleData::GetBuildingList().size(), 4u);

    // Drops the earlier messages, so that the warning below must come from the next call.
    cap.Clear();
    // False asks for the buildings that are not the ants'. The destroyed entry is skipped with a
    // warning, and the rest keep their order.
    EXPECT_EQ(BattleData::GetListOfBuildingsOfThisFaction(Faction::ANT, false), (L{bug, robot}));
    EXPECT_TRUE(cap.Contains("WARNING! null building"));
    EXPECT_EQ(BattleData::GetListOfBuildingsOfThisFaction(Faction::ANT, true), (L{ant}));
    EXPECT_EQ(BattleData::GetListOfEnemyBuildingsWithThisType(BuildingType::BASE, Faction::BUG),
              (L{ant, robot}));
    EXPECT_TRUE(BattleData::GetListOfBuildingsOfThisType(BuildingType::WASP_NEST).empty());
    // Bug and ant are visible and the robot is not. The destroyed base was marked visible but no
    // longer counts.
    EXPECT_EQ(BattleData::GetNumberOfVisibleBases(), 2);
}

TEST_F(BattleDataTest, OnlyTheCannonIsUnlockedWithoutCompletedLevels) {
    BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart();
    // The whole table is compared, so an artifact unlocked by mistake fails as surely as a locked
    // cannon.
    for (int a = 0; a < EnumCount<ArtifactType>; ++a)
        EXPECT_EQ(BattleData::thisArtifactIsUnlockedArray[a], a == ToIndex(ArtifactType::TURRET_CANNON)) << a;
    for (int u = 0; u < EnumCount<UnitType>; ++u) {
        EXPECT_FALSE(BattleData::firstMutationIsUnlockedArray[u]);
        EXPECT_FALSE(BattleData::secondMutationIsUnlockedArray[u]);
    }
}

TEST_F(BattleDataTest, CompletedLevelsUnlockTheirRewards) {
    // Every level of the table completed but the last: each reward of those levels is unlocked.
    GameDataValues* progress = FreshProgress();
    const int last = LevelStaticData::numberOfLevels - 1;
    for (int id = 0; id < last; ++id) progress->thisLevelIsCompleted[id] = true;
    progress->thisLevelIsCompleted[40] = true;  // beyond the table: ignored
    BattleData::CheckUnlockedArtifactsAndMutationsAtLevelStart();
    // The expected flags are worked out from the same level table the game reads, so a change of
    // rewards there needs no change here.
    std::vector<bool> artifacts(EnumCount<ArtifactType>, false), first(EnumCount<UnitType>, false),
        second(EnumCount<UnitType>, false);
    artifacts[ToIndex(ArtifactType::TURRET_CANNON)] = true;
    int unitRewards = 0;
    for (int id = 0; id < last; ++id) {
        ArtifactType a = LevelStaticData::GetArtifactRewardForThisLevel(id);
        if (a != ArtifactType::NULL_) artifacts[ToIndex(a)] = true;
        UnitType u = LevelStaticData::GetUnitRewardForThisLevel(id);
        // NULL_ stands for no reward and must be left out before it is turned into an index.
        if (u == UnitType::NULL_) continue;
        ++unitRewards;
        int m = LevelStaticData::GetUnitRewardMutationForThisLevel(id);
        // Mutation 1 unlocks a unit's first flag and 2 its second; another number sets neither.
        if (m == 1) first[ToIndex(u)] = true;
        if (m == 2) second[ToIndex(u)] = true;
    }
    // With no unit rewards in the table, the mutation flags would all be false and the comparison
    // would prove nothing.
    ASSERT_GT(unitRewards, 0);
    for (int a = 0; a < EnumCount<ArtifactType>; ++a)
        EXPECT_EQ(BattleData::thisArtifactIsUnlockedArray[a], artifacts[a]) << a;
    for (int u = 0; u < EnumCount<UnitType>; ++u) {
        EXPECT_EQ(BattleData::firstMutationIsUnlockedArray[u], first[u]) << u;
        EXPECT_EQ(BattleData::secondMutationIsUnlockedArray[u], second[u]) << u;
    }
}

TEST_F(BattleDataTest, ResetStartsEveryBattleFromTheSameState) {
    BattleData::SetResourceToThisValue(10, ResourceType::ENERGY, Faction::ANT);
    BattleData::listOfBugs.push_back(GameObject::Create("bug"));
    BattleData::counterToAssignEachItemUniqueNumber = 99;
    // The reset leaves the battle inactive, so a test or level that goes on from here has to
    // switch it on itself.
    BattleData::InitiateAndNullifyData();
    EXPECT_FALSE(BattleData::battleIsActive);
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::BUG);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ANT), 0);
    EXPECT_TRUE(BattleData::listOfBugs.empty());
    // Numbering starts again at 1, not at 0.
    EXPECT_EQ(BattleData::counterToAssignEachItemUniqueNumber, 1);
    // The arrays must have their full sizes again straight after the reset, since other code
    // indexes them by enum value without adding entries.
    EXPECT_EQ(BattleData::arrayOfListsOfManuallyPickableResources.size(), 8u);
    EXPECT_EQ(BattleData::playerUnitPurposeLevel.size(), 18u);
    EXPECT_EQ(BattleData::playerPowerLevel.size(), 7u);
    EXPECT_EQ(BattleData::selectedPowerType, PowerType::ORBIT_STRIKE);
    EXPECT_EQ(BattleData::totalProducedEnemyUnitsByPurpose.size(), 4u);
    EXPECT_EQ(BattleData::itemsArray.Columns(), 112);
    EXPECT_EQ(BattleData::cellsVisibleToPlayerArray.Rows(), 112);
}

TEST_F(BattleDataTest, AResetBattleIsTheDefaultStateSaveWhatTheResetLeavesAlone) {
    // A battle under way, private fields included: an energy source and the next hint check.
    BattleData::SetResourceToThisValue(10, ResourceType::ENERGY, Faction::ANT);
    BattleData::AddToResourceList(GameObject::Create("energy"), ResourceType::ENERGY);
    // 30 steps of 0.1 s move the battle clock to 3 s, so that the time fields differ from their
    // defaults too.
    ClockFrames(30, 0.1f);
    BattleData::itemsArray(3, 4) = GameObject::Create("item");
    BattleData::playerPowerLevel[2] = 3;
    BattleData::totalProducedPlayerUnitsByPurpose[UnitPurpose::OTHER] = 5;
    BattleData::SetZoom(2);
    BattleData::landMeshAndUVScript = GameObject::Create("land")->AddComponent<LandMeshAndUV>();
    // Left alone by the reset.
    BattleData::enemyAIFaction = Faction::ROBOT;
    BattleData::cloudManager = GameObject::Create("clouds")->AddComponent<CloudManager>();
    BattleData::windDIrection = {0.6f, 0.8f};
    BattleData::windStrength = 2;
    BattleData::landFunctionArray = engine::Grid2D<int>(112, 112, 3);
    const auto lastSituation = BattleData::currentGameSituation;

    BattleData::InitiateAndNullifyData();
    ASSERT_TRUE(BattleData::currentGameSituation);
    EXPECT_NE(BattleData::currentGameSituation, lastSituation) << "a new assessment per battle";
    // A default state plus the few fields meant to survive. A field added to BattleState and left
    // out of the reset breaks the equality below, provided it is changed above and takes part in
    // the comparison.
    BattleState expected;
    expected.enemyAIFaction = Faction::ROBOT;
    expected.cloudManager = BattleData::cloudManager;
    // An empty handle would equal the default one, and the test could not tell that the cloud
    // manager was kept.
    ASSERT_TRUE(expected.cloudManager);
    expected.windDIrection = {0.6f, 0.8f};
    expected.windStrength = 2;
    expected.landFunctionArray = engine::Grid2D<int>(112, 112, 3);
    // Each reset makes a new assessment, so it cannot match a default state and is copied across.
    expected.currentGameSituation = BattleData::currentGameSituation;
    EXPECT_TRUE(BattleData::state == expected);

    // From a default state, a reset gives the default state again.
    BattleData::state = {};
    BattleData::InitiateAndNullifyData();
    // A default state has no assessment, so the one just made is taken out before the comparison.
    BattleData::currentGameSituation = nullptr;
    EXPECT_TRUE(BattleData::state == BattleState{});
}

TEST_F(BattleDataTest, TheNextBattlesHintsComeAtTheirOwnTimes) {
    GameDataValues* progress = FreshProgress();
    progress->tutorialWasNotShownBefore = false;
    std::vector<std::string> shown;
    RegisterHint("Prefabs/Tutorial/InfoMessages/UnitControlInfoMessage", "manual", shown);
    progress->shouldTeachPlayerThatHeCanControlUnitsManually = false;
    // 3000 steps of 0.1 s push the time of the next hint check to about 300 s.
    ClockFrames(3000, 0.1f);  // a first battle of 300 s, its hint long shown
    ASSERT_TRUE(shown.empty());

    BattleData::InitiateAndNullifyData();
    // The clock stands still while the battle is inactive, and the reset has just made it so.
    BattleData::battleIsActive = true;
    progress->shouldTeachPlayerThatHeCanControlUnitsManually = true;
    // If the check time of the first battle were kept, it would lie far beyond these 45 s and no
    // hint would come.
    ClockFrames(450, 0.1f);  // 45 s
    EXPECT_EQ(shown, std::vector<std::string>{"manual"});
}

TEST_F(BattleDataTest, ClockRunsOnlyInBattleAndHintsComeAfterTheirTimes) {
    GameDataValues* progress = FreshProgress();
    progress->tutorialWasNotShownBefore = false;
    // References to the live record, so they show when a hint switches its own flag off.
    const bool& manualHint = progress->shouldTeachPlayerThatHeCanControlUnitsManually;
    const bool& tapHint = progress->shouldTeachPlayerThatHeCanTapBaseToSendUnits;
    std::vector<std::string> shown;
    RegisterHint("Prefabs/Tutorial/InfoMessages/UnitControlInfoMessage", "manual", shown);
    RegisterHint("Prefabs/Tutorial/InfoMessages/SendUnitsByTappingBaseInfoMessage", "tap", shown);

    BattleData::battleIsActive = false;
    // Ten steps outside a battle must not count towards the times below.
    ClockFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(BattleData::timeSinceRoundStart, 0);

    BattleData::battleIsActive = true;
    ClockFrames(390, 0.1f);  // 39 s
    EXPECT_TRUE(shown.empty());
    // The clock reaches 45 s. The extra 6 s are longer than the 5 s between checks, so a check
    // falls after the hint is due.
    ClockFrames(60, 0.1f);  // the hint check runs every 5 s
    EXPECT_EQ(shown, std::vector<std::string>{"manual"});
    // The flag is cleared when the hint appears, and this keeps it from being shown again at later
    // checks.
    EXPECT_FALSE(manualHint);
    ClockFrames(900, 0.1f);  // past 120 s, but only one base is visible
    EXPECT_EQ(shown.size(), 1u);
    // The second hint needs more than its time: with two more visible bases it comes at the next
    // check.
    for (int i = 0; i < 2; ++i) {
        auto* b = MakeItem<BaseScript>({0, 0, 0}, 150, Faction::ANT);
        b->baseData->isCurrentlyVisibleByPlayer = true;
        BattleData::AddToBuildingsList(b->gameObject());
    }
    ClockFrames(60, 0.1f);
    EXPECT_EQ(shown, (std::vector<std::string>{"manual", "tap"}));
    EXPECT_FALSE(tapHint);
    // 39 + 6 + 90 + 6 = 141 s. The tolerance takes up the rounding of 1410 additions of 0.1.
    EXPECT_NEAR(BattleData::timeSinceRoundStart, 141.f, 0.05f);
}

TEST_F(BattleDataTest, DoubleSpeedContainerCountsDownThenRestoresSpeedOne) {
    TopPanel* top = BuildTheBattleHudForTests();
    auto* speeds = top->speedButtonsGroup->GetComponent<SpeedButtonsGroup>();
    GameObject* group = top->timeSpeedContainerGroup.get();
    // Sets up a running crate by hand with 1.5 s left; the timer counts game time, so it runs out
    // faster at double speed.
    BattleData::timeSpeedContainerIsWorkding = true;
    BattleData::timeSpeedContainerTimer = 1.5f;
    speeds->pressSpeedX2Button();  // as the crate does
    ClockFrames(1, 0.25f);         // 0.5 s of game time
    EXPECT_TRUE(group->activeSelf());
    // One step of 0.25 s at speed 2 takes off 0.5 s: 1.5 - 0.5 leaves 1.0.
    EXPECT_EQ(top->timeSpeedContainerText->text, "1");
    EXPECT_EQ(top->timeSpeedContainerTextShadow->text, "1");
    // The highlight has to stand at the button of index 1, the double speed.
    EXPECT_EQ(speeds->selectionGroup->transform().localPosition().x,
              speeds->buttonArray[1]->transform().localPosition().x);
    ClockFrames(2, 0.25f);  // 1.0 s more: done
    EXPECT_FALSE(BattleData::timeSpeedContainerIsWorkding);
    EXPECT_FLOAT_EQ(BattleData::timeSpeedContainerTimer, 0);
    // The battle's own copy of the speed and the engine's must both go back to 1, or the two would
    // disagree.
    EXPECT_FLOAT_EQ(BattleData::timeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(speeds->selectionGroup->transform().localPosition().x,
              speeds->buttonArray[0]->transform().localPosition().x);
    // A group left showing without a running crate is hidden by the next frame.
    group->SetActive(true);
    // The group is checked each frame and not only when the timer ends, so a stray one is gone
    // after one step.
    ClockFrames(1, 0.25f);
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(BattleDataTest, FrameRateMeterCountsFramesPerBattleSecond) {
    TopPanel* top = BuildTheBattleHudForTests();
    std::vector<std::string> texts;
    // The top panel's step: the clock, then the meter, whose text changes once per battle second.
    auto frames = [&](int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The text is emptied before each step, so a text found afterwards was written in that
            // very frame.
            top->fPSTextMesh->text.clear();
            engine::Time::Advance(dt);
            BattleData::UpdateCalledFromTopPanel();
            top->ShowFPS();
            if (!top->fPSTextMesh->text.empty()) texts.push_back(top->fPSTextMesh->text);
        }
    };
    // A step of 0.125 is exact in binary, so the sums land precisely on whole seconds. The first
    // frame is already past 0 and shows its single frame.
    frames(1, 0.125f);   // passes fpsNextUpdate 0 at once
    // At 1.0 the update time is reached but not passed, so the text comes one frame later, at
    // 1.125, with the 8 frames since the last one. The same happens at 2.125.
    frames(16, 0.125f);  // then once past each whole second: 1.125 and 2.125
    EXPECT_EQ(texts, (std::vector<std::string>{"FPS: 1", "FPS: 8", "FPS: 8"}));
    EXPECT_FLOAT_EQ(BattleData::FPS, 8);
    engine::Time::SetTimeScale(2);  // the text shows game speed times the count
    // From 2.125 the clock passes 3 at the fourth step, 3.125. Four frames times speed 2 give 8
    // again.
    frames(4, 0.125f);              // 0.25 s of battle time each
    EXPECT_EQ(texts.back(), "FPS: 8");
    BattleData::battleIsActive = false;  // a battle that ended counts nothing
    // Taken after the battle has ended; 20 more frames must leave it unchanged.
    const int counted = BattleData::frameCounter;
    frames(20, 0.125f);
    EXPECT_EQ(BattleData::frameCounter, counted);
}

TEST_F(BattleDataTest, EnergySourceListTakesOnlyEnergyOnce) {
    GameObject* a = GameObject::Create("a");
    BattleData::AddToResourceList(a, ResourceType::ENERGY);
    // The second add of the same object is ignored, and the ore below is not taken at all, so one
    // entry remains.
    BattleData::AddToResourceList(a, ResourceType::ENERGY);
    BattleData::AddToResourceList(GameObject::Create("b"), ResourceType::ORE);
    EXPECT_EQ(BattleData::GetListOfAllResources().size(), 1u);
    // Asking for water returns the very same list as asking for energy, so the type does not
    // filter the result.
    EXPECT_EQ(&BattleData::GetListOfResourceItemsOfThisType(ResourceType::WATER),
              &BattleData::GetListOfResourceItemsOfThisType(ResourceType::ENERGY));
    // Removal looks at the type as well: the object is on the list but stays there when called
    // ore.
    BattleData::RemoveFromResourceList(a, ResourceType::ORE);
    EXPECT_EQ(BattleData::GetListOfAllResources().size(), 1u);
    BattleData::RemoveFromResourceList(a, ResourceType::ENERGY);
    EXPECT_TRUE(BattleData::GetListOfAllResources().empty());
}

TEST_F(BattleDataTest, ACloudCellUncoversItsFourByFourTiles) {
    // A cloud cell covers 4 by 4 tiles, starting at four times its index: columns 108 to 111 and
    // rows 4 to 7. Column 27 is the last one, as 112 / 4 = 28.
    BattleData::MakeCellsVisibleToPlayer(27, 1);
    int visible = 0;
    // The whole field is summed, so a tile uncovered outside the block would raise the count above
    // 16.
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) visible += BattleData::cellsVisibleToPlayerArray(c, r);
    EXPECT_EQ(visible, 16);
    EXPECT_TRUE(BattleData::cellsVisibleToPlayerArray(108, 4));
    EXPECT_TRUE(BattleData::cellsVisibleToPlayerArray(111, 7));
    EXPECT_FALSE(BattleData::cellsVisibleToPlayerArray(107, 4));
}
