#pragma once
#include <cstdint>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The battle field's touches: one finger (or the mouse) pans, two fingers pinch the zoom, the mouse
// wheel zooms in steps around the pointer, and a touch that neither moved nor pinched is a tap, sent to
// the handler of the current input state. The camera never moves: panning moves the map-shift holder
// and zoom scales the map-scale holder around the view centre. Sits on the land object, whose tap
// area covers the field and a margin, and also glides the map to bring a target to the centre.
class BattleInputAndMapMovementAndZoom : public engine::Behaviour {
public:
    enum class WhatItemMoreLikelyToselect : int32_t { BUILDING = 0, UNIT = 1, RESOURCE = 2 };

    engine::Vec3 startinInputInPixels;
    engine::Vec3 startingMapPosition;
    engine::Vec3 currentInputInWorldPixels;
    bool isPanning = false;
    bool isPinching = false;
    float startPinchDistanceInScreenPoints = 0;
    float zoomWhenStartPanning = 1;
    bool isMovingToTarget = false;
    bool mapHasMovedOrPinchedSincePointerDown = false;
    engine::Ref<engine::GameObject> targetObject;
    engine::Transform* targetObjectTransform = nullptr;  // valid only while targetObject lives
    engine::Vec3 initialVectorFromTargetToView;
    float moveSpeed = 0;
    float moveMaxSpeed = 100;
    float moveAcceleration = 200;
    float moveTimer = 0;

    // A drag longer than this (world points) is no longer a tap.
    static constexpr float maxDragOfATapInWorldPoints = 0.65f;
    static constexpr float maxGlideSeconds = 30;
    // One wheel step multiplies or divides the zoom by this.
    static constexpr float zoomFactorForOneWheelStep = 1.15f;

    void Update() override;
    void OnPointerDown(const engine::PointerEventData&) override { PointerDown1(); }
    void OnPointerUp(const engine::PointerEventData&) override { PointerUp1(); }

    void PointerDown1();
    void PointerUp1();

    // A tap area lying over the field (a crate) takes the touch from the land's: it passes its down and
    // up on here, so a drag that starts on it still pans, and asks whether the touch was a tap.
    void PointerDownOnAnItemOverTheField() { PointerDown1(); }
    void PointerUpOnAnItemOverTheField() { isPanning = false; }
    bool TheLastTouchWasATap() const { return !mapHasMovedOrPinchedSincePointerDown; }

    // Glides the map until the target is at the view centre; ignored while a glide is running.
    void StartMovingCameraToThisTargetObject(engine::GameObject* target);

    engine::GameObject* GetClosestItemToTapPositionIfThereIsAnItemCloseEnough(
        engine::Vec3 inputInLocalPoints, WhatItemMoreLikelyToselect whatItemMoreLikelyToselect);
    static void CalculateColumnAndRowFromInputPoint(engine::Vec3 inputInLocalWorldPoints, int& column,
                                                    int& row);

    // Local field point of a screen pixel: (world - shift holder world position) / zoom.
    static bool TryToConvertScreenPixelToLocalFieldPoint(engine::Vec3 pixels, engine::Vec3& localPoint);

    void ProcessPointerUp(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointerUpInNormalState(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointerUpWhenManuallyControllingUnit(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointerUpWhenUsingPower(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointUpWhenInSandboxMode(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointerUpWhenThePlayerIsCreatingUnitsInSandboxMode(engine::Vec3 inputInLocalWorldPoints);
    void ProcessPointerUpInDestroyItemStateInSandboxMode(engine::Vec3 inputInLocalWorldPoints);
    void TryToDestroyResourceAtThisLocation(engine::Vec3 inputInWorldPoints, int column, int row);
    void CreatePickableResource(ResourceType resourceType, int resourceValue, int column, int row);
    static void TryToDeselectItemThatIsCurrentlySelectedIfAny();

    // The field point at the view centre: minus the shift holder's local position.
    static engine::Vec3 GetFieldPointAtTheViewCentre();

    // Desktop: moves the map by a screen distance in world points within the field limits, and zooms
    // by a factor keeping the view centre; both ignored while a glide runs.
    void PanMapByThisManyWorldPoints(engine::Vec2 distance);
    void ZoomAroundTheViewCentre(float factor);

private:
    void PinchStep();
    void PanningStep();
    void GlideStep();
    void StopGlide();
    void WheelStep();
    static bool TutorialIsPending();
};
