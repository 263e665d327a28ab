/*
 * Turns touches, the mouse wheel and calls from other controls into map moves, zooms and taps on
 * the field. The map's offset is the position of a shift holder object and the zoom lives in
 * BattleData; together they convert a world point to a field point as (world - offset) / zoom.
 * PointerDown1 records where a press began, Update moves the map while it lasts, and PointerUp1
 * treats the release as a tap only if the map was not moved or pinched meanwhile. A tap goes to
 * the handler for the current player input state. While the map glides to a target, panning, wheel
 * and key zoom are ignored.
 */
#include "Battle/BattleInputAndMapMovementAndZoom.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Item.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Powers/PowersHolder.h"
#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "HelperMethods.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {
GameObject* ShiftHolder() {
    return NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift);
}

bool IsShown(engine::Ref<GameObject> NamesHolder::*field) {
    GameObject* g = NamesHolder::Get(field);
    return g && g->activeInHierarchy();
}

// Needs at least two touches; both callers check the count first. The result is in screen pixels,
// which is enough because only the ratio of two such distances is used.
float ScreenDistanceBetweenTheFirstTwoTouches() {
    const Vec2 a = Input::GetTouch(0).position, b = Input::GetTouch(1).position;
    return (a - b).Magnitude();
}

// The largest |world x| (or y) of the shift holder that still keeps the field's edge at the centre.
float PanBound(int cells) {
    // Half the field's size at the current zoom. With tiles of 1 unit, 20 cells and a zoom of 2 it
    // is 1 * 20 * 0.5 * 2 = 20. Since it depends on the zoom, it has to be computed after a zoom
    // change, not before.
    return BattleData::sizeOfOneTileInGameUnits * cells * 0.5f * BattleData::Zoom();
}

// Limits the size and keeps the side: with a bound of 5, -7 becomes -5 and 3 stays 3.
float ClampKeepingSign(float v, float bound) {
    return std::fabs(v) > bound ? std::copysign(bound, v) : v;
}

// Climbs the parents starting from the object itself, so the shift holder also counts as being on
// the field.
bool IsOnTheField(GameObject* g, GameObject* shift) {
    for (const engine::Transform* t = &g->transform(); t; t = t->parent())
        if (t == &shift->transform()) return true;
    return false;
}

void PlayDestroyTapSound() {
    SoundAndMusic* sound = SoundAndMusic::Instance();
    if (sound && sound->TapInSandboxDestroMode) sound->TapInSandboxDestroMode->PlayAttachedSound(1, 1);
}
}  // namespace

// --- per frame -----------------------------------------------------------------------------------

void BattleInputAndMapMovementAndZoom::Update() {
    // A pinch lasts until fewer than two touches remain. The frame that detects it only stores the
    // starting distance and zoom; the zoom itself changes from the next frame on.
    if (isPinching) {
        if (Input::touchCount() < 2) {
            isPinching = false;
        } else {
            mapHasMovedOrPinchedSincePointerDown = true;
            PinchStep();
        }
    } else if (Input::touchCount() >= 2 && !TutorialIsPending()) {
        // The pan ends here, and the finger left over after a pinch does not take it up again:
        // only PointerDown1 sets this flag.
        isPanning = false;
        isPinching = true;
        startPinchDistanceInScreenPoints = ScreenDistanceBetweenTheFirstTwoTouches();
        zoomWhenStartPanning = BattleData::Zoom();
    } else {
        WheelStep();
    }

    // A glide takes precedence over a pan, as both write the shift holder's position. It also
    // marks the press as moved, so a release during the glide is not a tap.
    if (isMovingToTarget) {
        mapHasMovedOrPinchedSincePointerDown = true;
        GlideStep();
    } else if (isPanning) {
        PanningStep();
    }
}

bool BattleInputAndMapMovementAndZoom::TutorialIsPending() {
    const GameDataValues* values = GameData::LoadedValues();
    return values && values->tutorialWasNotShownBefore;
}

