#pragma once
#include "engine/core/Component.h"

// Keeps a menu element a fixed distance above the bottom of the safe area.
class MenuUIBottomElement : public engine::Behaviour {
public:
    float distanceInWorldPointsFromBottom = 0;

    void PlaceElement();

protected:
    void OnEnable() override;
    // A resized window or a turned screen moves the safe area; follow it.
    void Update() override;

private:
    int seenWidth_ = 0, seenHeight_ = 0;
    float seenInset_ = -1;
};
