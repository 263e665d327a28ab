#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// Four corner marks around a selected or freshly discovered thing.
class SelectionBrackets : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> topLeftBracket, topRightBracket, bottomLeftBracket, bottomRightBracket;
    engine::SpriteRenderer* topLeftSprite = nullptr;
    engine::SpriteRenderer* topRightSprite = nullptr;
    engine::SpriteRenderer* bottomLeftSprite = nullptr;
    engine::SpriteRenderer* bottomRightSprite = nullptr;
    float timeThatAnimationShouldLast = 0;
    float timeThatAnimationIsShowing = 0;
    bool fadingAnimationIsPlaying = false;

    void ShowBracketsOfThisSizeAndTransparency(float size, float transparency, bool showAnimation);
    void ShowBracketsMovingAndFadingAnimation(float size, float timeThatAnimationShouldLast1);
    void HideBrackets();
    // The brackets component on a freshly made bracket object, shown; null when it has none.
    static SelectionBrackets* ShowOn(engine::GameObject* brackets, float size, float transparency,
                                     bool showAnimation);
    void Update() override;

private:
    void SetAlpha(float a);
};