void BattleInputAndMapMovementAndZoom::PinchStep() {
    // Two touches at the same point leave nothing to divide by, so that pinch changes nothing
    // until it is started anew.
    if (startPinchDistanceInScreenPoints == 0) return;
    // Always measured from the start of the pinch, so rounding does not pile up over frames:
    // fingers going from 200 to 300 pixels apart at a starting zoom of 1.2 ask for 300 / 200 * 1.2
    // = 1.8.
    BattleData::SetZoom(ScreenDistanceBetweenTheFirstTwoTouches() / startPinchDistanceInScreenPoints *
                        zoomWhenStartPanning);
}

void BattleInputAndMapMovementAndZoom::PanningStep() {
    GameObject* shift = ShiftHolder();
    if (!shift) return;
    const Vec3 now = Input::mousePosition();
    currentInputInWorldPixels = now;
    // The offset is taken from the start of the press, not from the last frame. A pointer dragged
    // past the limit therefore has to come back by the excess before the map moves again.
    const Vec3 d = (now - startinInputInPixels) * ScreenParameters::numberOfWorldPointsInOnePixel();
    // A small tremor of the finger still counts as a tap. Once the limit is passed the flag stays
    // set for this press, even if the pointer returns to where it began.
    if (d.Magnitude() > maxDragOfATapInWorldPoints) mapHasMovedOrPinchedSincePointerDown = true;
    shift->transform().SetPosition(
        {ClampKeepingSign(startingMapPosition.x + d.x, PanBound(BattleData::numberOfColumns)),
         ClampKeepingSign(startingMapPosition.y + d.y, PanBound(BattleData::numberOfRows)),
         startingMapPosition.z + d.z});
}

// Desktop: each wheel step zooms by a fixed factor and keeps the field point under the pointer where
// it is. The pan bounds hold here too, so zooming out at the edge never shows beyond the field.
void BattleInputAndMapMovementAndZoom::WheelStep() {
    const float steps = Input::mouseScrollDelta().y;
    if (steps == 0 || isMovingToTarget || TutorialIsPending()) return;
    GameObject* shift = ShiftHolder();
    engine::Camera* cam = engine::Camera::main();
    if (!shift || !cam) return;
    // Only when the pointer is over the field or a tap area lying on it (a crate), not over a panel
    // or button above it.
    const Vec3 pointer = Input::mousePosition();
    const Vec3 w = cam->ScreenToWorldPoint(pointer);
    engine::Collider2D* front = engine::Collider2D::FrontMostAt(w.xy());
    if (!front || !IsOnTheField(front->gameObject(), shift)) return;

    const float oldZoom = BattleData::Zoom();
    const Vec3 s = shift->transform().position();
    // The field point under the pointer at the old zoom; it has to be worked out before SetZoom.
    // With the holder at x 2, the pointer at x 6 and a zoom of 1 it is 4.
    const Vec2 fieldPoint{(w.x - s.x) / oldZoom, (w.y - s.y) / oldZoom};
    // The power makes several steps in one frame equal to the same steps one by one, and negative
    // steps zoom out.
    BattleData::SetZoom(oldZoom * std::pow(zoomFactorForOneWheelStep, steps));
    // Read back instead of reusing the requested value, so the position below fits the zoom
    // actually in force.
    const float z = BattleData::Zoom();
    // Solves the conversion for the holder. Continuing the example, a zoom of 1.5 gives 6 - 4 *
    // 1.5 = 0, which keeps field point 4 at world x 6. At the edge the bound wins over keeping the
    // point still.
    const Vec3 moved{ClampKeepingSign(w.x - fieldPoint.x * z, PanBound(BattleData::numberOfColumns)),
                     ClampKeepingSign(w.y - fieldPoint.y * z, PanBound(BattleData::numberOfRows)), s.z};
    shift->transform().SetPosition(moved);
    // A wheel step in the middle of a press keeps its release from being taken as a tap.
    mapHasMovedOrPinchedSincePointerDown = true;
    // A drag in progress goes on from here instead of jumping back to where it started.
    if (isPanning) {
        startingMapPosition = moved;
        startinInputInPixels = pointer;
    }
}

