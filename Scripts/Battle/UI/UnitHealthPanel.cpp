/*
 * Copies a unit's health into a meter and label, then places the panel over the unit. Update does
 * it all, and destroys the panel's own object once the unit or its data is gone.
 */
#include "Battle/UI/UnitHealthPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "engine/render/TextLabel.h"

namespace {
constexpr float meterWidth = 3.3f;
}

void UnitHealthPanel::Update() {
    Unit* unit = parentUnit.get();
    if (!unit || !unit->unitData) {
        engine::Destroy(gameObject());
        return;
    }
    currentHealth = unit->unitData->currentHealth;
    // At least 1, so the division below never meets a zero.
    maxHealth = std::max(1, unit->unitData->maxHealth);
    if (healthMeterSprite) {
        const float w = static_cast<float>(currentHealth) / static_cast<float>(maxHealth) * meterWidth;
        healthMeterSprite->SetLocalScale({w, 0.5f, 1});
        // Keeps the left end fixed: 50 of 100 gives width 1.65 and centre -0.825, so the end stays
        // at -1.65.
        healthMeterSprite->SetLocalPosition({(meterWidth - w) * -0.5f, 0, -0.4f});
    }
    if (healthText) healthText->text = std::to_string(currentHealth) + "/" + std::to_string(maxHealth);
    if (BattleData::timeSinceRoundStart >= timeToCheckIfShouldShowOrHide) {
        // Visibility is decided about once per battle-clock second, so the holder can lag behind a
        // change in health.
        timeToCheckIfShouldShowOrHide = BattleData::timeSinceRoundStart + 1;
        if (engine::GameObject* h = holder.get()) h->SetActive(currentHealth < maxHealth);
    }
    // Upright, above the unit, and the unit's own size cancelled.
    const engine::Vec3 s = unit->transform().localScale();
    // A unit scaled by 2 gives 0.5; a zero scale falls back to 1 to avoid dividing by it.
    const float sx = s.x != 0 ? 1 / s.x : 1, sy = s.y != 0 ? 1 / s.y : 1;
    transform().SetLocalScale({sx, sy, 1});
    transform().SetRotation(engine::Quaternion::Euler(0, 0, 0));
    const engine::Vec3 up = unit->transform().position();
    transform().SetPosition({up.x, up.y + 1.7f, up.z - 0.2f});
}
