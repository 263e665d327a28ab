#pragma once
#include <cstdint>
#include <vector>

#include "Data/Enums.h"
#include "engine/core/Math.h"
#include "engine/io/NrbfArray.h"

// The saved record of anything on the field. Positions and rotations are plain float arrays so that
// the record is written whole with the battle save; an empty array is how a damaged save reads.
struct ItemData {
    Faction faction = Faction::BUG;
    ResourceType resourceType = ResourceType::ENERGY;
    int itemLevel = 0;
    engine::Array<float> currentLocalPosArray;
    engine::Array<float> currentLocalRotationEulerAnglesArray;
    engine::Array<float> currentFaceDirectionArray;
    engine::Array<float> startingLocalPosArray;
    float currentTimeOfExistanceInSeconds = 0;
    float maxTimeOfExistanceInSeconds = 0;
    bool isCurrentlyVisibleByPlayer = false;
    int currentHealth = 0;
    float tempHealthValueUsedWhenCalculatingSelfHealing = 0;
    int maxHealth = 0;
    int attack = 33;
    float timeSinceLastAttackOnThisItem = 9999999;
    float visualScale = 1.0f;
    bool itemIsCurrentlySelectedByTap = false;
    bool unitAgroesToAttacker = false;
    float itemInfoShowTimer = 0;
    int64_t uniqueItemNumber = 0;

    // Each record type's constructor applies its own defaults (a C++ constructor cannot dispatch to
    // the derived override), so every record comes out with the defaults of its most derived type.
    ItemData() { ItemData::SetDataToDefaultValues(); }
    virtual ~ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;

    virtual void SetDataToDefaultValues();

    engine::Vec3 GetCurrentLocalPosVector3() const;
    engine::Vec3 GetLocalRotationEulerVector3() const;
    void SetCurrentLocalPos(engine::Vec3 p) { currentLocalPosArray = {p.x, p.y, p.z}; }
};

constexpr const char* NrbfName(ItemData*) {
    return "ItemData";
}

template <class Ar>
void Bind(Ar& ar, ItemData& v) {
    ar("faction", v.faction);
    ar("resourceType", v.resourceType);
    ar("itemLevel", v.itemLevel);
    ar("currentLocalPosArray", v.currentLocalPosArray);
    ar("currentLocalRotationEulerAnglesArray", v.currentLocalRotationEulerAnglesArray);
    ar("currentFaceDirectionArray", v.currentFaceDirectionArray);
    ar("startingLocalPosArray", v.startingLocalPosArray);
    ar("currentTimeOfExistanceInSeconds", v.currentTimeOfExistanceInSeconds);
    ar("maxTimeOfExistanceInSeconds", v.maxTimeOfExistanceInSeconds);
    ar("isCurrentlyVisibleByPlayer", v.isCurrentlyVisibleByPlayer);
    ar("currentHealth", v.currentHealth);
    ar("tempHealthValueUsedWhenCalculatingSelfHealing", v.tempHealthValueUsedWhenCalculatingSelfHealing);
    ar("maxHealth", v.maxHealth);
    ar("attack", v.attack);
    ar("timeSinceLastAttackOnThisItem", v.timeSinceLastAttackOnThisItem);
    ar("visualScale", v.visualScale);
    ar("itemIsCurrentlySelectedByTap", v.itemIsCurrentlySelectedByTap);
    ar("unitAgroesToAttacker", v.unitAgroesToAttacker);
    ar("itemInfoShowTimer", v.itemInfoShowTimer);
    ar("uniqueItemNumber", v.uniqueItemNumber);
}
