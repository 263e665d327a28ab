/*
 * Turns the device's language, given as a name or a locale, into the number stored in languageID.
 * The text is lowercased and stripped, matched first as a full name and then by its language code,
 * with Chinese split by script or region at the end. A result of 0 reports no match, and
 * SetLanguageToSystem then leaves the field alone.
 */
#include "Data/SaveLoad/GameDataValues.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string Lower(std::string_view s) {
    std::string r(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char holding a non-ASCII byte can be.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

}  // namespace

int32_t GameDataValues::LanguageIdForSystemLanguage(std::string_view systemLanguage) {
    std::string s = Lower(systemLanguage);
    // "Chinese (Simplified)" becomes "chinesesimplified" here, which the name table maps to 13.
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '(' || c == ')'; }),
            s.end());
    struct Name {
        const char* name;
        int32_t id;
    };
    static const Name names[] = {
        {"english", 2},
        {"russian", 3},
        {"belarusian", 3},
        {"french", 4},
        {"german", 5},
        {"portuguese", 6},
        {"italian", 7},
        {"spanish", 8},
        {"polish", 9},
        {"korean", 11},
        {"japanese", 12},
        {"chinese", 13},
        {"chinesesimplified", 13},
        {"chinesetraditional", 14},
        {"dutch", 15},
        {"swedish", 16},
        {"turkish", 17},
        {"ukrainian", 18},
    };
    for (auto& n : names)
        if (s == n.name) return n.id;

    // A locale: language code, then optional script or region ("zh_Hant_TW", "pt-BR", "en_US.UTF-8").
    std::string code = s.substr(0, s.find_first_of("_-.@"));
    // "zh_Hant_TW" arrives as "zh_hant_tw": code is "zh" and rest is "_hant_tw", giving 14. A bare
    // "zh" leaves rest empty and gives 13.
    std::string rest = code.size() < s.size() ? s.substr(code.size()) : std::string();
    static const Name codes[] = {
        {"en", 2}, {"ru", 3},  {"be", 3},  {"fr", 4},  {"de", 5},  {"pt", 6},  {"it", 7},  {"es", 8},
        {"pl", 9}, {"ko", 11}, {"ja", 12}, {"nl", 15}, {"sv", 16}, {"tr", 17}, {"uk", 18},
    };
    for (auto& c : codes)
        if (code == c.name) return c.id;
    if (code == "zh") {
        bool traditional = rest.find("hant") != std::string::npos || rest.find("tw") != std::string::npos ||
                           rest.find("hk") != std::string::npos || rest.find("mo") != std::string::npos;
        return traditional ? 14 : 13;
    }
    return 0;
}

void GameDataValues::SetLanguageToSystem(std::string_view systemLanguage) {
    int32_t id = LanguageIdForSystemLanguage(systemLanguage);
    if (id != 0) languageID = id;
}
