#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// One mutation of a unit kind: its picture, name and description, and either its select button, the
// "selected" mark or the level that unlocks it.
class UnitMutationButton : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::TextLabel>;

    engine::Ref<engine::SpriteRenderer> unitSprite;
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    engine::Ref<engine::SpriteRenderer> outlineSprite;
    ObjectRef selectButton;
    ObjectRef selectedText;
    engine::Ref<engine::SpriteRenderer> selectButtonSprite;
    Label nameText;
    Label descriptionText;
    Label unlockText;
    UnitType unitType = UnitType::NULL_;
    int mutation = 0;

    void ShowUnitTypeAndMutation(UnitType type, int m);
    bool CanSelectButton() const;
    bool ThisMutationIsUnlocked() const;
    bool ThisIsTheCurrentMutation() const;
    void ShowSelectButton();
    void ShowDescriptionText();
    void ShowLockedMutation();
    // Counted from 1; 1 (and an error line) when no level gives it.
    int GetLevelToUnlockMutation() const;
    void ClickSelectButton();
};
