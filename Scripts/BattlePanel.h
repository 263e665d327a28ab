#pragma once
#include "engine/core/Component.h"

// Base of every battle panel: registers itself with the battle state on its first start and redraws
// in the player's colours whenever it is shown. The panels themselves add what they draw.
class BattlePanel : public engine::Behaviour {
public:
    virtual void RedrawPanel() {}

protected:
    void OnEnable() override { RedrawPanel(); }
    void Start() override;
};
