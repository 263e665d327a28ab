#pragma once
#include "engine/core/GameObject.h"

// What the hints and the tutorial steps share: showing their pieces and the darkening behind them.
namespace tutorial {

// Sets a held object's active flag; one already destroyed is left alone.
void SetShown(const engine::Ref<engine::GameObject>& g, bool shown);

// Turns the darkening on and, when asked, fades it in on unscaled time (the game may be paused).
void ShowBlackThing(engine::GameObject* black, bool animate);

}  // namespace tutorial
