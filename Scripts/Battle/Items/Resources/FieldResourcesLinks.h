#pragma once
#include <functional>
#include <string>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"

// What the pickables ask of panels built elsewhere. Owners install the entries when they start; an
// entry nobody installed is skipped.
struct FieldResourcesLinks {
    // The floating reward text shows the text with the resource's sprite (the reward text itself).
    static inline std::function<void(engine::GameObject* rewardText, const std::string& text,
                                     ResourceType resourceType)>
        showRewardFloatingTextWithResourceSprite;

    static void Clear() { showRewardFloatingTextWithResourceSprite = {}; }
};
