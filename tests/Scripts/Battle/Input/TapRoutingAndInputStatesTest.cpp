/*
 * Checks where a tap on the field ends up, which depends on the current input state: selecting an
 * item, ordering a controlled unit, using a power or applying a sandbox bonus. TapTarget and
 * RecordingPowersHolder stand at the receiving end and count the calls, while the items sit in the
 * shared static lists of BattleData that the routing searches. The last tests cover the state
 * changes themselves, which close panels, drop a selected power and release the controlled unit
 * depending on the state being entered. Shared state has to be set up before the tap, since a tap
 * runs its frames at once.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "FieldResourceTemplates.h"
#include "InputFixture.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "Menu/Messages/Messages.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// A unit that stays where the sandbox puts it.
class StillUnit : public Unit {
public:
    void SwitchStateWhenStarting() override {}
};
}  // namespace

class TapRoutingTest : public InputFixture {
protected:
    using Pref = BattleInputAndMapMovementAndZoom::WhatItemMoreLikelyToselect;
    // The shift holder stays at the origin and the zoom at 1, so local field points are world points.
    void TapAt(float x, float y) { Tap(Px(x, y)); }
    // Goes through the real state change, so its clean-up runs too; anything that clean-up would
    // clear has to be set afterwards.
    void Enter(PlayerInputState s) { InputStatesChanger::ChageInputStateToThis(s); }
};

TEST_F(TapRoutingTest, ThePreferenceDecidesBetweenNearbyKindsWithinStrictRadii) {
    TapTarget* building = Target(BattleData::listOfBuildings, {0, 0, 0});
    TapTarget* unit = Target(BattleData::listOfRobots, {1.5f, 0, 0});
    GameObject* b = building->gameObject();
    GameObject* u = unit->gameObject();
    struct Case {
        Vec3 at;
        Pref pref;
        GameObject* expected;
    };
    // At (1, 0) the building is 1 away and the unit 0.5, so the preference decides. At (2, 0) the
    // building is exactly 2 away, which is already too far, and the unit is taken instead. At
    // (2.4, 0) the unit is 0.9 away and still not found, so its radius is smaller than the
    // building's. A preference outside the named values finds nothing.
    for (const Case& c :
         {Case{{1, 0, 0}, Pref::BUILDING, b}, Case{{1, 0, 0}, Pref::UNIT, u},
          Case{{1, 0, 0}, Pref::RESOURCE, u}, Case{{2, 0, 0}, Pref::BUILDING, u},
          Case{{0, 2, 0}, Pref::UNIT, nullptr}, Case{{0, 1.99f, 0}, Pref::UNIT, b},
          Case{{2.4f, 0, 0}, Pref::BUILDING, nullptr}, Case{{1, 0, 0}, static_cast<Pref>(7), nullptr}}) {
        EXPECT_EQ(input->GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(c.at, c.pref), c.expected)
            << c.at.x << "," << c.at.y << " pref " << static_cast<int>(c.pref);
    }
}

TEST_F(TapRoutingTest, NormalTapsSelectVisibleItemsAndASecondTapDeselects) {
    TapTarget* building = Target(BattleData::listOfBuildings, {0, 0, 0});
    TapTarget* unit = Target(BattleData::listOfAnts, {5, 0, 0}, Faction::ANT);
    TapTarget* hidden = Target(BattleData::listOfRobots, {-5, 0, 0});
    // Target() marks its items visible, so the fogged one has to be switched back.
    hidden->itemData->isCurrentlyVisibleByPlayer = false;

    TapAt(2, 0);  // exactly 2 from the building: not it
    EXPECT_EQ(building->selected, 0);
    // About 1.3 from the building, inside its radius of 2.
    TapAt(1.2f, 0.5f);
    EXPECT_EQ(building->selected, 1);
    TapAt(5.2f, 0);  // another item: the first one is deselected on the way
    EXPECT_EQ(building->deselected, 1);
    EXPECT_EQ(unit->selected, 1);
    // TapTarget itself writes this pointer when selected and clears it when deselected; the
    // routing depends on it to recognise the second tap on the same item.
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get(), unit->gameObject());
    TapAt(5, 0.3f);  // again: closes the selection
    EXPECT_EQ(unit->deselected, 1);
    EXPECT_EQ(unit->selected, 1);
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get(), nullptr);
    TapAt(-5, 0);  // under the fog
    EXPECT_EQ(hidden->selected, 0);

    // Something in a list that is not an item is reported and left alone.
    GameObject* stray = GameObject::Create("stray");
    stray->transform().SetLocalPosition({20, 20, 0});
    BattleData::listOfBuildings.push_back(stray);
    // Created just before the tap, so the error found must come from this tap.
    engine::Log::Capture log;
    TapAt(20, 20);
    EXPECT_TRUE(log.ContainsSubstring("ERROR!"));
}

TEST_F(TapRoutingTest, ATapNearTheControlledUnitReleasesItAndOneFartherAwayIsAnOrder) {
    TapTarget* unit = Target(BattleData::listOfAnts, {10, 10, 0}, Faction::ANT);
    const std::vector<Vec3>& orders = unit->orders;
    // Set before entering the state, because that change keeps the controlled unit instead of
    // releasing it.
    BattleData::unitThatIsCurrentlyUnderManualControl = unit->gameObject();
    Enter(PlayerInputState::MANUALLY_CONTROLLING_UNIT);
    // The offset (1, 1) has length 1.414, just outside the release radius, so the tap is an order.
    TapAt(11, 11);  // 1.41 away
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_NEAR(orders[0].x, 11, 1e-4f);
    EXPECT_EQ(unit->deselected, 0);
    // The offset (1.3, 0.5) has length 1.393, just inside. The two taps hold the limit between
    // 1.39 and 1.41.
    TapAt(11.3f, 10.5f);  // 1.39 away
    EXPECT_EQ(unit->deselected, 1);
    EXPECT_EQ(orders.size(), 1u);

    // Without a controlled unit a tap does nothing.
    BattleData::unitThatIsCurrentlyUnderManualControl = nullptr;
    TapAt(30, 30);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(TapRoutingTest, APowerGetsTheTapPointAndTheBuildingEvenUnderTheFog) {
    TapTarget* building = Target(BattleData::listOfBuildings, {3, 3, 0});
    // Fog keeps an item from being selected in the normal state, but a power must still receive
    // it.
    building->itemData->isCurrentlyVisibleByPlayer = false;
    auto& taps = RecordingPowersHolder::Install()->taps;
    Enter(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    TapAt(4, 3);
    // Nothing stands near this point, yet the power must still be told of the tap, with a null
    // item.
    TapAt(-20, 0);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0].second, building->gameObject());
    EXPECT_EQ(taps[1].second, nullptr);
    EXPECT_NEAR(taps[1].first.x, -20, 1e-4f);
}

TEST_F(TapRoutingTest, SandboxUnitsAreCreatedAroundTheTapEachInItsOwnDirection) {
    std::vector<std::pair<Faction, Vec3>> created;
    SandboxBattlePanel::sandboxBonusType = SandboxBonusType::CREATE_UNIT;
    SandboxUnitsPanel::chosenFaction = Faction::ROBOT;
    SandboxUnitsPanel::chosenUnitType = UnitType::ANT_LOADER;
    SandboxUnitsPanel::numberOfUnitsCreatedOnTap = 3;
    // A builder is registered for the values 0 to 2 of the last path argument, so three created
    // units can take different prefabs.
    for (int m = 0; m < 3; ++m)
        RegisterBuilder(PrefabsAndTextures::Paths::UnitPrefab(Faction::ROBOT, UnitType::ANT_LOADER, m),
                        [](engine::GameObject* parent) {
                            auto* g = engine::GameObject::Create("unit", parent);
                            g->AddComponent<StillUnit>();
                            return g;
                        });
    // The units the sandbox tap made, where they stand.
    const auto collect = [&] {
        // The list is rebuilt from the battle state, so its size is the total so far and not what
        // the latest tap added.
        created.clear();
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(Faction::ROBOT))
            if (engine::GameObject* g = u.get())
                created.push_back({Faction::ROBOT, g->transform().localPosition()});
    };
    Enter(PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);
    TapAt(4, -6);
    collect();
    ASSERT_EQ(created.size(), 3u);
    for (const auto& [f, p] : created) {
        EXPECT_EQ(f, Faction::ROBOT);
        // The tap was at (4, -6), so this is the distance from it: the units stand on a circle of
        // radius 0.7.
        EXPECT_NEAR(std::hypot(p.x - 4, p.y + 6), 0.7f, 1e-4f);
    }
    EXPECT_NE(created[0].second, created[1].second);
    // Zero and negative counts must create nothing, so the total stays at the three from the first
    // tap.
    for (int n : {0, -2}) {
        SandboxUnitsPanel::numberOfUnitsCreatedOnTap = n;
        TapAt(0, 0);
        collect();
        EXPECT_EQ(created.size(), 3u) << n;
    }
    // Change sides and extra resources work by buttons: taps on the field do nothing.
    SandboxUnitsPanel::numberOfUnitsCreatedOnTap = 3;
    for (SandboxBonusType bonus : {SandboxBonusType::CHANGE_SIDES, SandboxBonusType::INCREASE_RESOURCE}) {
        SandboxBattlePanel::sandboxBonusType = bonus;
        TapAt(0, 0);
        collect();
        EXPECT_EQ(created.size(), 3u) << static_cast<int>(bonus);
    }
}

TEST_F(TapRoutingTest, SandboxDestroyKillsTheUnitFirstAndBlamesTheRightSide) {
    SandboxBattlePanel::sandboxBonusType = SandboxBonusType::DETROY_ITEM;
    TapTarget* building = Target(BattleData::listOfBuildings, {0, 0, 0}, Faction::ANT);
    TapTarget* unit = Target(BattleData::listOfRobots, {1.5f, 0, 0}, Faction::ROBOT);
    TapTarget* own = Target(BattleData::listOfAnts, {10, 0, 0}, Faction::ANT);
    TapTarget* hidden = Target(BattleData::listOfRobots, {-10, 0, 0});
    hidden->itemData->isCurrentlyVisibleByPlayer = false;
    Enter(PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);

    // The building is 1 away and the unit 0.5. TapTarget just counts its deaths, so both stay in
    // their lists.
    TapAt(1, 0);  // near both: the unit goes
    EXPECT_EQ(unit->died, 1);
    EXPECT_EQ(building->died, 0);
    // The victim is a robot, so the blame goes to the ants; the next tap kills an ant, which
    // cannot be blamed on its own side.
    EXPECT_EQ(unit->factionOfTheLastItemThatAttackedThisItem, Faction::ANT);
    TapAt(10, 0.5f);  // the player's own unit dies as if the bugs had done it
    EXPECT_EQ(own->died, 1);
    EXPECT_EQ(own->factionOfTheLastItemThatAttackedThisItem, Faction::BUG);
    // Unlike a power, the destroy bonus leaves an item under the fog alone.
    TapAt(-10, 0);
    EXPECT_EQ(hidden->died, 0);
}

TEST_F(TapRoutingTest, SandboxDestroyOnAnEmptySpotTakesTheFieldResourceAndRedrawsTheCell) {
    SandboxBattlePanel::sandboxBonusType = SandboxBonusType::DETROY_ITEM;
    // The field-resource manager with one energy cell; the land functions show what was redrawn.
    auto* field = GameObject::Create("FieldResources")->AddComponent<FieldResources>();
    field->fieldResourcesData = std::make_shared<FieldResourcesData>();
    FieldResourcesData& cells = *field->fieldResourcesData;
    cells.resourceTypeArray(60, 50) = ResourceType::ENERGY;
    cells.resourceValue(60, 50) = 7;
    BattleData::fieldResources = field;
    BattleData::landFunctionArray = engine::Grid2D<int>(112, 112, 2);
    // A marker value, so that the redraw can be seen when the cell turns to 0.
    BattleData::landFunctionArray(60, 50) = 5;
    GameObject* misc = Holder(&NamesHolder::battleScreenMiscHolder, "Misc");
    // The pickable is built from a template, so these must be registered before the first tap.
    scene::RegisterFieldResourceTemplates();
    // A reference to the live list, so later size checks see what the taps add.
    const auto& energyPickables =
        BattleData::arrayOfListsOfManuallyPickableResources[static_cast<std::size_t>(ResourceType::ENERGY)];
    Enter(PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);

    // 4.5 + 56 = 60.5 gives column 60 and -5.5 + 56 = 50.5 gives row 50, the cell filled above.
    TapAt(4.5f, -5.5f);  // column 60, row 50
    ASSERT_EQ(energyPickables.size(), 1u);
    auto* made = energyPickables[0]->GetComponent<ManuallyPickableResource>();
    ASSERT_NE(made, nullptr);
    // The amount held by the cell becomes the health of the pickable.
    EXPECT_EQ(made->itemData->currentHealth, 7);
    EXPECT_TRUE(made->showFlyingFromTargetAnimation);
    EXPECT_EQ(made->transform().parent(), &misc->transform());
    // Made at the cell's centre, it has just begun its hop.
    EXPECT_NEAR(made->itemData->GetCurrentLocalPosVector3().x, 4.5f, 0.5f);
    EXPECT_NEAR(made->itemData->GetCurrentLocalPosVector3().y, -5.5f, 0.5f);
    // The cell must be emptied along with making the pickable, or the same resource could be taken
    // again.
    EXPECT_EQ(cells.resourceTypeArray(60, 50), ResourceType::NULL_);
    EXPECT_EQ(cells.resourceValue(60, 50), 0);
    EXPECT_EQ(BattleData::landFunctionArray(60, 50), 0);
    // An empty cell gives no pickable, but it is still redrawn.
    BattleData::landFunctionArray(70, 70) = 3;
    // 14.5 + 56 = 70.5, so this is column 70, row 70, which holds no resource.
    TapAt(14.5f, 14.5f);
    EXPECT_EQ(energyPickables.size(), 1u);
    EXPECT_EQ(BattleData::landFunctionArray(70, 70), 0);

    // A failure inside is logged and the battle goes on.
    cells.resourceTypeArray(56, 56) = ResourceType::ORE;
    cells.resourceValue(56, 56) = 3;
    // Replaces the ore template with one that throws while the pickable is being made; the
    // exception must not leave the tap handling.
    engine::Templates::Register(
        PrefabsAndTextures::Paths::PickableResourcePrefab(ResourceType::ORE),
        [](GameObject*) -> GameObject* { throw std::runtime_error("template broken"); });
    engine::Log::Capture log;
    TapAt(0.5f, 0.5f);
    EXPECT_TRUE(log.ContainsSubstring("ERROR!"));
    EXPECT_TRUE(log.ContainsSubstring("template broken"));
    // The templates are taken out again, so that the throwing one cannot reach a later test.
    for (ResourceType t : {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM,
                           ResourceType::UNIT_PROMOTION, ResourceType::UNIT_SPEED, ResourceType::UNIT_DOUBLE})
        engine::Templates::Unregister(PrefabsAndTextures::Paths::PickableResourcePrefab(t));
    engine::Templates::Unregister(PrefabsAndTextures::Paths::plantPrefab);
}

// --- input states ----------------------------------------------------------------------------------

TEST_F(TapRoutingTest, EachStateChangeTidiesUpWhatTheOtherStatesHadOpen) {
    GameObject* cancel = Holder(&NamesHolder::cancelPowerOrSandboxBonusButton, "Cancel");
    GameObject* buildingPanel = Holder(&NamesHolder::battleScreenBuildingUIPanel, "BuildingPanel");
    GameObject* unitPanel = Holder(&NamesHolder::battleScreenUnitContolPanel, "UnitPanel");
    std::string calls;
    RecordingPowersHolder::Install()->onDeselect = [&] { calls += "power "; };
    // The sandbox row with its resources panel open: turning the sandbox panels off closes it.
    GameObject* sandboxRow = Holder(&NamesHolder::SandboxBattlePanel, "SandboxRow");
    auto* row = sandboxRow->AddComponent<SandboxBattlePanel>();
    GameObject* resourcesPanel = GameObject::Create("SandboxResources", sandboxRow);
    row->sandboxResourcesPanel = resourcesPanel;
    TapTarget* unit = Target(BattleData::listOfAnts, {0, 0, 0}, Faction::ANT);

    using S = PlayerInputState;
    // A transition and what must be seen after it. The sandbox, unit, button and panel fields
    // describe the final state, while calls holds the notes left by the powers panel.
    struct Case {
        S from, to;
        std::string calls;
        bool sandboxPanelsTurnedOff, unitReleased, cancelShown, buildingPanelShown, messageHidden;
    };
    // Entering the power state keeps the power, entering the sandbox state keeps its panels, and
    // entering manual control keeps the unit but hides the cancel button. Going to NORMAL closes
    // all of these, shows the building panel and removes the message. The last row changes to the
    // state already active, and everything stays as it was set up.
    for (const Case& c : {
             Case{S::MANUALLY_CONTROLLING_UNIT, S::NORMAL, "power ", true, true, false, true, true},
             Case{S::NORMAL, S::MANUALLY_CONTROLLING_UNIT, "power ", true, false, false, false, false},
             Case{S::NORMAL, S::WAITING_TO_EXECUTE_SELECTED_POWER, "", true, true, true, false, false},
             Case{S::NORMAL, S::WAITING_TO_APPLY_SANDBOX_BONUS, "power ", false, true, true, false, false},
             Case{S::WAITING_TO_APPLY_SANDBOX_BONUS, S::WAITING_TO_APPLY_SANDBOX_BONUS, "", false, false,
                  true, false, false},
         }) {
        // Written directly because a call to ChageInputStateToThis would run the clean-up under
        // test before the case begins.
        BattleData::playerInputState = c.from;  // the starting point, set up by hand
        BattleData::unitThatIsCurrentlyUnderManualControl = unit->gameObject();
        BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = unit->gameObject();
        // The panels start opposite to what a clean-up would leave: cancel and unit panel open,
        // building panel closed. A change that does nothing therefore shows.
        cancel->SetActive(true);
        unitPanel->SetActive(true);
        buildingPanel->SetActive(false);
        // A message armed without a timer: only the way back to NORMAL takes it away.
        Messages::Instance()->currentMessageState = MessageState::MessageIsShowing;
        resourcesPanel->SetActive(true);
        // Earlier cases append to the same string, so it is emptied right before the change.
        calls.clear();
        InputStatesChanger::ChageInputStateToThis(c.to);
        const std::string label = std::to_string(int(c.from)) + "->" + std::to_string(int(c.to));
        EXPECT_EQ(BattleData::playerInputState, c.to) << label;
        EXPECT_EQ(calls, c.calls) << label;
        EXPECT_EQ(!resourcesPanel->activeSelf(), c.sandboxPanelsTurnedOff) << label;
        EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get() == nullptr, c.unitReleased)
            << label;
        // The tap selection must go together with the controlled unit, so one expected value
        // serves both, and the unit panel below follows it too.
        EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get() == nullptr, c.unitReleased)
            << label;
        EXPECT_EQ(unitPanel->activeSelf(), !c.unitReleased) << label;
        EXPECT_EQ(cancel->activeSelf(), c.cancelShown) << label;
        EXPECT_EQ(buildingPanel->activeSelf(), c.buildingPanelShown) << label;
        EXPECT_EQ(Messages::Instance()->currentMessageState == MessageState::NoMessagesAreShowing,
                  c.messageHidden)
            << label;
    }
    // The released unit is not told: it keeps going.
    EXPECT_EQ(unit->deselected, 0);
    // The health handler must not have run either, although five transitions dropped or kept this
    // unit.
    EXPECT_EQ(unit->died, 0);
}

TEST_F(TapRoutingTest, TheCancelButtonGoesBackToNormalAndHidesItself) {
    GameObject* cancel = Holder(&NamesHolder::cancelPowerOrSandboxBonusButton, "Cancel");
    RecordingPowersHolder* powers = RecordingPowersHolder::Install();
    Enter(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    cancel->SetActive(true);
    cancel->AddComponent<ButtonThatCancelsPowerOrSandboxBonus>()->ClickButton();
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(cancel->activeSelf());
    // Entering the power state does not deselect, so the single call comes from the button's
    // return to NORMAL.
    EXPECT_EQ(powers->deselected, 1);
}
