/*
 * Picks a font size from the screen height and shrinks the characters by the same factor, so the
 * size in the world stays near sizeInUnits. Awake computes sharpness, and OnEnable applies it
 * through ChangeValues together with the current language. At height 1080 sharpness is 1080 / 150
 * = 7.2, so a label of size 10 gets font size 72 and character size 0.139, about 10 units.
 */
#include "Text/SharpTextOnStart.h"

#include <cmath>

#include "Text/TextLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLabel.h"

namespace {

constexpr int kJapaneseLanguage = 12;
constexpr float kJapaneseSizeDivisor = 1.4f;  // its glyphs fill more of the em
constexpr int kLargestFontSize = 500;

// Halves go to the even neighbour, whatever the floating-point rounding mode.
double RoundHalfToEven(double v) {
    double down = std::floor(v);
    double rest = v - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    // Exactly half: 2.5 has the even floor 2 and stays there, 3.5 has the odd floor 3 and becomes
    // 4.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace

int SharpTextOnStart::FontSizeFor(float sizeInUnits, float sharpness, int languageID) {
    float size = languageID == kJapaneseLanguage ? sizeInUnits / kJapaneseSizeDivisor : sizeInUnits;
    double rounded = RoundHalfToEven(static_cast<double>(size * sharpness));
    // Both limits are checked before the cast, because converting NaN or a number too large for
    // int is undefined.
    if (!(rounded >= 2)) return 1;  // also NaN
    if (rounded >= kLargestFontSize) return kLargestFontSize;
    return static_cast<int>(rounded);
}

float SharpTextOnStart::CharacterSizeFor(float sharpness) {
    float characterSize = 1.f / sharpness;
    // A sharpness of 0 gives infinity, which fails the upper limit and falls back to 0.15.
    return characterSize > 0 && characterSize < 1000 ? characterSize : 0.15f;
}

void SharpTextOnStart::Awake() {
    if (!textMesh) textMesh = gameObject()->GetComponent<engine::TextLabel>();
    sharpness =
        static_cast<float>(engine::Screen::height()) / (smoothCoef * approximateCameraOrthographicSize);
}

void SharpTextOnStart::OnEnable() {
    ChangeValues();
}

void SharpTextOnStart::ChangeValues() {
    if (!textMesh) textMesh = gameObject()->GetComponent<engine::TextLabel>();
    if (!textMesh) {
        engine::Log::Error("SharpTextOnStart on " + gameObject()->name() + " has no text label");
        return;
    }
    textMesh->fontSize = FontSizeFor(sizeInUnits, sharpness, CurrentTextLanguageID());
    textMesh->characterSize = CharacterSizeFor(sharpness);
}