// --- pointer -------------------------------------------------------------------------------------

void BattleInputAndMapMovementAndZoom::PointerDown1() {
    // Cleared for each new press, before the glide test, so the mark left by an earlier drag
    // cannot swallow the next tap.
    mapHasMovedOrPinchedSincePointerDown = false;
    if (isMovingToTarget) return;
    // The map position and the pointer position are a pair: PanningStep adds the pointer's travel
    // since the second to the first, so whatever changes one during a pan must refresh the other.
    if (GameObject* shift = ShiftHolder()) startingMapPosition = shift->transform().position();
    startinInputInPixels = Input::mousePosition();
    isPanning = true;
}

void BattleInputAndMapMovementAndZoom::PointerUp1() {
    isPanning = false;
    // The pan is ended above in either case; only a press that left the map alone goes on as a
    // tap, at the point of release.
    if (mapHasMovedOrPinchedSincePointerDown) return;
    Vec3 local;
    if (TryToConvertScreenPixelToLocalFieldPoint(Input::mousePosition(), local)) ProcessPointerUp(local);
}

// Fails only without a main camera, and then leaves localPoint untouched. With the holder at (3,
// -2) and a zoom of 2, world point (7, 4) becomes ((7 - 3) / 2, (4 + 2) / 2) = (2, 3). Without a
// holder the offset counts as zero.
bool BattleInputAndMapMovementAndZoom::TryToConvertScreenPixelToLocalFieldPoint(Vec3 pixels,
                                                                                Vec3& localPoint) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const Vec3 w = cam->ScreenToWorldPoint(pixels);
    GameObject* shift = ShiftHolder();
    const Vec3 s = shift ? shift->transform().position() : Vec3{};
    const float z = BattleData::Zoom();
    localPoint = {(w.x - s.x) / z, (w.y - s.y) / z, (w.z - s.z) / z};
    return true;
}

Vec3 BattleInputAndMapMovementAndZoom::GetFieldPointAtTheViewCentre() {
    GameObject* shift = ShiftHolder();
    return shift ? -shift->transform().localPosition() : Vec3{};
}

void BattleInputAndMapMovementAndZoom::PanMapByThisManyWorldPoints(Vec2 distance) {
    GameObject* shift = ShiftHolder();
    // During a glide the glide alone decides the position.
    if (!shift || isMovingToTarget) return;
    const Vec3 s = shift->transform().position();
    const Vec3 moved{ClampKeepingSign(s.x + distance.x, PanBound(BattleData::numberOfColumns)),
                     ClampKeepingSign(s.y + distance.y, PanBound(BattleData::numberOfRows)), s.z};
    shift->transform().SetPosition(moved);
    // A finger drag in progress goes on from here.
    if (isPanning) {
        startingMapPosition = moved;
        startinInputInPixels = Input::mousePosition();
    }
}

void BattleInputAndMapMovementAndZoom::ZoomAroundTheViewCentre(float factor) {
    // A factor of zero would ask for a zoom that the tap conversion could not divide by.
    if (isMovingToTarget || factor <= 0) return;
    BattleData::SetZoom(BattleData::Zoom() * factor);
    PanMapByThisManyWorldPoints({0, 0});  // the tighter limits of a smaller zoom
}

// --- camera glide --------------------------------------------------------------------------------

void BattleInputAndMapMovementAndZoom::StartMovingCameraToThisTargetObject(GameObject* target) {
    // A request made during a glide is dropped, so the first target wins until the glide ends.
    if (isMovingToTarget || !target) return;
    targetObject = target;
    targetObjectTransform = &target->transform();
    moveSpeed = 0;
    moveTimer = 0;
    isMovingToTarget = true;
    // Points from the target to the world origin, which the glide treats as the view's centre. It
    // stays fixed for the whole glide and serves to notice when the target has passed the centre.
    initialVectorFromTargetToView = -target->transform().position();
}

