#pragma once
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// How the editor's pages reach each other and the screens around them.
namespace SandboxEditorPages {
// Switches screens behind the fade (which also puts the game speed back to 1).
void SwitchTo(NamesHolder::ObjectRef NamesHolder::*screen);
// The behaviour of a type on a screen of the scene, or null.
template <class T>
T* On(NamesHolder::ObjectRef NamesHolder::*screen) {
    engine::GameObject* g = NamesHolder::Get(screen);
    return g ? g->GetComponent<T>() : nullptr;
}
// A button's sprite colour for a map colour.
engine::Color ColorOf(engine::Rgba8 c);
// Moves the selection frame onto a button, one unit behind it.
void PutSelectionFrameOn(engine::GameObject* frame, engine::GameObject* button);
}  // namespace SandboxEditorPages
