/*
 * Colours a panel for the human player's faction and enters it in BattleData's list of panels.
 * RedrawPanel asks ColorStaticData for the colours and writes them into the renderers, so a change
 * of faction shows only after the next redraw.
 */
#include "BattlePanel.h"

#include <algorithm>

#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
void Paint(const std::vector<engine::Ref<engine::SpriteRenderer>>& list, engine::Color c) {
    // Empty references are skipped, so a list may hold entries whose renderer is gone.
    for (const auto& r : list)
        if (engine::SpriteRenderer* s = r.get()) s->color = c;
}
}  // namespace

void BattlePanel::RedrawPanel() {
    const Faction f = BattleData::humanPlayerFaction;
    Paint(listofbackgroundSpriteRenderers, ColorStaticData::GetBuildingUIBackgroundColor(f));
    Paint(listOfDarkOutlineSpriteRenderers, ColorStaticData::GetDarkOurlineColor(f));
    Paint(listOfLightOutlineSpriteRenderers, ColorStaticData::GetLightOurlineColor(f));
    Paint(listOfTransparentSpriteRenderers, ColorStaticData::GetTransparentBackgroundColor(f));
    for (const auto& r : listOfTextsThatShouldBeColoured)
        if (engine::TextLabel* t = r.get()) t->color = ColorStaticData::GetBuildingUITextColor(f);
    Paint(listOfButtonSpritesThatShouldBeColored, ColorStaticData::GetBuildingUIButtonColor(f));
}

void BattlePanel::Start() {
    RedrawPanel();
    auto& list = BattleData::listOfBattlePanels;
    engine::Ref<BattlePanel> self(this);
    // The search keeps a panel already in the list from being entered twice.
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}
