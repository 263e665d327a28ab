/*
 * Turns text IDs, enum values and screen measurements into what battle panels display, and
 * switches game time off and on for them. Texts go through translation first and wrapping second,
 * so line breaks are computed on the words the player reads. Picture lookups return null when the
 * catalogue or the item is missing, and ShowPictureFitting accepts that null. The functions keep
 * no state of their own; they read the battle, save and screen data and change the label, the
 * renderer or the time scale they work on.
 */
#include "Battle/Menu/PanelTexts.h"

#include <algorithm>

#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Text/Wrapping.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace PanelTexts {

std::string Translated(const std::string& textID) {
    return TranslationData::GetTextBasedOnTextID(textID);
}

std::string WrappedForLanguage(const std::string& text, int symbolsInALine) {
    const GameDataValues* values = GameData::LoadedValues();
    // Language 1 stands in until the saved values are loaded, so texts can be wrapped before then.
    const int language = values ? values->languageID : 1;
    // The requested line length is first converted for the language, and the same language then
    // decides whether lines may break inside words.
    const int width = Wrapping::MaxNumberOfSymbolsForLanguage(symbolsInALine, language);
    return Wrapping::LanguageWrapsByCharacters(language) ? Wrapping::WrapByIndividualCharacters(text, width)
                                                         : Wrapping::WrapByWords(text, width);
}

void ShowFittingText(engine::TextLabel* label, const std::string& text, float emInWorldUnits,
                     float maxWidth) {
    if (!label) return;
    label->text = text;
    // The font size is a divisor on the next line, so zero or a negative value is replaced first.
    if (label->fontSize <= 0) label->fontSize = 64;
    // The character size is reset from the wanted height on every call, so an earlier shrink does
    // not carry over. A height of 0.8 with font size 64 gives 0.125.
    label->characterSize = emInWorldUnits * 10 / static_cast<float>(label->fontSize);
    // Measured after the text and character size are set, since both affect the width. A text 15
    // units wide in a room of 12.5 is scaled by 12.5/15, about 0.83; narrower text is never
    // enlarged.
    const float width = label->LocalSize().x;
    if (width > maxWidth && width > 0) label->characterSize *= maxWidth / width;
}

int PlayerMutationOf(UnitType unitType) {
    const auto& m = BattleData::playerUnitMutatuion;
    // A negative value becomes a huge unsigned index, so this one bounds check covers both ends,
    // and kinds outside the array count as unmutated.
    const auto i = static_cast<std::size_t>(unitType);
    return i < m.size() ? m[i] : 0;
}

std::shared_ptr<const engine::Sprite> UnitPicture(Faction faction, UnitType unitType) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue || unitType == UnitType::NULL_) return nullptr;
    return catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
        faction, unitType, 0, PlayerMutationOf(unitType), UnitSpriteType::WITHOUT_SHADOW);
}

std::shared_ptr<const engine::Sprite> ArtifactPicture(ArtifactType artifactType) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue || artifactType == ArtifactType::NULL_) return nullptr;
    return catalogue->GetArtifactSprite(artifactType);
}

std::shared_ptr<const engine::Sprite> ResourceIcon(ResourceType resourceType) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetResourceIcon(resourceType) : nullptr;
}

void ShowPictureFitting(engine::SpriteRenderer* renderer, std::shared_ptr<const engine::Sprite> picture,
                        float size) {
    if (!renderer) return;
    // Scale 1 remains for a null picture or one without size, which avoids dividing by zero.
    // Otherwise one factor serves both axes: a 4 by 2 picture with size 2.6 gets 0.65 and appears
    // as 2.6 by 1.3.
    float scale = 1;
    if (picture) {
        const engine::Vec2 s = picture->SizeInUnits();
        const float longer = std::max(s.x, s.y);
        if (longer > 0) scale = size / longer;
    }
    // The pointer is moved away here, so the size has to be read before this line.
    renderer->sprite = std::move(picture);
    renderer->transform().SetLocalScale({scale, scale, 1});
}

float SafeAreaMiddleY() {
    const float top = ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints();
    const float pixelsPerUnit = ScreenParameters::numberOfPixelsInOneWorldPoint();
    // The bottom inset comes in pixels and is converted to world units; with no valid pixel ratio
    // it counts as zero.
    const float bottomInset =
        pixelsPerUnit > 0
            ? ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels() / pixelsPerUnit
            : 0;
    const float bottom =
        -ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints() +
        bottomInset;
    // Both edges are measured from the screen centre, up being positive. With the top at 9, the
    // screen bottom at -10 and an inset of 2, the safe bottom is -8 and the middle is 0.5.
    return (top + bottom) * 0.5f;
}

ResourceType SecondResourceOf(Faction faction) {
    return UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(faction);
}

void PauseForPanel() {
    // Only the engine's time scale is changed. BattleData::timeScale keeps the chosen speed, which
    // is where RestoreBattleSpeed finds it, so pausing twice loses nothing and one restore is
    // enough.
    engine::Time::SetTimeScale(0);
}

void RestoreBattleSpeed() {
    engine::Time::SetTimeScale(BattleData::timeScale);
}

}  // namespace PanelTexts
