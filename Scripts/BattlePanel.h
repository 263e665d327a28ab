#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// Base of every battle panel: registers itself with the battle state on its first start and redraws
// in the player's colours whenever it is shown. The panels fill the lists with what they draw; a
// panel with more to redraw overrides RedrawPanel and calls this one first.
class BattlePanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> listofbackgroundSpriteRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> listOfDarkOutlineSpriteRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> listOfLightOutlineSpriteRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> listOfTransparentSpriteRenderers;
    std::vector<engine::Ref<engine::TextLabel>> listOfTextsThatShouldBeColoured;
    std::vector<engine::Ref<engine::SpriteRenderer>> listOfButtonSpritesThatShouldBeColored;

    // Every list in the human player's faction colours.
    virtual void RedrawPanel();

protected:
    void OnEnable() override { RedrawPanel(); }
    void Start() override;
};
