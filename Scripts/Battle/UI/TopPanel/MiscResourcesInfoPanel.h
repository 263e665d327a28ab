#pragma once
#include "BattlePanel.h"
#include "engine/core/Component.h"

// What the pickups in hand are for, shown beside the tapped pickup.
class MiscResourcesInfoPanel : public BattlePanel {
public:
    void ClickOK();
};

// The picture of a pickup slot: a tap shows the info panel at its height.
class MiscResourceSpriteOnTheLeft : public engine::Behaviour {
public:
    void Click();
};
