#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Unit;
struct UnitData;

// Calls from the unit core out to the movement, the sprites, the pickables, the effects and the
// manual control panel, which live in other folders. Each owner installs its entries when it starts;
// an entry nobody installed is skipped, and queries fall back to the answer written beside them.
struct UnitLinks {
    // --- movement: finds its component on the unit (sets unit->unitMovement) and starts it ----------
    static inline std::function<void(Unit*)> initiateMovement;
    // maxSpeed for the current state and freezing.
    static inline std::function<void(Unit*)> setCorrectUnitSpeedDependingOnStateAndFrozenPercent;
    // Empty: the unit's transform is moved directly.
    static inline std::function<void(Unit*, engine::Vec2 shift)> moveUnitByThisShift;

    // --- sprites: finds its component (sets unit->unitSprites), loads the sheet and takes the unit ---
    static inline std::function<void(Unit*)> initiateSprites;
    static inline std::function<void(Unit*)> showCorrectSpriteDependingOnState;
    static inline std::function<void(Unit*)> changeColorToFrozen;
    static inline std::function<void(Unit*)> chanceColorToNormal;
    static inline std::function<void(Unit*)> showAppearAnimation;
    // The dead-unit sprite object made from its template shows the remains of this record.
    static inline std::function<void(engine::GameObject* deadSprite, const UnitData* unitData)> showDeadSprite;

    // --- field and effects ---------------------------------------------------------------------------
    // A GEM pickable with this many gems, no fly-in animation.
    static inline std::function<void(int gems, engine::Vec3 localPosition)> createPickableGems;
    // Small explosion, no sound, no camera shake.
    static inline std::function<void(engine::Vec3 localPosition, engine::Color color)> showSmallExplosion;

    // --- bug waves ---------------------------------------------------------------------------------
    // A dead bug's age raises the measured time of the wave (owner: BugWaveGenerator).
    static inline std::function<void(float ageInSeconds)> recordAgeOfDeadBug;

    // --- manual control panel ------------------------------------------------------------------------
    static inline std::function<bool()> unitControlPanelIsShown;  // empty: false
    static inline std::function<void()> refreshUnitControlPanel;
    static inline std::function<void()> closeUnitControlPanel;

    static void Clear();
};
