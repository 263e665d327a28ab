/*
 * Draws a building's health as a bar that shrinks towards its left end, with colour, numbers and a
 * turning wrench. Initiate hands over the shared building record, and from then on Update polls
 * that record each time, so nobody has to report a change of health. The parts are hidden while
 * there is no record, no positive maximum, or full health, and come back once health drops below
 * the maximum.
 */
#include "Battle/UI/BuildingBuiltProgressBar/BuildOrRepairProgressBar.h"

#include <algorithm>
#include <string>

#include "Battle/Items/Buildings/BuildingData.h"
#include "ZPositions.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
constexpr float barWidth = 1.9f;
constexpr engine::Color unbuiltBlue{46 / 255.f, 141 / 255.f, 217 / 255.f, 1};
constexpr engine::Color builtRed{217 / 255.f, 46 / 255.f, 53 / 255.f, 1};
}  // namespace

void BuildOrRepairProgressBar::Initiate(std::shared_ptr<BuildingData> data) {
    buildingItemData = std::move(data);
    everythingIsDisabled = false;
    // Updating at once shows the new record's state without waiting for the next frame.
    Update();
}

// Only the children are switched, and only when the state changes. The bar's own object stays
// active so that Update can bring the parts back later.
void BuildOrRepairProgressBar::SetPartsShown(bool shown) {
    if (everythingIsDisabled == !shown) return;
    everythingIsDisabled = !shown;
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(shown);
}

void BuildOrRepairProgressBar::Update() {
    const BuildingData* d = buildingItemData.get();
    if (!d || d->maxHealth <= 0 || d->currentHealth >= d->maxHealth) {
        SetPartsShown(false);
        return;
    }
    SetPartsShown(true);
    const float fraction =
        std::clamp(static_cast<float>(d->currentHealth) / static_cast<float>(d->maxHealth), 0.f, 1.f);
    if (progressBarTransform) {
        // The sprite is scaled about its centre, so the centre moves left as the bar shrinks. At
        // half health the width is 0.95 and the centre -0.475, which leaves the left edge of a
        // sprite one unit wide at -0.95, the same as at full health.
        progressBarTransform->SetLocalScale({fraction * barWidth, 0.3f, 1});
        progressBarTransform->SetLocalPosition(
            {fraction * 0.95f - 0.95f, 0, ZPositions::baseProgressBarZ - 0.2f});
    }
    trueIfColorIsBlueFalseIfRed = !d->isBuilt;
    if (progressBarTransform)
        if (auto* bar = progressBarTransform->gameObject()->GetComponent<engine::SpriteRenderer>())
            bar->color = trueIfColorIsBlueFalseIfRed ? unbuiltBlue : builtRed;
    if (healthText) healthText->text = std::to_string(d->currentHealth) + "/" + std::to_string(d->maxHealth);
    if (engine::GameObject* wrench = repareRotatingAnimationObject.get()) {
        wrench->SetActive(d->buildingIsBeingReparedRightNow);
        if (d->buildingIsBeingReparedRightNow) {
            engine::Vec3 e = wrench->transform().localEulerAngles();
            // Half a turn per second, scaled by the frame time so that the speed does not depend
            // on the frame rate.
            e.z -= 180 * engine::Time::deltaTime;
            wrench->transform().SetLocalEulerAngles(e);
        }
    }
}

void BuildOrRepairProgressBar::InitiateOn(engine::GameObject* bar, std::shared_ptr<BuildingData> data) {
    if (auto* b = bar ? bar->GetComponent<BuildOrRepairProgressBar>() : nullptr) b->Initiate(std::move(data));
}
