#pragma once
// Small text and look helpers the upgrade, mutation and power panels share.
#include <string>
#include <vector>

#include "Data/ColorStaticData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Text/TextController111.h"
#include "Text/Wrapping.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace panel_texts {

inline int LanguageID() {
    const GameDataValues* v = GameData::LoadedValues();
    return v ? v->languageID : 1;
}

inline std::string T(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}

inline std::string Upper(const std::string& text) {
    return TextController111::ToUpperForLanguage(text, LanguageID());
}

// Lines of about symbolsInALine characters, by words or by characters as the language writes.
inline std::string Wrapped(const std::string& text, int symbolsInALine) {
    const int lang = LanguageID();
    const int n = Wrapping::MaxNumberOfSymbolsForLanguage(symbolsInALine, lang);
    return Wrapping::LanguageWrapsByCharacters(lang) ? Wrapping::WrapByIndividualCharacters(text, n)
                                                     : Wrapping::WrapByWords(text, n);
}

inline void Set(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* t = label.get()) t->text = text;
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* g = object.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// Scales a label down (never up) so that it is at most maxWidth wide; the width it takes.
inline float FitWidth(engine::TextLabel* label, float maxWidth) {
    if (!label) return 0;
    const float w = label->LocalSize().x;
    const float s = w > maxWidth && w > 0 ? maxWidth / w : 1.f;
    label->transform().SetLocalScale({s, s, 1});
    return w * s;
}

// The parts a panel paints in the player's faction colours when it is shown.
struct FactionTints {
    enum class Role { Background, DarkOutline, LightOutline, Button, Text };
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, Role>> sprites;

    void Add(engine::SpriteRenderer* s, Role role) { sprites.emplace_back(s, role); }
    static engine::Color ColorOf(Role role, Faction f) {
        switch (role) {
            case Role::Background:
                return ColorStaticData::GetBuildingUIBackgroundColor(f);
            case Role::DarkOutline:
                return ColorStaticData::GetDarkOurlineColor(f);
            case Role::LightOutline:
                return ColorStaticData::GetLightOurlineColor(f);
            case Role::Button:
                return ColorStaticData::GetBuildingUIButtonColor(f);
            case Role::Text:
                return ColorStaticData::GetBuildingUITextColor(f);
        }
        return engine::Color::White();
    }
    void Apply(Faction f) const {
        for (const auto& [s, role] : sprites)
            if (engine::SpriteRenderer* r = s.get()) r->color = ColorOf(role, f);
    }
};

}  // namespace panel_texts