void BattleInputAndMapMovementAndZoom::StopGlide() {
    isMovingToTarget = false;
    moveSpeed = 0;
    moveTimer = 0;
}

void BattleInputAndMapMovementAndZoom::GlideStep() {
    mapHasMovedOrPinchedSincePointerDown = true;
    const float dt = engine::Time::deltaTime;
    // Returning before the timer is advanced means a pause does not use up the time allowed for
    // the glide.
    if (IsShown(&NamesHolder::battleScreenPausePanel) || IsShown(&NamesHolder::battleScreenQuitGamePanel) ||
        dt <= 0 || BattleData::timeScale < 1)
        return;
    // A target that is gone ends the glide before its transform is read.
    if (!targetObject.get()) {
        StopGlide();
        return;
    }
    moveTimer += dt;
    const Vec3 v = -targetObjectTransform->position();
    const Vec3& a = initialVectorFromTargetToView;
    // The dot product turns negative once the target has crossed the centre. A target starting at
    // (10, 0) gives a = (-10, 0); when it has reached (-0.2, 0), v is (0.2, 0) and the product is
    // -2. The timer ends glides that never get there.
    if (v.x * a.x + v.y * a.y + v.z * a.z < 0 || moveTimer > maxGlideSeconds)
        StopGlide();  // still moves below
    Vec3 direction = v.Normalized();
    // Depth is dropped and the rest normalised again, so a target's z neither moves the map in
    // depth nor slows it down.
    direction.z = 0;
    direction = direction.Normalized();
    // Speeds up from zero to the maximum. After StopGlide it starts from zero again, so the final
    // step is a short one.
    moveSpeed = std::clamp(moveSpeed + moveAcceleration * dt, 0.f, moveMaxSpeed);
    const float timeScale = engine::Time::GetTimeScale();
    GameObject* shift = ShiftHolder();
    if (!shift || timeScale <= 0) return;
    // Dividing by the time scale turns game time back into real time, so the glide looks the same
    // at each battle speed: 0.06 s at scale 3 counts as 0.02 s.
    shift->transform().SetPosition(shift->transform().position() +
                                   direction * (moveSpeed * (dt / timeScale)));
}

// --- taps ----------------------------------------------------------------------------------------

GameObject* BattleInputAndMapMovementAndZoom::GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(
    Vec3 inputInLocalPoints, WhatItemMoreLikelyToselect whatItemMoreLikelyToselect) {
    GameObject* building =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
            BattleData::listOfBuildings, inputInLocalPoints, 2.f)
            .get();
    GameObject* unit = HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
                           BattleData::GetListOfUnitsOfAllFactions(), inputInLocalPoints, 0.9f)
                           .get();
    GameObject* resource =
        HelperMethods::GetItemFromThisListThatIsClosestToThisCoordinateAndIsWithinThisRadius(
            BattleData::GetListOfAllResources(), inputInLocalPoints, 0.9f)
            .get();
    auto first = [](GameObject* a, GameObject* b, GameObject* c) { return a ? a : b ? b : c; };
    switch (whatItemMoreLikelyToselect) {
        case WhatItemMoreLikelyToselect::BUILDING:
            return first(building, unit, resource);
        // Buildings come last here and below, because their radius of 2 would otherwise hide the
        // units and resources standing next to them.
        case WhatItemMoreLikelyToselect::UNIT:
            return first(unit, resource, building);
        case WhatItemMoreLikelyToselect::RESOURCE:
            return first(resource, unit, building);
    }
    return nullptr;
}

