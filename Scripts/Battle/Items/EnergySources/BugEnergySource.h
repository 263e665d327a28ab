/*
 * Declares a resource item drawn from a body sprite and a leg sprite under a common scale holder.
 */
#pragma once
#include <memory>

#include "Battle/Items/EnergySources/BugEnergySourceData.h"
#include "Battle/Items/Resources/Resource.h"
#include "engine/render/SpriteRenderer.h"

// The body of a dead bug, eaten as energy.
class BugEnergySource : public Resource {
public:
    // The same object as itemData once the defaults are created; keep the two in step when
    // replacing the record.
    std::shared_ptr<BugEnergySourceData> bugEnergySourceData;
    engine::Ref<engine::SpriteRenderer> bodySprite;
    engine::Ref<engine::SpriteRenderer> legSprite;
    engine::Ref<engine::GameObject> bodyAndLegScaleHolder;

    // Fixed frames, so the look depends on the record's name and type.
    static constexpr int bodyFrame = 4;
    static constexpr int legFrame = 6;

    void CreateItemDataAndSetItToDefaultValues() override;
    void InitiateWhenDataIsFilled() override;
    SelectionBrackets* ShowBracketsAfterClickOntheItem() override;
};
