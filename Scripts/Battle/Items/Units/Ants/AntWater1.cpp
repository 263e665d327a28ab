/*
 * Chooses a target cell from water and energy together, so a nearby energy source can win over
 * more distant water.
 */
#include "Battle/Items/Units/Ants/AntWater1.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"

FieldCell AntWater1::GetBaseClosestResource(BaseScript* baseScript, bool requireThatResourceIsVisible) {
    ClosestResourcesFinder* finder = baseScript ? baseScript->closestResources.get() : nullptr;
    // Without a base or its finder there is no cell to offer.
    if (!finder) return FieldCell::None();
    return finder->GetClosestResourceFromListOfResources({ResourceType::WATER, ResourceType::ENERGY},
                                                         requireThatResourceIsVisible);
}
