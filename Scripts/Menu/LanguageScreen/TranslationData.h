#pragma once
#include <array>
#include <string>
#include <unordered_map>

// Every text the player sees, by key and language, from the one translations file of the assets.
// Rows are "key##text1##...##text18"; column j is language number j (languageID of the progress
// record). Keys and texts are kept in lower case.
class TranslationData {
public:
    static constexpr int numberOfLanguages = 19;  // index 0 holds the keys themselves

    static inline bool isInitiated = false;
    static inline std::array<std::unordered_map<std::string, std::string>, numberOfLanguages>
        arrayOfDictionariesByLanguage;

    // Reads "Translations/Translations" once.
    static void Initiate();
    // The text of the key in the player's language; "" (and an error line) when the key is missing.
    static std::string GetTextBasedOnTextID(const std::string& textID);
    // The same for a given language number; numbers outside 1-18 read the default column 1.
    static std::string GetTextBasedOnTextIDForLanguage(const std::string& textID, int languageID);

    // Fills the dictionaries from the text of a translations file (replacing what they held).
    static void ParseTranslations(const std::string& fileText);
    // Lower case as the language writes it (Turkish keeps its dotted and dotless i apart).
    static std::string ToLowerForLanguage(const std::string& text, int languageID);
    // The locale a language column is lower-cased with.
    static const char* LocaleOfLanguage(int languageID);

    // Tests: forget the file so that the next lookup reads it again.
    static void ResetForTests();
};
