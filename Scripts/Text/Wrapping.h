#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

// Breaks its label's text into lines of at most maxNumberOfSymbols characters: by words, or by
// characters for the languages written without blanks. A word "%%" forces a break in word mode.
class Wrapping : public engine::Behaviour {
public:
    int maxNumberOfSymbolsInALine = 20;  // set per label
    int maxNumberOfSymbols = 20;         // the width in use for the current language
    engine::TextLabel* thisTextMesh = nullptr;
    bool awakeHappened = false;

    void WrapText();
    void WrapTextByWords();
    void WrapTextByIndividualCharacters();
    void SetMaxNumberOfSymbolsForCurrentLanguage();

    // The width for a language: narrower for the columns whose glyphs are wider.
    static int MaxNumberOfSymbolsForLanguage(int symbolsInALine, int languageID);
    static bool LanguageWrapsByCharacters(int languageID);
    // The rules themselves; lengths count characters, not bytes.
    static std::string WrapByWords(const std::string& text, int maxNumberOfSymbols);
    static std::string WrapByIndividualCharacters(const std::string& text, int maxNumberOfSymbols);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool FindLabel();
    // The text to wrap: a label that shows what we made last time is wrapped again from its
    // source, so showing it again does not break lines that are already broken.
    std::string SourceText() const;
    void Show(std::string wrapped, std::string source);

    std::string lastSourceText_;
    std::string lastWrappedText_;
    bool wrappedBefore_ = false;
};
