/*
 * Slides a shot's picture in a straight line from its starting place to a fixed end point, then
 * destroys it.
 */
#include "Battle/Items/Buildings/Turrets/Bullets/Bullet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Bullet::InitiateBullet(engine::Vec3 endLocalPosition, float flightTimeInSeconds) {
    thisTransform = &gameObject()->transform();
    startLocalPos = thisTransform->localPosition();
    endLocalPos = endLocalPosition;
    flightTime = flightTimeInSeconds;
    timer = 0;
    isInitiated = true;
}

void Bullet::Update() {
    if (!isInitiated) return;
    timer += engine::Time::deltaTime;
    // A flight time of zero jumps straight to the end instead of dividing by zero; the clamp stops
    // a late frame from overshooting.
    const float t = flightTime > 0 ? std::clamp(timer / flightTime, 0.f, 1.f) : 1.f;
    thisTransform->SetLocalPosition(startLocalPos + (endLocalPos - startLocalPos) * t);
    if (timer > flightTime) engine::Destroy(gameObject());
}
