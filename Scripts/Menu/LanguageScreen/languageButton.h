#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// One language of the language panel: choosing it stores it and rebuilds the panel's texts.
class languageButton : public engine::Behaviour {
public:
    int32_t thisButtonLanguageID = 2;

    void ClickOnThisButton();
};
