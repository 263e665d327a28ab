// The translations file is read as it stands: any bytes must parse, lower-case and answer lookups
// without a crash, logging what they get wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Menu/LanguageScreen/TranslationData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    static const bool clearAtExit = std::atexit([] { engine::World::Clear(); }) == 0;
    (void)clearAtExit;

    const std::string text(reinterpret_cast<const char*>(data), size);
    TranslationData::ParseTranslations(text);
    TranslationData::isInitiated = true;  // the file above stands for the asset

    // Every key read must be found again through the lookup, in every language.
    for (const auto& [key, same] : TranslationData::arrayOfDictionariesByLanguage[0]) {
        if (key != same) std::abort();
        for (int j = 1; j < TranslationData::numberOfLanguages; ++j)
            if (!TranslationData::arrayOfDictionariesByLanguage[j].count(key)) std::abort();
        (void)TranslationData::GetTextBasedOnTextIDForLanguage(key, 17);
    }
    // The input's first line as a key, in a language number taken from the input.
    const int language = size > 0 ? static_cast<int>(data[0]) - 100 : 1;
    (void)TranslationData::GetTextBasedOnTextIDForLanguage(text.substr(0, text.find('\n')), language);
    return 0;
}
