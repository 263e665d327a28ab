#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"

// A cycling three-dot picture: the next sprite every changeInterval seconds.
class LoadingDots : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    float changeInterval = 0.5f;
    int currentIndex = 0;
    float timer = 0;

protected:
    void Update() override;
};
