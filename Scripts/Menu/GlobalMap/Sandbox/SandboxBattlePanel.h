#pragma once
#include <array>
#include <cstdint>

#include "BattlePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

enum class SandboxBonusType : int32_t {
    CHANGE_SIDES = 0,
    INCREASE_RESOURCE = 1,
    CREATE_UNIT = 2,
    DETROY_ITEM = 3
};

// The row of sandbox buttons of a level-99 battle: change sides, free resources, units of any faction,
// destroy with a tap. Each arms its bonus: the input waits for it, and the cancel button stands
// beside the pressed button until the input is back to normal.
class SandboxBattlePanel : public BattlePanel {
public:
    // The cancel button stands this far to the left of the pressed button.
    static constexpr float cancelButtonShiftToTheLeft = 2.4f;

    std::array<engine::Ref<engine::GameObject>, 4> arrayOfButtons;  // change sides, resources, units, destroy
    std::array<engine::SpriteRenderer*, 4> arrayOfButtonFrames{};
    std::array<bool, 4> thisButtonIsActivated{};
    engine::Ref<engine::GameObject> sandboxResourcesPanel;
    engine::Ref<engine::GameObject> sandboxUnitsPanel;
    engine::Ref<engine::GameObject> sandboxChangeSidesPanel;
    // The armed bonus; the battle input reads it.
    static inline SandboxBonusType sandboxBonusType = SandboxBonusType::CHANGE_SIDES;

    void TurnOffAllSandboxPanels();
    void ShowChangeSidesButtonOnlyIfProperGameMode();
    void ClickOnChangePlayerFaction();
    void ClickOnResourceButton();
    void ClickOnUnitsButton();
    void ClickOnDeleteButton();
    void ShowCancelPowerButton(engine::Vec3 globalPowerPos);
    void RedrawPanel() override;

    // The panel of the battle scene, or null when it has none.
    static SandboxBattlePanel* OfTheScene();

protected:
    void OnEnable() override;

private:
    // Buttons work only while nothing else waits for a tap.
    bool TryToArm(int button, SandboxBonusType bonus);
};
