#pragma once
#include <memory>
#include <string>

#include "Data/Enums.h"
#include "engine/assets/Assets.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// Small shared pieces of the battle panels: translated and wrapped texts, labels kept inside their
// room, unit pictures, and the game speed given back when a modal panel closes.
namespace PanelTexts {

std::string Translated(const std::string& textID);
// Broken into lines for the player's language (by words, or by characters where words are not spaced).
std::string WrappedForLanguage(const std::string& text, int symbolsInALine);
// Sets the text and shrinks the label's characters when the text is wider than maxWidth.
void ShowFittingText(engine::TextLabel* label, const std::string& text, float emInWorldUnits, float maxWidth);
// Frame 0 of the kind's sheet for the faction and the player's mutation of that kind.
std::shared_ptr<const engine::Sprite> UnitPicture(Faction faction, UnitType unitType);
std::shared_ptr<const engine::Sprite> ArtifactPicture(ArtifactType artifactType);
std::shared_ptr<const engine::Sprite> ResourceIcon(ResourceType resourceType);
int PlayerMutationOf(UnitType unitType);
// Shows the picture scaled so that its longer side is `size` units (none hides nothing, it is just empty).
void ShowPictureFitting(engine::SpriteRenderer* renderer, std::shared_ptr<const engine::Sprite> picture,
                        float size);
// The y of the middle of the safe area, from the screen centre, in world units.
float SafeAreaMiddleY();
// The faction's second resource: WATER for ANT, ORE for ROBOT, ENERGY for BUG.
ResourceType SecondResourceOf(Faction faction);
// Pauses the game for a modal panel, and gives back the speed the player chose.
void PauseForPanel();
void RestoreBattleSpeed();

}  // namespace PanelTexts
