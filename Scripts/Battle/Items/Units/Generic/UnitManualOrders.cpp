// The player's side of a unit: selection by tap, manual control, and the orders a tap gives.
#include <memory>

#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/UI/ClickWaypoint.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "NamesHolder.h"

namespace {
// Gives null both for a reference whose object is gone and for an object that carries no Item.
Item* ItemOf(const Item::ObjectRef& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Item>() : nullptr;
}

// A missing item or record counts as not visible, so a tap cannot turn it into an attack target.
bool VisibleToPlayer(const Item::ObjectRef& ref) {
    Item* item = ItemOf(ref);
    return item && item->itemData && item->itemData->isCurrentlyVisibleByPlayer;
}

// Does nothing for an empty marker, which happens when the waypoint template could not be
// instantiated; the order itself still goes ahead.
void ColourMarker(const Item::ObjectRef& marker, engine::Color color) {
    if (engine::GameObject* g = marker.get())
        if (auto* w = g->GetComponent<ClickWaypoint>()) w->ShowWaypoint(color);
}

// The followers that still exist and are units, in list order (a copy: an order may kill one).
std::vector<Unit*> LiveFollowers(const std::vector<Item::ObjectRef>& list) {
    std::vector<Unit*> out;
    for (const auto& f : list)
        if (engine::GameObject* g = f.get())
            if (Unit* u = g->GetComponent<Unit>()) out.push_back(u);
    return out;
}

// Red marks an attack and white a plain move; a return to base takes its colour from the faction
// instead.
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

// --- selection -----------------------------------------------------------------------------------

void Unit::SelectItemAfterTap() {
    Item::SelectItemAfterTap();
    // Units of other factions are selected like any item but never come under manual control.
    if (unitData && unitData->faction == BattleData::humanPlayerFaction) SelectUnitAndShowUnitControlPanel();
}

void Unit::SelectUnitAndShowUnitControlPanel() {
    // Each period of control starts without followers, so a group gathered earlier does not obey
    // the new orders.
    listOfUnitsThatFollowThisUnitThatIsUnderManualControl.clear();
    BattleData::unitThatIsCurrentlyUnderManualControl = gameObject();
    // The panel object is switched on before ShowPanel fills it; if either lookup finds nothing,
    // that step is skipped and control still begins.
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel))
        panel->SetActive(true);
    if (UnitControlPanel* panel = UnitControlPanel::ScenePanel()) panel->ShowPanel();
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::MANUALLY_CONTROLLING_UNIT);
}

void Unit::DeselectItem() {
    Item::DeselectItem();
    // Only the steered unit ends the control: an enemy's selection timing out must not undo an armed
    // power or the control of another unit.
    if (BattleData::unitThatIsCurrentlyUnderManualControl.get() == gameObject())
        DeselectUnitAndHideUnitControlPanel();
}

// Resets the shared control state whichever unit it is called on, and forces the input back to
// NORMAL. That is why DeselectItem first checks that this unit is the steered one. The follower
// list is left alone until the unit is next selected for control.
void Unit::DeselectUnitAndHideUnitControlPanel() {
    BattleData::unitThatIsCurrentlyUnderManualControl = nullptr;
    BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = nullptr;
    if (engine::GameObject* panel = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel))
        panel->SetActive(false);
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::NORMAL);
}

void Unit::ShowNameAndHealthPanelAfterClickOnTheItem() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetUnitNameAndHealthPanelPrefab() : nullptr;
    if (!t) return;
    engine::GameObject* panel =
        engine::Templates::Instantiate(t, NamesHolder::Get(&NamesHolder::battleScreenItemsSignsHolder));
    if (!panel) return;
    panel->transform().SetLocalPosition({0, 0, -8.48f});
    panel->transform().SetLocalScale({1, 1, 1});
    // Runs after the new panel exists but before nameAndHealthInfoPanel is overwritten, so it
    // deals with the previous panel and not the new one. If no new panel could be made, the old
    // one stays up.
    HideNameAndHealthPanel();
    nameAndHealthInfoPanel = panel;
    ItemNameAndHealthPanel::ShowFor(panel, gameObject());
}

// --- a tap while steered -------------------------------------------------------------------------

void Unit::ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(engine::Vec3 tap) {
    // Finds out what was tapped and passes one order to the whole group. The tests run in order of
    // priority: a building to attack, an own base, an enemy unit, and finally the bare point. The
    // first match returns, so a tap near both a base and an enemy unit sends the group to the
    // base.
    if (!unitData) return;
    ObjectRef marker;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        if (const engine::Template* t =
                catalogue->GetThisPrefab(PrefabsAndTextures::Paths::clickWaypointPrefab))
            if (engine::GameObject* g = engine::Templates::Instantiate(
                    t, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))) {
                // The marker is placed before the target is known; the Send method that is chosen
                // gives it its colour.
                g->transform().SetLocalPosition({tap.x, tap.y, -15});
                marker = g;
            }
    const Faction faction = unitData->faction;
    const bool fighter = unitData->unitPurpose == UnitPurpose::ATTACK_AND_DEFENCE;

    const ObjectRef building =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
            BattleData::GetListOfBuildingsOfThisFaction(faction, false), tap, manualTapRadiusForBuildings);
    // Only a fighter attacks, and only what the player can see. Otherwise the tap falls through to
    // the later tests, so tapping a hidden building acts as if it were not there.
    if (building.get() && fighter && VisibleToPlayer(building)) {
        SendGroupToAttackThisEnemyBuilding(building, marker);
        return;
    }
    const ObjectRef base =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
            BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, faction), tap,
            manualTapRadiusForBuildings);
    // Open to fighters and other units alike, unlike the two attack cases.
    if (base.get()) {
        SendGroupBackToThisBase(base, marker);
        return;
    }
    const ObjectRef enemy =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
            BattleData::GetListOfEnemyUnits(faction), tap, manualTapRadiusForUnits);
    if (fighter && enemy.get() && VisibleToPlayer(enemy)) {
        SendGroupToAttackThisEnemyUnit(enemy, marker);
        return;
    }
    // Reached when nothing else matched, including when a unit that is no fighter taps an enemy.
    SendGroupToThisPoint(tap, marker);
}

