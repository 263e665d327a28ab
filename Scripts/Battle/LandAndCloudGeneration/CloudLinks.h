#pragma once
#include <functional>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// What the clouds ask of the field resources and the pickables when a cell clears. Their owners
// install the entries; an entry nobody installed is skipped.
struct CloudLinks {
    // The 4 x 4 field cells of the cloud cell become visible to the human (field resources).
    static inline std::function<void(int cloudColumn, int cloudRow)>
        changeVisibilityForFieldResourcesAfterClearingCloud;
    // Fills a pickable freshly made from its template (the pickable resource itself).
    static inline std::function<void(engine::GameObject* pickable, ResourceType resourceType, int value,
                                     engine::Vec3 localPos, bool showFlyingFromtargetAnimation)>
        createPickableResourceWithThisValue;

    static void Clear() {
        changeVisibilityForFieldResourcesAfterClearingCloud = {};
        createPickableResourceWithThisValue = {};
    }
};
