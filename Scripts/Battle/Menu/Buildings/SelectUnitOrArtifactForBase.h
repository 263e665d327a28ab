#pragma once
#include <string>
#include <vector>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;
class UnitOrArtifactButtonForSelection;

// Over the paused game, the player picks a unit kind or an artifact for an empty slot of a base.
// A choice that cannot go into this base shows dimmed and can still be read; OK installs a valid
// choice and closes in every case.
class SelectUnitOrArtifactForBase : public BattlePanel {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<BaseScript> baseScript;
    Faction faction = Faction::ANT;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> darkOutline;
    engine::Ref<engine::TextLabel> unitOrArtifactName;
    engine::Ref<engine::TextLabel> unitOrArtifactDescription;
    engine::Ref<engine::TextLabel> unlockText;
    ObjectRef unitsTitle;
    ObjectRef unitButtonsHolder;
    ObjectRef artifactsTitle;
    ObjectRef artifactButtonsHolder;
    engine::Ref<UnitOrArtifactButtonForSelection> selectedButton;
    std::vector<engine::Ref<UnitOrArtifactButtonForSelection>> listOfAllButtonScripts;
    int buttonNumber = 0;
    // The middle of what the panel draws, in its own units: the panel centres that in the safe area.
    float contentMiddleY = 0;

    static constexpr float gridSpacing = 2.8f;
    static constexpr float buttonScale = 0.8f;
    static constexpr int columns = 5;
    // Characters in a line of the description before it wraps.
    static constexpr int descriptionLineLength = 44;

    // The scene's panel, or null when the layout has none.
    static SelectUnitOrArtifactForBase* OfScene();
    // Makes the scene's panel visible and shows it for the slot.
    static void OpenForThisSlot(BaseScript* baseScript, int buttonNumber);

    void ShowPanel(BaseScript* baseScript, int buttonNumber);
    void ThisButtonWasClicked(UnitOrArtifactButtonForSelection* clickedButton);
    bool CanInstallButton(const UnitOrArtifactButtonForSelection* button) const;
    void ClickOKButton();
    std::string GiveUnlockTextIfArtifactIsLocked(ArtifactType artifactType) const;
    // The first level (counted from 0) that rewards the artifact; 0, logged, when none does.
    static int GetLevelToUnlockArtifact(ArtifactType artifactType);

    void RedrawPanel() override;

private:
    void CreateButtons();
    UnitOrArtifactButtonForSelection* CreateButton(ObjectRef holder, int index, const char* name);
    void HideDescription();
};
