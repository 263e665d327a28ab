#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// The picture of a shot in flight, from the turret to where the target stood when it fired. It only
// shows the flight: the turret deals the damage when the flight time is up.
class Bullet : public engine::Behaviour {
public:
    engine::Transform* thisTransform = nullptr;
    engine::Vec3 startLocalPos;
    engine::Vec3 endLocalPos;
    float timer = 0;
    float flightTime = 0;
    bool isInitiated = false;

    static constexpr float speedInTilesPerSecond = 90.f;

    // Flies from where it stands now.
    void InitiateBullet(engine::Vec3 endLocalPosition, float flightTimeInSeconds);
    void Update() override;
};
