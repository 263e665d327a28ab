#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;

// A used slot in removal mode: a tap empties it for its price in the faction's second resource and
// drops its queued units without refund.
class RemoveUnitButton : public engine::Behaviour {
public:
    engine::Ref<BaseScript> parentBaseScript;
    engine::Ref<engine::TextLabel> removeUnitOrArtifactText;
    Faction unitFaction = Faction::ANT;
    int buttonNumber = 0;
    engine::Ref<engine::SpriteRenderer> resourceToProduceUnitIcon;
    engine::Ref<engine::TextLabel> resourcePrice;
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    engine::Ref<engine::SpriteRenderer> itemSprite;
    engine::Ref<engine::GameObject> noMoneyBackgroundOnTop;
    int price = 0;
    ResourceType resourceType = ResourceType::WATER;

    void ShowButton(Faction unitFaction, BaseScript* baseScript, int buttonNumber);
    void ClickButton();
    void OnPointerClick(const engine::PointerEventData&) override { ClickButton(); }
};
