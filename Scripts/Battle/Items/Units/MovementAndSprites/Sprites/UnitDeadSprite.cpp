/*
 * Turns an object into the picture a dead unit leaves behind. ShowDeadSprite has to run first: it
 * restarts the clock, picks the frame from the unit's data and copies the unit's placement. Update
 * then fades the picture by the same clock and destroys the object once the time is up.
 */
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"

#include <algorithm>

#include "Battle/Items/Units/Generic/UnitData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void UnitDeadSprite::ShowDeadSprite(const UnitData* unitData, const engine::Transform* transform1) {
    existanceTimer = 0;
    thisTransform = &transform();
    spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (unitData && spriteRenderer) {
        if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
            spriteRenderer->sprite = catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
                unitData->faction, unitData->unitType, unitData->itemLevel, unitData->unitMutation,
                UnitSpriteType::BEING_DEAD);
    }
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
        thisTransform->SetParent(holder, false);
    // The holder is set before these local values, because they count relative to the parent.
    if (transform1) {
        const engine::Vec3 p = transform1->localPosition();
        thisTransform->SetLocalPosition({p.x, p.y, 0.99f});
        thisTransform->SetLocalEulerAngles(transform1->localEulerAngles());
        thisTransform->SetLocalScale(transform1->localScale());
    }
}

void UnitDeadSprite::Update() {
    existanceTimer += engine::Time::deltaTime;
    // A linear fade: with 6 seconds in all, alpha is 0.5 after 3. The clamp keeps it from going
    // negative when the last frame overshoots.
    if (spriteRenderer) spriteRenderer->color.a = std::max(0.f, 1 - existanceTimer / _totalTimeToExist);
    if (existanceTimer >= _totalTimeToExist) engine::Destroy(gameObject());
}
