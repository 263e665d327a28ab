#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

class BaseScript;

// An empty slot: a tap opens the selection panel to put a unit kind or an artifact into it.
class AddNewUnitButton : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> plusSign;
    engine::Ref<BaseScript> baseScript;
    int buttonNumber = 0;

    void ShowButton(Faction faction, BaseScript* baseScript, int buttonNumber);
    void ClickOnButton();
    void OnPointerClick(const engine::PointerEventData&) override { ClickOnButton(); }
};
