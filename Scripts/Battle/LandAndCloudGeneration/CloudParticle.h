#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

// One puff of the effect shown when a cloud cell clears: drifts out of the cell's centre, shrinks
// from 0.8 and is gone after 0.6 to 0.93 seconds of game time.
class CloudParticle : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int cloudSize = 0;  // 0 to 5: which of the puff sprites
    bool initiated = false;
    float timeOfExistanceInSeconds = 0;
    float maxTimeOfExistanceInSeconds = 1;
    engine::Vec2 speed;
    float timeCoef = 0;  // age as a fraction of the lifetime

    static constexpr float startScale = 0.8f;

    void ShowCloud(int cloudCol, int cloudRow, int cloudSize1);
    void PlaceThisCloudParticle(int cloudCol, int cloudRow);
    void ShowCloudVisual();
    void Update() override;
};
