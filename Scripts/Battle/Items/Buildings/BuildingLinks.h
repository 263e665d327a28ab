#pragma once
#include <functional>
#include <string>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class BaseScript;
class Building;
class Unit;

// Calls from the buildings out to the units, panels, pickables, opponents and end-of-battle screens
// that live in other folders. Each owner installs its entries when it starts; an entry that nobody
// installed is skipped, and queries fall back to the answer written beside them.
struct BuildingLinks {
    // --- units ---------------------------------------------------------------------------------------
    // Empty: the unit's fields are set directly (targetEnemyBuilding, homeBase).
    static inline std::function<void(Unit*)> clearBuildingTarget;
    static inline std::function<void(Unit*, engine::GameObject* building, bool forced)>
        tryToSetThisBuildingAsTarget;
    static inline std::function<void(Unit*, engine::GameObject* building)> tryToSetThisBuildingAsHomeBuilding;
    // The new unit next to the base; empty: no unit is made.
    static inline std::function<engine::GameObject*(UnitType, BaseScript*, Faction)>
        createUnitOfThisTypeAttachedToThisBuilding;

    // --- messages and panels -------------------------------------------------------------------------
    static inline std::function<void(const std::string& text)> addMessageToQueue;
    static inline std::function<void(BaseScript*)> showBuildingPanelByBuildingAutoSelectionManager;
    static inline std::function<void()> hideBuildingPanel;
    // The build-or-repair bar made from its template starts watching the building.
    static inline std::function<void(engine::GameObject* bar, Building*)> initiateBuildOrRepairProgressBar;
    // The edge-of-screen sign plays its hit animation in this colour.
    static inline std::function<void(engine::GameObject* sign, engine::Color)> playSignHitAnimation;
    // The edge-of-screen sign toward a base is made and initiated on it.
    static inline std::function<engine::GameObject*(BaseScript*)> createSignToBase;

    // Slot buttons of the building panel. kind: 0 production, 1 artifact, 2 add, 3 remove. Empty: none.
    static inline std::function<engine::GameObject*(BaseScript*, int slot, int kind)> createSlotButton;
    static inline std::function<void(engine::GameObject* button, int produced, int queued)> refreshSlotButtonCounters;
    static inline std::function<void(engine::GameObject* button)> refreshSlotButtonColor;
    // A bar at the fraction in [0, 1], or hidden when the fraction is negative.
    static inline std::function<void(engine::GameObject* button, float fraction)> showSlotProgressBar;
    static inline std::function<void(BaseScript*)> placeRemoveButton;
    // Empty: false.
    static inline std::function<bool(BaseScript*)> canMakeAtLeastOneBaseUpgrade;
    static inline std::function<void()> showUpgradeInfoMessage;

    // --- field -------------------------------------------------------------------------------------
    static inline std::function<void(ResourceType, int value, engine::Vec3 localPosition)> createPickableResource;
    static inline std::function<void(engine::GameObject* rewardText, ResourceType, int amount)>
        showRewardFloatingTextWithResourceSprite;
    static inline std::function<void(BaseScript*)> applyArtifactsOfBase;
    static inline std::function<void(BaseScript*)> updateTurretParameters;
    // Range of the turret on the base; empty or negative: none.
    static inline std::function<float(BaseScript*)> turretRange;
    static inline std::function<float()> lightningFieldRange;

    // --- opponents and the end of the battle ---------------------------------------------------------
    static inline std::function<void()> showGameOverScreen;
    static inline std::function<void()> checkIfTheBattleIsWon;

    static void Clear();
};
