#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Unit;

// What the field's input asks of the panels and managers built on top of it (powers, sandbox
// bonuses, manual unit control, field resources, the message strip). Each owner installs its entries
// when it starts; an entry nobody installed is skipped and a query gives the neutral answer beside it.
struct InputLinks {
    // --- manual unit control ------------------------------------------------------------------------
    // Unit.ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(localPosOfTapPoint).
    static inline std::function<void(Unit* unit, engine::Vec3 localPosOfTapPoint)>
        processClickAtThisPointWhenTheUnitIsUnderManualControl;

    // --- powers -------------------------------------------------------------------------------------
    // PowersHolder.ClickHereWhenPowerIsSelected(tapLocalPos, item); item may be null.
    static inline std::function<void(engine::Vec3 tapLocalPos, engine::GameObject* item)>
        clickHereWhenPowerIsSelected;
    // PowersHolder.DeselectPower(thisPowerIDWasClickedLast).
    static inline std::function<void()> deselectPowerThatWasClickedLast;

    // --- sandbox bonuses ----------------------------------------------------------------------------
    // The values of SandboxBattlePanel.sandboxBonusType.
    static constexpr int32_t sandboxBonusCHANGE_SIDES = 0;
    static constexpr int32_t sandboxBonusINCREASE_RESOURCE = 1;
    static constexpr int32_t sandboxBonusCREATE_UNIT = 2;
    static constexpr int32_t sandboxBonusDETROY_ITEM = 3;
    static inline std::function<int32_t()> sandboxBonusType;  // empty: CHANGE_SIDES (taps ignored)
    static inline std::function<void()> turnOffAllSandboxPanels;
    // SandboxUnitsPanel.numberOfUnitsCreatedOnTap, chosenFaction and chosenUnitType.
    struct SandboxUnitsChoice {
        int numberOfUnitsCreatedOnTap = 0;
        Faction chosenFaction = Faction::BUG;
        UnitType chosenUnitType = UnitType::NULL_;
    };
    static inline std::function<SandboxUnitsChoice()> sandboxUnitsChoice;  // empty: no units
    // UnitCreator.CreateUnitAtExactPosition; null when nothing was made.
    static inline std::function<engine::GameObject*(Faction, UnitType, engine::Vec3 localPosition)>
        createUnitAtExactPosition;

    // --- field resources (installed by the field-resource manager: no entry, no field resources) -----
    // The cell's resource type and value.
    static inline std::function<std::pair<ResourceType, int>(int column, int row)> getFieldResourceAtThisCell;
    // Sets both grid cells to 0.
    static inline std::function<void(int column, int row)> clearFieldResourceAtThisCell;
    static inline std::function<void(int column, int row)> redrawThisCoordinate;

    // --- messages -----------------------------------------------------------------------------------
    static inline std::function<void()> hideMessage;  // Messages.HideMessage

    static void Clear();
};
