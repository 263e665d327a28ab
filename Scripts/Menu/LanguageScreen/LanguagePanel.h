#pragma once
#include <vector>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The list of languages, one button each, with a mark on the chosen one.
class LanguagePanel : public SingletonMono<LanguagePanel> {
public:
    engine::Ref<engine::GameObject> selectionSprite;
    std::vector<engine::Ref<engine::GameObject>> arrayOfTexts;  // index = language number - 2

    // Puts the mark on the chosen language's text (the first one for numbers 1 and 2).
    void RefreshPanel();
    // Back to the preferences, switched off and on so that they read in the chosen language.
    void BackButonClicked();
};