void Unit::SendGroupToAttackThisEnemyBuilding(ObjectRef building, ObjectRef marker) {
    GoToThisEnemyBuildingAfterClickToAttackIt(building);
    ColourMarker(marker, kRed);
    // The followers are collected after the steered unit has received its order, so one that
    // disappeared because of it is already left out.
    for (Unit* f : LiveFollowers(listOfUnitsThatFollowThisUnitThatIsUnderManualControl))
        f->GoToThisEnemyBuildingAfterClickToAttackIt(building);
}

// Reads the faction from unitData without a check; the tap handler has already returned if there
// is no record.
void Unit::SendGroupBackToThisBase(ObjectRef base, ObjectRef marker) {
    ReturnToThisHomeBuildingAfterClick(base);
    ColourMarker(marker, ColorStaticData::GetBuildingDamageColor(unitData->faction));
    for (Unit* f : LiveFollowers(listOfUnitsThatFollowThisUnitThatIsUnderManualControl))
        f->ReturnToThisHomeBuildingAfterClick(base);
}

void Unit::SendGroupToAttackThisEnemyUnit(ObjectRef enemy, ObjectRef marker) {
    AttackThisUnitAfterClick(enemy);
    ColourMarker(marker, kRed);
    for (Unit* f : LiveFollowers(listOfUnitsThatFollowThisUnitThatIsUnderManualControl))
        f->AttackThisUnitAfterClick(enemy);
}

void Unit::SendGroupToThisPoint(engine::Vec3 point, ObjectRef marker) {
    GoToThisWaypointAfterClick(point);
    ColourMarker(marker, kWhite);
    // The group spreads a tile around the point.
    for (Unit* f : LiveFollowers(listOfUnitsThatFollowThisUnitThatIsUnderManualControl)) {
        // Each follower draws its own direction, so they do not all head for one spot: with the
        // point (10, 4) and the direction (0, 1) a follower goes to (10, 5). The steered unit
        // keeps the exact point.
        const engine::Vec2 d = GetNormalizedRandomVector2();
        f->GoToThisWaypointAfterClick({point.x + d.x, point.y + d.y, point.z});
    }
}

// --- the four orders -----------------------------------------------------------------------------

void Unit::GoToThisWaypointAfterClick(engine::Vec3 position) {
    if (!unitData) return;
    // Both targets are cleared so that the unit does not carry an old attack into the move.
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    unitData->resourceStoredCurrently = 0;  // a carried load is dropped
    SetUnitStateToThis(UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED, "GoToThisWaypointAfterClick");
    // The null target marks a move to a fixed point; the two attack orders and the return pass the
    // object they head for.
    SetNewMovementInstructios(
        std::make_shared<MovementInstructions>(position, nullptr, manualOrderStopAtPoint),
        "GoToThisWaypointAfterClick");
}

// The old targets are dropped before the new one is checked. If the tapped unit has gone, this
// unit is left without a target, while its state and movement instructions stay as they were.
void Unit::AttackThisUnitAfterClick(ObjectRef targetUnit) {
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    engine::GameObject* g = targetUnit.get();
    if (!g || !g->GetComponent<Unit>()) return;
    targetEnemyUnit = targetUnit;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_UNIT, "AttackThisUnitAfterClick");
    // Carries the enemy's position at the moment of the order together with a reference to the
    // enemy itself, and the stopping distance for units.
    SetNewMovementInstructios(std::make_shared<MovementInstructions>(g->transform().localPosition(),
                                                                     targetUnit, manualOrderStopAtEnemyUnit),
                              "AttackThisUnitAfterClick");
}

void Unit::GoToThisEnemyBuildingAfterClickToAttackIt(ObjectRef targetBuilding) {
    engine::GameObject* g = targetBuilding.get();
    if (targetEnemyBuilding.get() || !g) return;
    targetEnemyUnit = nullptr;
    if (!g->GetComponent<Building>()) return;
    // Stored only once the object has proved to be a Building, so other kinds of object never
    // become the building target.
    targetEnemyBuilding = targetBuilding;
    SetUnitStateToThis(UnitState::MOVING_TO_TARGET_ENEMY_BUILDING,
                       "GoToThisEnemyBuildingAfterClickToAttackIt");
    SetNewMovementInstructios(
        std::make_shared<MovementInstructions>(g->transform().localPosition(), targetBuilding,
                                               manualOrderStopAtEnemyBuilding),
        "GoToThisEnemyBuildingAfterClickToAttackIt");
}

// The tapped base becomes the unit's new home, even if another building produced it. Unlike the
// waypoint order, this one leaves a carried load untouched.
void Unit::ReturnToThisHomeBuildingAfterClick(ObjectRef homeBuilding) {
    targetEnemyUnit = nullptr;
    targetEnemyBuilding = nullptr;
    engine::GameObject* g = homeBuilding.get();
    homeBase = homeBuilding;
    SetUnitStateToThis(UnitState::STARTING, "ReturnToThisHomeBuildingAfterClick");
    // With the base gone the unit still goes to STARTING, but it gets no new movement instructions
    // from here.
    if (g)
        SetNewMovementInstructios(std::make_shared<MovementInstructions>(
                                      g->transform().localPosition(), homeBuilding, manualOrderStopAtOwnBase),
                                  "ReturnToThisHomeBuildingAfterClick");
}
