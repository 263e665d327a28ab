/*
 * Reads one translations file into a dictionary per language and answers text lookups from them.
 * Each row holds a key and then one cell per language, split at "##"; the cell's position is the
 * language number, and dictionary 0 maps each key to itself. The first lookup loads the file
 * through Initiate, and the dictionaries are shared by all callers. Both keys and texts are stored
 * in lower case, so lookups fold the asked key the same way.
 */
#include "Menu/LanguageScreen/TranslationData.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string_view>
#include <vector>

#include "Data/SaveLoad/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kTranslationsAsset = "Translations/Translations";
constexpr std::string_view kCellSeparator = "##";
// Keys are identifiers, not words of a language: one fixed casing for reading and for lookups.
constexpr int kKeyLanguage = 0;

// The two characters backslash and n become one line break, since a real one would end the row. A
// backslash before anything else, or at the end of the cell, is copied as it is.
std::string ReplaceLineBreakEscapes(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// Empty cells are kept so that positions still match languages: "a####b" gives "a", "" and "b".
// There is always at least one cell, which makes cells[0] valid for the caller. The views point
// into the line, so its text must outlive them.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t at = line.find(kCellSeparator, start);
        if (at == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, at - start));
        start = at + kCellSeparator.size();
    }
}

}  // namespace

// ToLowerForLanguage passes these codes to ICU as the locale for its casing rules.
const char* TranslationData::LocaleOfLanguage(int languageID) {
    switch (languageID) {
        case 3:
            return "ru";
        case 4:
            return "fr";
        case 5:
            return "de";
        case 6:
            return "pt";
        case 7:
            return "it";
        case 8:
            return "es";
        case 9:
            return "pl";
        case 11:
            return "ko";
        case 12:
            return "ja";
        case 13:
            return "zh_Hans";
        case 14:
            return "zh_Hant";
        case 15:
            return "nl";
        case 16:
            return "sv";
        case 17:
            return "tr";
        case 18:
            return "uk";
        default:
            return "en";  // the keys, the default column, English and column 10
    }
}

std::string TranslationData::ToLowerForLanguage(const std::string& text, int languageID) {
    // Plain ASCII lower-cases the same in every locale but Turkish; skip ICU for it.
    bool ascii = true;
    for (unsigned char c : text) {
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii && languageID != 17) {
        std::string out = text;
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    // Ill-formed UTF-8 comes out with replacement characters rather than failing.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    u.toLower(icu::Locale(LocaleOfLanguage(languageID)));
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Replaces whatever was loaded before. Bad rows are logged and skipped, so one mistake in the file
// does not lose the rest.
void TranslationData::ParseTranslations(const std::string& fileText) {
    for (auto& dictionary : arrayOfDictionariesByLanguage) dictionary.clear();

    std::string_view rest(fileText);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);  // a byte-order mark from an editor

    int lineNumber = 0;
    bool shortLineBefore = false;  // a short or empty line after the last row read
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        // For a last line without a line break, end is npos and substr takes all that remains;
        // rest then becomes empty and ends the loop.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        // Files with Windows line endings leave a carriage return here, which would otherwise
        // stick to the last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // The length is in bytes and is checked after the carriage return is gone, so a line of up
        // to three bytes counts as a gap.
        if (line.size() <= 3) {
            shortLineBefore = true;
            continue;
        }
        // Rows belong together; one that follows a gap is still read rather than lost.
        if (shortLineBefore && !arrayOfDictionariesByLanguage[kKeyLanguage].empty())
            engine::Log::Warning("Translations: short or empty line before line " +
                                 std::to_string(lineNumber));
        shortLineBefore = false;

        std::vector<std::string_view> cells = SplitCells(line);
        if (static_cast<int>(cells.size()) > numberOfLanguages)
            engine::Log::Warning("Translations: line " + std::to_string(lineNumber) + " has " +
                                 std::to_string(cells.size()) + " cells, the ones after " +
                                 std::to_string(numberOfLanguages) + " are ignored");

        std::string key = ToLowerForLanguage(ReplaceLineBreakEscapes(cells[0]), kKeyLanguage);
        if (key.empty()) {
            engine::Log::Warning("Translations: line " + std::to_string(lineNumber) + " has no key");
            continue;
        }
        // Keys are compared after lower-casing, so "Play" and "PLAY" are the same key and the
        // later row is dropped whole.
        if (arrayOfDictionariesByLanguage[kKeyLanguage].count(key)) {
            engine::Log::Warning("Translations: key " + key + " occurs again on line " +
                                 std::to_string(lineNumber) + ", the first one is kept");
            continue;
        }
        arrayOfDictionariesByLanguage[kKeyLanguage].emplace(key, key);
        // Every accepted key is put into every dictionary, so a lookup that fails means an unknown
        // key and not just an absent translation.
        for (int j = 1; j < numberOfLanguages; ++j) {
            // A row with fewer cells shows nothing in the languages it lacks.
            std::string text;
            if (j < static_cast<int>(cells.size()))
                text = ToLowerForLanguage(ReplaceLineBreakEscapes(cells[j]), j);
            arrayOfDictionariesByLanguage[j].emplace(key, std::move(text));
        }
    }
}

void TranslationData::Initiate() {
    if (isInitiated) return;
    // Set before loading, so a failed load is not tried again on each lookup; the dictionaries
    // then stay empty and lookups return an empty string.
    isInitiated = true;
    if (auto text = engine::Assets::LoadText(kTranslationsAsset)) {
        ParseTranslations(*text);
    } else {
        for (auto& dictionary : arrayOfDictionariesByLanguage) dictionary.clear();
        engine::Log::Error("Failed to load the translations file " + std::string(kTranslationsAsset));
    }
}

std::string TranslationData::GetTextBasedOnTextIDForLanguage(const std::string& textID, int languageID) {
    Initiate();
    // Number 0 holds the keys themselves and is no language to show, so it falls back to 1 like
    // any number out of range.
    if (languageID < 1 || languageID >= numberOfLanguages) languageID = 1;
    const auto& dictionary = arrayOfDictionariesByLanguage[languageID];
    auto it = dictionary.find(ToLowerForLanguage(textID, kKeyLanguage));
    if (it == dictionary.end()) {
        engine::Log::Write("ERROR! Failed to find text by text code " + textID);
        return "";
    }
    return it->second;
}

// Until game data is loaded, texts come from language 1.
std::string TranslationData::GetTextBasedOnTextID(const std::string& textID) {
    const GameDataValues* values = GameData::LoadedValues();
    return GetTextBasedOnTextIDForLanguage(textID, values ? values->languageID : 1);
}

// Clearing the flag makes the next lookup load the file again.
void TranslationData::ResetForTests() {
    isInitiated = false;
    for (auto& dictionary : arrayOfDictionariesByLanguage) dictionary.clear();
}
