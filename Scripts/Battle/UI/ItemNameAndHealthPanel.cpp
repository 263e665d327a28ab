/*
 * Keeps a name and health label floating over its target item, and for units a countdown of
 * remaining life. ShowFor sets the target and fills the texts, and Update then follows the target
 * and destroys the panel once the target is gone. Health is not polled: whoever changes it has to
 * call RefreshOn, while the unit panel renews its time by itself about once a second.
 */
#include "Battle/UI/ItemNameAndHealthPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Battle/Items/Item.h"
#include "Data/BattleData.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

namespace {
// Writes the text and its shadow together so that the two can't differ; either label may be
// missing.
void SetBoth(engine::TextLabel* a, engine::TextLabel* b, const std::string& text) {
    if (a) a->text = text;
    if (b) b->text = text;
}
}  // namespace

void ItemNameAndHealthPanel::ShowNameAndHealthPanel() {
    engine::GameObject* target = targetItem.get();
    if (!target) {
        engine::Log::Write("ERROR! target item == null");
        return;
    }
    Item* item = target->GetComponent<Item>();
    if (!item) {
        engine::Log::Write("ERROR! target gameObject does not have item component");
        return;
    }
    SetBoth(nameText, nameShadowText, item->GetItemNameText());
    RefreshHealthText();
}

void ItemNameAndHealthPanel::RefreshHealthText() {
    engine::GameObject* target = targetItem.get();
    Item* item = target ? target->GetComponent<Item>() : nullptr;
    if (!item || !item->itemData) {
        engine::Log::Write("ERROR! no item data");
        // Without item data a plain "100" replaces the old numbers, so a reused label does not
        // keep another item's health.
        SetBoth(healthText, healthShadowText, "100");
        return;
    }
    SetBoth(healthText, healthShadowText,
            std::to_string(item->itemData->currentHealth) + "/" + std::to_string(item->itemData->maxHealth));
}

void ItemNameAndHealthPanel::Update() {
    engine::GameObject* target = targetItem.get();
    if (!target) {
        engine::Destroy(gameObject());
        return;
    }
    // The target's local position is copied as it is, so panel and target need parents with the
    // same space to line up.
    const engine::Vec3 p = target->transform().localPosition();
    transform().SetLocalPosition({p.x, p.y + 0.75f, p.z - 1});
}

void UnitNameAndHealthPanel::ShowNameAndHealthPanel() {
    ItemNameAndHealthPanel::ShowNameAndHealthPanel();
    UpdateTimeLeft();
}

void UnitNameAndHealthPanel::UpdateTimeLeft() {
    engine::GameObject* target = targetItem.get();
    Item* item = target ? target->GetComponent<Item>() : nullptr;
    if (!item || !item->itemData) return;
    const float left =
        item->itemData->maxTimeOfExistanceInSeconds - item->itemData->currentTimeOfExistanceInSeconds;
    // Whole seconds are rounded down: 12.7 left shows 12. A life already overrun shows 0, and long
    // lives stop at 999.
    const int seconds = std::clamp(static_cast<int>(std::floor(left)), 0, 999);
    SetBoth(timeLeftText, timeLeftTextShadow,
            TranslationData::GetTextBasedOnTextID("timeLeft") + ": " + std::to_string(seconds));
}

// If the target is gone, the base call has already asked for the panel's destruction, and
// UpdateTimeLeft returns without touching the text.
void UnitNameAndHealthPanel::Update() {
    ItemNameAndHealthPanel::Update();
    if (BattleData::timeSinceRoundStart < timeToUpdate) return;
    // The next refresh is due one second of round time from now, which saves building the string
    // each frame.
    timeToUpdate = BattleData::timeSinceRoundStart + 1;
    UpdateTimeLeft();
}

void ItemNameAndHealthPanel::ShowFor(engine::GameObject* panel, engine::GameObject* target) {
    ItemNameAndHealthPanel* p = panel ? panel->GetComponent<ItemNameAndHealthPanel>() : nullptr;
    if (!p) return;
    // The target must be set before the texts are filled, since they are read from it. The call
    // below is virtual, so a unit's panel gets its time left too.
    p->targetItem = target;
    p->ShowNameAndHealthPanel();
}

void ItemNameAndHealthPanel::RefreshOn(engine::GameObject* panel) {
    if (ItemNameAndHealthPanel* p = panel ? panel->GetComponent<ItemNameAndHealthPanel>() : nullptr)
        p->RefreshHealthText();
}
