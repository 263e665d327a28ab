/*
 * Shows and sells one upgrade kind of one base. CreateUpgradeGroup binds the row to its kind, base
 * and panel, and RefreshGroup redraws values, price, button colour and level squares from the
 * level stored in the base's data. ClickButton takes the resource, raises that level, has the base
 * recompute its parameters and asks the panel to refresh. The row keeps no copy of the level, so a
 * redraw follows the base data.
 */
#include "Battle/Menu/Buildings/UpgradeBaseGroup.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/UpgradePanelTexts.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "HelperMethods.h"
#include "engine/core/Templates.h"

using namespace panel_texts;
using engine::Vec3;

namespace {
int Row(BaseUpgradeType t) {
    return static_cast<int>(t);
}
}  // namespace

void UpgradeBaseGroup::CreateUpgradeGroup(BaseUpgradeType type, BaseScript* base, UpgradeBasesPanel* panel) {
    upgradeType = type;
    targetBaseScript = base;
    upgradeBasePanelScript = panel;
    upgradeResourceType =
        BaseStaticData::GetResourceTypeToMakeThisBaseUpgrade(type, BattleData::humanPlayerFaction);
    // The top level has to be known before RefreshGroup runs, because the price, the value text
    // and the number of squares depend on it.
    maxUpgradeLevel = BaseStaticData::BaseUpgradeTypeMaxLevel[type];
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance()) {
        if (auto* s = priceSprite.get()) s->sprite = catalogue->GetResourceIcon(upgradeResourceType);
        if (auto* s = upgradeBaseTypeSprite.get()) s->sprite = catalogue->GetBaseUpgradeIcon(type);
    }
    Set(descriptionTextMesh, Upper(T(ToString(type))));
    RefreshGroup();
}

// Without a base or its data the level is 0. The array may also be shorter than this kind's row,
// which means the kind was not bought yet; ClickButton grows it on the first purchase.
int UpgradeBaseGroup::CurrentLevel() const {
    const BaseScript* base = targetBaseScript.get();
    if (!base || !base->baseData) return 0;
    const auto& levels = base->baseData->levelOfBaseUpgradesArray;
    const auto i = static_cast<std::size_t>(Row(upgradeType));
    return i < levels.size() ? levels[i] : 0;
}

// The price table is indexed by the level the base has now: entry 0 is the price of going from 0
// to 1. The check against the top level keeps the index within the levels that can still be
// bought.
int UpgradeBaseGroup::Price() const {
    const int level = CurrentLevel();
    return level < maxUpgradeLevel ? BaseStaticData::currencyToUpgradeBaseUpgradeType[upgradeType][level] : 0;
}

void UpgradeBaseGroup::RefreshGroup() {
    const int level = CurrentLevel();
    const auto& values = BaseStaticData::BaseUpgradeCharacteristics[upgradeType];
    // The values include one for level 0, so level + 1 is still a valid index below the top. With
    // a top level of 3, level 2 shows values[2] -> values[3], and level 3 shows values[3] alone.
    if (level < maxUpgradeLevel) {
        Set(parametersTextMesh, HelperMethods::ShortestText(values[level]) + " -> " +
                                    HelperMethods::ShortestText(values[level + 1]));
        Show(maxLevelText, false);
        Show(buyButtonAndPriceGroup, true);
        Set(priceText, std::to_string(Price()));
        const int stock = BattleData::GetResourceValue(upgradeResourceType, BattleData::humanPlayerFaction);
        if (auto* b = buyButtonBackgroundSprite.get())
            b->color = stock >= Price() ? ColorStaticData::GetActiveBuyButtonGreenColor()
                                        : ColorStaticData::GetInactiveBuyButtonGreyColor();
    } else {
        Set(parametersTextMesh, HelperMethods::ShortestText(values[level]));
        Show(maxLevelText, true);
        Show(buyButtonAndPriceGroup, false);
    }
    ShowLevelWithSquareSprites();
}

void UpgradeBaseGroup::ShowLevelWithSquareSprites() {
    engine::GameObject* holder = levelWithSquareSpritesHolder.get();
    engine::TextLabel* text = descriptionTextMesh.get();
    if (!holder) return;
    engine::Transform& h = holder->transform();
    // Counting down keeps the remaining indices right even if a destroyed child leaves the list at
    // once.
    for (int i = h.childCount() - 1; i >= 0; --i) engine::Destroy(h.GetChild(i)->gameObject());
    // The description shrinks for long translations so that the squares keep their room.
    const float squaresWidth = 0.33f + 0.4f * static_cast<float>(maxUpgradeLevel);
    // Five levels reserve 0.33 + 0.4 x 5 = 2.33, which leaves the text 7.6 - 2.33 = 5.27 of the
    // default room.
    const float width = FitWidth(text, descriptionRoom - squaresWidth);
    const Vec3 at = text ? text->transform().localPosition() : Vec3{};
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* square =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::whiteSquarePrefab) : nullptr;
    if (!square) return;
    const int level = CurrentLevel();
    for (int i = 0; i < maxUpgradeLevel; ++i) {
        engine::GameObject* s = engine::Templates::Instantiate(square, holder);
        if (!s) return;
        // Squares start 0.33 after the fitted text and follow in steps of 0.4; at scale 0.3 this
        // leaves gaps between them.
        s->transform().SetLocalPosition(
            {at.x + width + 0.33f + 0.4f * static_cast<float>(i), at.y, at.z - 0.01f});
        s->transform().SetLocalScale({0.3f, 0.3f, 1});
        // At level 2 of 5, squares 0 and 1 are bright and the other three are faint.
        if (auto* r = s->GetComponent<engine::SpriteRenderer>())
            r->color = {1, 1, 1, i < level ? 0.8f : 0.1f};
    }
}

void UpgradeBaseGroup::ClickButton() {
    BaseScript* base = targetBaseScript.get();
    if (!base || !base->baseData) return;
    const int level = CurrentLevel();
    const Faction human = BattleData::humanPlayerFaction;
    if (level < maxUpgradeLevel && BattleData::GetResourceValue(upgradeResourceType, human) >= Price()) {
        // Price() is worked out from the current level, so the payment has to come before the
        // level is raised; afterwards it would give the cost of the following level.
        BattleData::ChangeResourceByThisAmount(-Price(), upgradeResourceType, human);
        auto& levels = base->baseData->levelOfBaseUpgradesArray;
        const auto i = static_cast<std::size_t>(Row(upgradeType));
        if (levels.size() <= i) levels.resize(i + 1, 0);
        levels[i] += 1;
        // The player has found the upgrades: the one-time hint is not needed any more.
        if (GameDataValues* values = GameData::LoadedValues(); values && values->generalBoolArray.size() > 2)
            values->generalBoolArray[2] = true;
    }
    // This runs on clicks that bought nothing too. The panel's refresh then redraws this row along
    // with the others, since a purchase can change what they can afford.
    base->UpdateBaseParametersAccordingToUpgradeLevels();
    if (UpgradeBasesPanel* panel = upgradeBasePanelScript.get()) panel->RefreshScreen();
}
