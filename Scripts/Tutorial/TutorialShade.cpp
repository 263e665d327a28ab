/*
 * Switches overlay objects on or off and brings in the dark backdrop, tolerating absent objects
 * and components.
 */
#include "Tutorial/TutorialShade.h"

#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

namespace tutorial {

void SetShown(const engine::Ref<engine::GameObject>& g, bool shown) {
    if (engine::GameObject* o = g.get()) o->SetActive(shown);
}

void ShowBlackThing(engine::GameObject* black, bool animate) {
    if (!black) return;
    black->SetActive(true);
    if (!animate) return;
    // Starts transparent, so the backdrop does not flash at full strength before the clip takes
    // over its alpha.
    if (auto* sprite = black->GetComponent<engine::SpriteRenderer>()) sprite->color.a = 0;
    if (auto* animation = black->GetComponent<engine::Animation>()) {
        animation->useUnscaledTime = true;
        animation->Play("AnimateBlackThingAppearance");
    }
}

}  // namespace tutorial