// Does not check that the cell lies on the field; whoever indexes an array with the result has to
// do so.
void BattleInputAndMapMovementAndZoom::CalculateColumnAndRowFromInputPoint(Vec3 inputInLocalWorldPoints,
                                                                           int& column, int& row) {
    column = FieldGeometry::CellOfTapCoordinate(inputInLocalWorldPoints.x);
    row = FieldGeometry::CellOfTapCoordinate(inputInLocalWorldPoints.y);
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUp(Vec3 inputInLocalWorldPoints) {
    switch (BattleData::playerInputState) {
        case PlayerInputState::NORMAL:
            ProcessPointerUpInNormalState(inputInLocalWorldPoints);
            break;
        case PlayerInputState::MANUALLY_CONTROLLING_UNIT:
            ProcessPointerUpWhenManuallyControllingUnit(inputInLocalWorldPoints);
            break;
        case PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER:
            ProcessPointerUpWhenUsingPower(inputInLocalWorldPoints);
            break;
        case PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS:
            ProcessPointUpWhenInSandboxMode(inputInLocalWorldPoints);
            break;
        // In the remaining states a tap on the field does nothing.
        default:
            break;
    }
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUpInNormalState(Vec3 inputInLocalWorldPoints) {
    GameObject* tapped = GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(
        inputInLocalWorldPoints, WhatItemMoreLikelyToselect::BUILDING);
    // A tap on empty ground leaves the current selection as it is.
    if (!tapped) return;
    Item* item = tapped->GetComponent<Item>();
    if (!item) {
        engine::Log::Write("ERROR! tapped object " + tapped->name() + " has no item behaviour");
        return;
    }
    // Nothing happens for an item the player cannot see, so a tap does not give its presence away.
    if (!item->itemData || !item->itemData->isCurrentlyVisibleByPlayer) return;
    // A second tap on the selected item deselects it. This has to be tested before the general
    // deselection below, or the item would be selected again at once.
    if (BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get() == tapped) {
        item->DeselectItem();
        return;
    }
    TryToDeselectItemThatIsCurrentlySelectedIfAny();
    item->SelectItemAfterTap();
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUpWhenManuallyControllingUnit(
    Vec3 inputInLocalWorldPoints) {
    GameObject* g = BattleData::unitThatIsCurrentlyUnderManualControl.get();
    Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
    if (!unit) return;
    const Vec3 p = g->transform().localPosition();
    const float dx = inputInLocalWorldPoints.x - p.x, dy = inputInLocalWorldPoints.y - p.y;
    // A tap on or close to the controlled unit ends the control; farther away it is an order. An
    // offset of (0.9, 0.9) is about 1.27 away and deselects, (1, 1) is about 1.41 and is passed to
    // the unit. Both points are in field coordinates, so the zoom does not matter.
    if (std::sqrt(dx * dx + dy * dy) < 1.4f) {
        unit->DeselectItem();
        return;
    }
    unit->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(inputInLocalWorldPoints);
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUpWhenUsingPower(Vec3 inputInLocalWorldPoints) {
    // May be null when the power is aimed at bare ground; the point is passed along with it either
    // way.
    GameObject* item = GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(
        inputInLocalWorldPoints, WhatItemMoreLikelyToselect::BUILDING);
    if (PowersHolder* powers = PowersHolder::OnPowersPanel())
        powers->ClickHereWhenPowerIsSelected(inputInLocalWorldPoints, item);
}

void BattleInputAndMapMovementAndZoom::ProcessPointUpWhenInSandboxMode(Vec3 inputInLocalWorldPoints) {
    const SandboxBonusType bonus = SandboxBattlePanel::sandboxBonusType;
    if (bonus == SandboxBonusType::DETROY_ITEM)
        ProcessPointerUpInDestroyItemStateInSandboxMode(inputInLocalWorldPoints);
    else if (bonus == SandboxBonusType::CREATE_UNIT)
        ProcessPointerUpWhenThePlayerIsCreatingUnitsInSandboxMode(inputInLocalWorldPoints);
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUpWhenThePlayerIsCreatingUnitsInSandboxMode(
    Vec3 inputInLocalWorldPoints) {
    for (int i = 0; i < SandboxUnitsPanel::numberOfUnitsCreatedOnTap; ++i) {
        Vec2 direction{engine::Random::value() - 0.5f, engine::Random::value() - 0.5f};
        // A vector this short has no usable direction and could mean a division by zero, so the
        // unit is placed exactly at the tap.
        if (std::fabs(direction.x) < 0.00001f && std::fabs(direction.y) < 0.00001f)
            direction = {};
        else
            direction = direction / direction.Magnitude();
        // Each unit lands 0.7 from the tap in its own random direction. A draw of (0.3, -0.4) has
        // length 0.5, becomes (0.6, -0.8) and gives an offset of (0.42, -0.56).
        const Vec3 at = inputInLocalWorldPoints + Vec3{direction.x * 0.7f, direction.y * 0.7f, 0};
        UnitCreator::CreateUnitAtExactPosition(SandboxUnitsPanel::chosenFaction,
                                               SandboxUnitsPanel::chosenUnitType, at);
    }
}

void BattleInputAndMapMovementAndZoom::ProcessPointerUpInDestroyItemStateInSandboxMode(
    Vec3 inputInLocalWorldPoints) {
    int column = 0, row = 0;
    CalculateColumnAndRowFromInputPoint(inputInLocalWorldPoints, column, row);
    PlayDestroyTapSound();
    GameObject* tapped = GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(
        inputInLocalWorldPoints, WhatItemMoreLikelyToselect::UNIT);
    // With no item near the tap, the resource in the tapped cell of the field is the target.
    if (!tapped) {
        TryToDestroyResourceAtThisLocation(inputInLocalWorldPoints, column, row);
        return;
    }
    Item* item = tapped->GetComponent<Item>();
    if (!item || !item->itemData || !item->itemData->isCurrentlyVisibleByPlayer) return;
    PlayDestroyTapSound();
    // Names the opposing side as the attacker: the bugs for the human's items, the human for all
    // others. Set before the call below so that the handling of the death already finds it.
    item->factionOfTheLastItemThatAttackedThisItem = item->itemData->faction == BattleData::humanPlayerFaction
                                                         ? Faction::BUG
                                                         : BattleData::humanPlayerFaction;
    item->DoThisWhenHealthIsZero();
}

void BattleInputAndMapMovementAndZoom::TryToDestroyResourceAtThisLocation(Vec3 /*inputInWorldPoints*/,
                                                                          int column, int row) {
    FieldResources* field = BattleData::fieldResources.get();
    if (!field) return;
    // A failure in here is logged and goes no further, so it cannot break the frame's input
    // handling.
    try {
        FieldResourcesData* data = field->fieldResourcesData.get();
        // The range test comes first because a tap may fall outside the array.
        if (data && data->resourceTypeArray.InRange(column, row) &&
            data->resourceTypeArray(column, row) != ResourceType::NULL_) {
            // Type and value are copied before the cell is cleared, since the pickable resource is
            // made from them.
            const ResourceType resourceType = data->resourceTypeArray(column, row);
            const int resourceValue = data->resourceValue(column, row);
            data->resourceTypeArray(column, row) = ResourceType::NULL_;
            data->resourceValue(column, row) = 0;
            // What was growing there can still be picked up.
            CreatePickableResource(resourceType, resourceValue, column, row);
        }
        // Comes after the cell was cleared, so that the drawing follows the new data.
        field->RedrawThisCoordinate(FieldCell{column, row});
    } catch (const std::exception& e) {
        engine::Log::Write(std::string("ERROR! destroying the field resource failed: ") + e.what());
    } catch (...) {
        engine::Log::Write("ERROR! destroying the field resource failed");
    }
}

void BattleInputAndMapMovementAndZoom::CreatePickableResource(ResourceType resourceType, int resourceValue,
                                                              int column, int row) {
    // Placed at the centre of the cell, wherever inside it the tap fell.
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(
        resourceType, resourceValue,
        {FieldGeometry::CellCentre(column), FieldGeometry::CellCentre(row), -0.5f}, true);
}

// Leaves the deselecting to the item and does not clear the selected reference itself. With
// nothing selected it does nothing.
void BattleInputAndMapMovementAndZoom::TryToDeselectItemThatIsCurrentlySelectedIfAny() {
    GameObject* g = BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get();
    if (!g) return;
    if (Item* item = g->GetComponent<Item>()) item->DeselectItem();
}
