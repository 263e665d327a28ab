#pragma once
#include "Battle/Items/Item.h"

// A homing rocket: it follows its target while the target lives, flies on to where the target stood
// at launch when the target is removed, and explodes among the enemy units on arrival or at once when
// the target dies on the way.
class Rocket : public Item {
public:
    ObjectRef targetObject;
    engine::Vec3 targetLocalPosition;
    int explosionStrength = 0;
    float percentOfHealthReduced = 0;

    static constexpr float speedInTilesPerSecond = 5.f;
    static constexpr float explosionRadius = 6.f;
    static constexpr float explosionForceCoefficient = 0.5f;

    // A rocket from its template under the battle's miscellaneous holder, turned by rotationZ, flying to
    // a point (no target object) for the faction: the orbit strike's. Null when the template is missing.
    static Rocket* LaunchAtThisPoint(engine::Vec3 localPosition, float rotationZ,
                                     engine::Vec3 targetLocalPosition, int attack, Faction faction,
                                     int explosionStrength, float percentOfHealthReduced);

    void InitiateWhenDataIsFilled() override;
    void Update() override;
    void FlyToThisPoint(engine::Vec3 point);
    void Explode();

private:
    bool exploded = false;
    // A unit that dies is removed from the field at once; its record outlives it and tells a death
    // (burst now) from a removal (fly on to where it stood).
    std::shared_ptr<ItemData> targetRecord;
};
