#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

// Fills its label with the translation of textCode every time the label is shown, so a panel
// switched off and on after a change of language reads in the new language.
class TextController111 : public engine::Behaviour {
public:
    enum class TextType : int32_t { common = 0, allUpperCase = 1, allLowerCase = 2 };

    engine::TextLabel* thisTextMesh = nullptr;
    std::string textCode;
    TextType textType = TextType::common;
    // Above 0: the text is that language's, cased in its locale, whatever the player's language
    // (a language's own name in the language list).
    int languageIDOfText = 0;

    void ShowTranslatedText();

    // Upper case as the language writes it (Turkish i becomes a dotted capital).
    static std::string ToUpperForLanguage(const std::string& text, int languageID);

protected:
    void Awake() override;
    void OnEnable() override;
};
