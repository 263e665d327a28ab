#include "Text/TextController111.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "Menu/LanguageScreen/TranslationData.h"
#include "Text/TextLanguage.h"
#include "Text/Wrapping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

std::string TextController111::ToUpperForLanguage(const std::string& text, int languageID) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    u.toUpper(icu::Locale(TranslationData::LocaleOfLanguage(languageID)));
    std::string out;
    u.toUTF8String(out);
    return out;
}

void TextController111::Awake() {
    if (!thisTextMesh) thisTextMesh = gameObject()->GetComponent<engine::TextLabel>();
}

void TextController111::OnEnable() {
    ShowTranslatedText();
}

void TextController111::ShowTranslatedText() {
    if (!thisTextMesh) thisTextMesh = gameObject()->GetComponent<engine::TextLabel>();
    if (!thisTextMesh) {
        engine::Log::Error("TextController111 on " + gameObject()->name() + " has no text label");
        return;
    }
    // A controller added before its layout set the code has nothing to translate yet.
    if (textCode.empty()) return;
    const int languageID = languageIDOfText > 0 ? languageIDOfText : CurrentTextLanguageID();
    std::string text = languageIDOfText > 0
                           ? TranslationData::GetTextBasedOnTextIDForLanguage(textCode, languageID)
                           : TranslationData::GetTextBasedOnTextID(textCode);
    if (!text.empty() && textType != TextType::common) {
        text = textType == TextType::allUpperCase ? ToUpperForLanguage(text, languageID)
                                                  : TranslationData::ToLowerForLanguage(text, languageID);
    }
    thisTextMesh->text = std::move(text);

    // The wrapping may not have been shown yet in this round of enabling: give it this language's
    // width first, whichever of the two came alive first.
    if (Wrapping* wrapping = gameObject()->GetComponent<Wrapping>(); wrapping && wrapping->enabled()) {
        wrapping->SetMaxNumberOfSymbolsForCurrentLanguage();
        wrapping->WrapText();
    }
}
