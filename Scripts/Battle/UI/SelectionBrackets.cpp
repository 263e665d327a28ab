/*
 * Places four corner marks around a square and shows them either steadily or fading out. Both ways
 * go through ShowBracketsOfThisSizeAndTransparency, which ends any fade in progress; the fading
 * variant then sets up its timer, and Update lowers the alpha until the brackets are hidden. A
 * missing corner object or sprite is skipped.
 */
#include "Battle/UI/SelectionBrackets.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

// Sets the whole colour, so a tint given to a sprite elsewhere turns back to white.
void SelectionBrackets::SetAlpha(float a) {
    for (engine::SpriteRenderer* s : {topLeftSprite, topRightSprite, bottomLeftSprite, bottomRightSprite})
        if (s) s->color = {1, 1, 1, a};
}

// The size is the distance from the centre to each side: with 2 the corners lie at plus and minus
// 2, four units apart. The corners are activated here because HideBrackets may have switched them
// off.
void SelectionBrackets::ShowBracketsOfThisSizeAndTransparency(float size, float transparency,
                                                              bool showAnimation) {
    fadingAnimationIsPlaying = false;
    const std::pair<engine::Ref<engine::GameObject>*, engine::Vec3> corners[] = {
        {&topLeftBracket, {-size, size, 0}},
        {&topRightBracket, {size, size, 0}},
        {&bottomLeftBracket, {-size, -size, 0}},
        {&bottomRightBracket, {size, -size, 0}}};
    for (auto [bracket, at] : corners) {
        engine::GameObject* g = bracket->get();
        if (!g) continue;
        g->SetActive(true);
        g->transform().SetLocalPosition(at);
        if (auto* anim = g->GetComponent<engine::Animation>()) {
            if (showAnimation)
                anim->Play("BracketAnimation");
            else
                anim->Stop();
        }
    }
    SetAlpha(transparency);
}

void SelectionBrackets::ShowBracketsMovingAndFadingAnimation(float size, float timeThatAnimationShouldLast1) {
    ShowBracketsOfThisSizeAndTransparency(size, 1, true);
    // The lower limit keeps the division in Update from dividing by zero when a caller passes zero
    // or less.
    timeThatAnimationShouldLast = std::max(timeThatAnimationShouldLast1, 0.0001f);
    timeThatAnimationIsShowing = 0;
    // Set after the brackets are shown, since that call clears the flag.
    fadingAnimationIsPlaying = true;
}

void SelectionBrackets::HideBrackets() {
    fadingAnimationIsPlaying = false;
    for (auto* b : {&topLeftBracket, &topRightBracket, &bottomLeftBracket, &bottomRightBracket})
        if (engine::GameObject* g = b->get()) g->SetActive(false);
}

void SelectionBrackets::Update() {
    if (!fadingAnimationIsPlaying) return;
    timeThatAnimationIsShowing += engine::Time::deltaTime;
    // Checked before the alpha is worked out, so the alpha stays above 0. Half a second into a
    // fade of two seconds it is 0.75.
    if (timeThatAnimationIsShowing >= timeThatAnimationShouldLast) {
        HideBrackets();
        return;
    }
    SetAlpha(1 - timeThatAnimationIsShowing / timeThatAnimationShouldLast);
}

SelectionBrackets* SelectionBrackets::ShowOn(engine::GameObject* brackets, float size, float transparency,
                                             bool showAnimation) {
    SelectionBrackets* b = brackets ? brackets->GetComponent<SelectionBrackets>() : nullptr;
    if (b) b->ShowBracketsOfThisSizeAndTransparency(size, transparency, showAnimation);
    return b;
}
