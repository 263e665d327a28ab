#pragma once
#include "Data/Enums.h"
#include "engine/core/GameObject.h"

class Unit;

// The three promotions the player buys for a unit with collected items: stronger, faster, doubled.
class UnitPromotionWithResources {
public:
    // Nothing when the unit is missing or already has that promotion.
    static void PromoteThisUnitWithThisResource(engine::GameObject* unit, ResourceType resourceType);
    static void PromoteThisUnitWithThisResource(Unit* unitScript, ResourceType resourceType);
    static bool UnitHasThisPromotion(Unit* unitScript, ResourceType resourceType);

    static void PromoteThisUnit(Unit* unit);
    static void IncreaseThisUnitSpeed(Unit* unit);
    // Doubling is not recorded, so a unit can be doubled again and again.
    static void CreateDoubleOfThisUnit(Unit* unit);
};
