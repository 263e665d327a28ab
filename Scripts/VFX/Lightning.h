#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

// A jagged bolt drawn as a line through its break points. It thins out over one second of game time
// while its points drift, mostly one way, in proportion to its length; then it removes itself.
class Lightning : public engine::Behaviour {
public:
    float initialLineThickness = 0.25f;
    float timeForLineDisappearAnimation = 1.f;
    float zPosition = 0.1f;
    engine::Vec3 startPoint;
    engine::Vec3 endPoint;
    int approximateNumberOfBreakPoints = 5;
    std::vector<engine::Vec3> listOfPoints;
    std::vector<engine::Vec3> coordinatesArray;
    std::vector<engine::Vec3> shiftArray;  // one drift direction per point
    float averageLineLength = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float animationTimer = 0;
    bool animationShowing = false;
    float currentLineThickness = 0.25f;

    // Optional dressing from the template: a wide faint halo that follows the line, and sparks
    // thrown at the struck end.
    engine::Ref<engine::LineRenderer> glowLineRenderer;
    float glowWidthFactor = 3.5f;
    float glowAlpha = 0.35f;
    engine::Ref<engine::ParticleSystem> impactSparks;

    // start and finish are world points; their z is not used.
    void DrawLightningFromHereToHere(engine::Vec3 start, engine::Vec3 finish, int numberOfBreaksApprox);

    void CreateLightningPointsList();
    void CreatePointsArray();
    void CreateShiftArray();
    void ShowLineRenderer();
    void DecreaseLineThickness();
    void ShiftLinePoints();

    void Update() override;

protected:
    void Awake() override;

private:
    void ApplyWidth(float width);
    void ApplyPoints();
    float Flicker();
    std::uint32_t flickerState_ = 0x2545F491u;  // its own, so the shared generator is left alone
};
