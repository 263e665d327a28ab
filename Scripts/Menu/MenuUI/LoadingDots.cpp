/*
 * Adds up frame time and swaps the sprite at each interval, wrapping after the last.
 */
#include "Menu/MenuUI/LoadingDots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void LoadingDots::Update() {
    if (sprites.empty()) return;
    timer += engine::Time::deltaTime;
    if (timer < changeInterval) return;
    // The excess is dropped, so a long frame still advances one step only.
    timer = 0;
    currentIndex = (currentIndex + 1) % static_cast<int>(sprites.size());
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = sprites[currentIndex];
}
