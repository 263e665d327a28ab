/*
 * Breaks a label's text into lines, by words or by characters depending on the current language.
 * WrapText picks the mode; each mode finds the label, gets the unwrapped source, wraps it and
 * stores both forms through Show. The next call compares the label with the stored result to tell
 * its own output from new text. The width must be set for the language before wrapping, because
 * WrapText does not refresh it.
 */
#include "Text/Wrapping.h"

#include <vector>

#include "Text/TextController111.h"
#include "Text/TextLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

namespace {

constexpr std::string_view kForcedBreakWord = "%%";
constexpr char kDroppedInCharacterMode = '%';

bool IsContinuationByte(char c) {
    // In UTF-8 the second and later bytes of a character have 10 as their top two bits, so
    // counting the other bytes counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text) {
        // A continuation byte at the very start has nothing to join, so it becomes an entry of its
        // own.
        if (IsContinuationByte(c) && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

}  // namespace

int Wrapping::MaxNumberOfSymbolsForLanguage(int symbolsInALine, int languageID) {
    // Whole-number arithmetic: 12 / 1.2 in floats truncates to 9.
    switch (languageID) {
        case 10:
        case 12:
            // Multiplying comes first, since 5 / 6 alone would be 0 in whole numbers: 20 gives 100
            // / 6 = 16.
            return symbolsInALine * 5 / 6;
        case 11:
        case 13:
        case 14:
            // 20 gives 100 / 8 = 12.
            return symbolsInALine * 5 / 8;
        default:
            return symbolsInALine;
    }
}

bool Wrapping::LanguageWrapsByCharacters(int languageID) {
    return languageID == 12 || languageID == 13 || languageID == 14;
}

std::string Wrapping::WrapByWords(const std::string& text, int maxNumberOfSymbols) {
    std::string result;
    std::string line;
    int lineLength = 0;
    std::size_t start = 0;
    // Equality lets the empty word after a trailing blank through, and makes empty text one empty
    // word. After the last word start is size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;

        if (word == kForcedBreakWord) {
            // The line is closed even when empty, so "a %% b" gives two lines and "a %% %% b" has
            // a blank one between them.
            result += line + "\n";
            line.clear();
            lineLength = 0;
            continue;
        }
        int wordLength = CharacterCount(word);
        // A word always fits an empty line: a long first word must not leave a blank line above it.
        if (line.empty()) {
            line = word;
            lineLength = wordLength;
        } else if (lineLength + 1 + wordLength <= maxNumberOfSymbols) {
            // The 1 is the blank: at width 5, "ab" and "cd" share a line, 2 + 1 + 2 = 5, and "ef"
            // starts the next. Words are not split, so one longer than the width overruns it.
            line += " " + word;
            lineLength += 1 + wordLength;
        } else {
            result += line + "\n";
            line = word;
            lineLength = wordLength;
        }
    }
    return result + line;
}

std::string Wrapping::WrapByIndividualCharacters(const std::string& text, int maxNumberOfSymbols) {
    std::string result;
    std::string line;
    int lineLength = 0;
    for (const std::string& character : Characters(text)) {
        // Each % is dropped, so the "%%" word leaves no mark and forces no break in this mode.
        if (character.size() == 1 && character[0] == kDroppedInCharacterMode) continue;
        // Room for a blank and the character, as the word rule leaves; an empty line takes any.
        if (lineLength == 0 || lineLength + 2 <= maxNumberOfSymbols) {
            line += character;
            ++lineLength;
        } else {
            // At width 10 a line closes with 9 characters, since 9 + 2 is more than 10.
            result += line + "\n";
            line = character;
            lineLength = 1;
        }
    }
    return result + line;
}

void Wrapping::Awake() {
    if (!thisTextMesh) thisTextMesh = gameObject()->GetComponent<engine::TextLabel>();
    awakeHappened = true;
}

void Wrapping::OnEnable() {
    SetMaxNumberOfSymbolsForCurrentLanguage();
    // A translated label is wrapped by its controller once the new text is in.
    auto* controller = gameObject()->GetComponent<TextController111>();
    // An enabled controller calls WrapText itself after setting the translation; wrapping here as
    // well would work on the text from before it.
    if (!controller || !controller->enabled()) WrapText();
}

void Wrapping::SetMaxNumberOfSymbolsForCurrentLanguage() {
    maxNumberOfSymbols = MaxNumberOfSymbolsForLanguage(maxNumberOfSymbolsInALine, CurrentTextLanguageID());
}

bool Wrapping::FindLabel() {
    if (!thisTextMesh) thisTextMesh = gameObject()->GetComponent<engine::TextLabel>();
    if (!thisTextMesh) engine::Log::Error("Wrapping on " + gameObject()->name() + " has no text label");
    return thisTextMesh != nullptr;
}

std::string Wrapping::SourceText() const {
    // Needs FindLabel to have succeeded. Text that differs from our last result was set by someone
    // else and becomes the new source.
    if (wrappedBefore_ && thisTextMesh->text == lastWrappedText_) return lastSourceText_;
    return thisTextMesh->text;
}

void Wrapping::Show(std::string wrapped, std::string source) {
    // The label is assigned before the string is moved from. Both strings must be stored together,
    // or SourceText would return a source that doesn't belong to the label's text.
    thisTextMesh->text = wrapped;
    lastWrappedText_ = std::move(wrapped);
    lastSourceText_ = std::move(source);
    wrappedBefore_ = true;
}

void Wrapping::WrapText() {
    if (LanguageWrapsByCharacters(CurrentTextLanguageID()))
        WrapTextByIndividualCharacters();
    else
        WrapTextByWords();
}

void Wrapping::WrapTextByWords() {
    if (!FindLabel()) return;
    std::string source = SourceText();
    std::string wrapped = WrapByWords(source, maxNumberOfSymbols);
    Show(std::move(wrapped), std::move(source));
}

void Wrapping::WrapTextByIndividualCharacters() {
    if (!FindLabel()) return;
    std::string source = SourceText();
    std::string wrapped = WrapByIndividualCharacters(source, maxNumberOfSymbols);
    Show(std::move(wrapped), std::move(source));
}
