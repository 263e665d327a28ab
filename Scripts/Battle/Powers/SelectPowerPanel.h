#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class PowersHolder;

// The choice a gem threshold brings (NamesHolder::selectPowerPanel): two offers, each either the next
// level of a power held or a new power for an empty slot. The battle pauses half a second after it opens.
class SelectPowerPanel : public BattlePanel {
public:
    static constexpr int numberOfChoices = 2;
    using Label = engine::Ref<engine::TextLabel>;
    using Labels = std::vector<Label>;

    Labels nameTextMesh = Labels(numberOfChoices);
    Labels descriptionTextMesh = Labels(numberOfChoices);
    Labels parametersTextMesh0 = Labels(numberOfChoices);
    Labels parametersTextMesh1 = Labels(numberOfChoices);
    Labels parametersTextMesh2 = Labels(numberOfChoices);
    Labels powerLevelArray = Labels(numberOfChoices);
    std::vector<engine::Ref<engine::SpriteRenderer>> powerSpriteArray =
        std::vector<engine::Ref<engine::SpriteRenderer>>(numberOfChoices);
    // The choice buttons, hidden when a choice has nothing to offer.
    std::vector<engine::Ref<engine::GameObject>> choiceButtons =
        std::vector<engine::Ref<engine::GameObject>>(numberOfChoices);

    std::vector<PowerType> powerTypeArray;
    // Whether choice i offers anything: a faction's list can run dry for the empty slot.
    std::vector<bool> choiceHasOffer;
    std::vector<PowerType> listOfPowerTypesThatAreAlreadyUnUse;
    // Every power offered for an empty slot in this battle; a power offered and not taken is not
    // offered again.
    std::optional<std::vector<PowerType>> listOfPowersThatWereShown;
    int selectedPowerPosition = 0;
    engine::Ref<PowersHolder> powersHolder;
    panel_texts::FactionTints tints;

    // The panel on the scene, or null.
    static SelectPowerPanel* OnScene();
    // True while the scene's panel is open.
    static bool IsShown();

    void ShowPanel(PowersHolder* powersPanel);
    void NullifyValuesWhenCreatingOrLoadingLevel();
    void SelectPowersToChooseFrom();
    // False when every power of the list is held or was offered already.
    bool GetRandomPowerType(PowerType& powerType);
    void ShowPowerSpritesAndLevels();
    void ShowPowersCharacteristics();
    void RefreshPanel();
    void ClickButton0() { ClickThisPowerButton(0); }
    void ClickButton1() { ClickThisPowerButton(1); }
    void ClickThisPowerButton(int buttonNumber);

    // Whether choice i is the next level of a power the player holds.
    bool ChoiceIsALevelUp(int choice) const;

    void RedrawPanel() override;

private:
    engine::Sequence PauseTheBattleAfterHalfASecond();
    std::vector<bool> choiceIsLevelUp;
};
