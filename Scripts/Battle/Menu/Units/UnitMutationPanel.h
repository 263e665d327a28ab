#pragma once
#include <vector>

#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"

class UnitMutationButton;

// The three looks-and-abilities of one unit kind (NamesHolder::battleScreenSelectUnitMutationPanel). It
// opens over the paused unit upgrade panel and leaves the time scale alone.
class UnitMutationPanel : public BattlePanel {
public:
    static constexpr int numberOfMutations = 3;

    engine::Ref<engine::GameObject> mutationButtonsHolder;
    UnitType unitType = UnitType::NULL_;
    std::vector<engine::Ref<UnitMutationButton>> buttons;
    panel_texts::FactionTints tints;

    static UnitMutationPanel* OnScene();

    void ShowPanel(UnitType type);
    void ClearPanel();
    void CreateMutationButtons();
    UnitMutationButton* CreateMutationButton(int imutation);
    void ClickClose();

    void RedrawPanel() override;
};
