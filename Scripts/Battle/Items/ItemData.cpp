/*
 * Gives a record its starting values and turns its stored position and rotation arrays into
 * vectors, tolerating arrays that are too short.
 */
#include "Battle/Items/ItemData.h"

namespace {
// Missing elements read as 0: an empty array gives (0, 0, 0) and {3, 4} gives (3, 4, 0).
engine::Vec3 ToVector(const engine::Array<float>& a) {
    return {a.size() > 0 ? a[0] : 0.f, a.size() > 1 ? a[1] : 0.f, a.size() > 2 ? a[2] : 0.f};
}
}  // namespace

// Overwrites every field, the unique number included, so a record must be reset before it is
// numbered.
void ItemData::SetDataToDefaultValues() {
    faction = Faction::BUG;
    resourceType = ResourceType::ENERGY;
    itemLevel = 0;
    currentLocalPosArray = {0, 0, 0};
    currentLocalRotationEulerAnglesArray = {0, 0, 0};
    currentFaceDirectionArray = {0, 0, 0};
    startingLocalPosArray = {0, 0, 0};
    currentTimeOfExistanceInSeconds = 0;
    maxTimeOfExistanceInSeconds = 0;
    isCurrentlyVisibleByPlayer = false;
    currentHealth = 0;
    tempHealthValueUsedWhenCalculatingSelfHealing = 0;
    maxHealth = 0;
    attack = 33;
    timeSinceLastAttackOnThisItem = 9999999;
    visualScale = 1.0f;
    itemIsCurrentlySelectedByTap = false;
    unitAgroesToAttacker = false;
    itemInfoShowTimer = 0;
    uniqueItemNumber = 0;
}

engine::Vec3 ItemData::GetCurrentLocalPosVector3() const {
    return ToVector(currentLocalPosArray);
}
engine::Vec3 ItemData::GetLocalRotationEulerVector3() const {
    return ToVector(currentLocalRotationEulerAnglesArray);
}
