#pragma once
#include <functional>
#include <string>

#include "Data/Enums.h"

// Level creation's calls into panels and managers still to be built; each names its future owner.
struct BattleLevelCreatorLinks {
    static inline std::function<void()> startBattlePowersPanel;                 // owner: powers panel
    static inline std::function<void()> setUpTopPanel;                          // owner: top panel
    static inline std::function<void(bool enable)> startPlayerAI;               // owner: EnemyPlayerAI
    static inline std::function<void()> hideBuildingPanel;                      // owner: building panel
    static inline std::function<void(const std::string& textID)> showMessageImmediately;  // owner: Messages
    static inline std::function<void()> disableOpponentWavesAndPowers;          // owners: EnemyPlayerAI, powers
};
