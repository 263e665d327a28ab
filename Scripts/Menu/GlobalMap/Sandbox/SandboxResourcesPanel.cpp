/*
 * Adds a fixed amount of one resource to the human player and floats a reward text above the
 * pressed button. The text object comes from a pool, and the amount is credited before anything
 * visual is attempted, so a missing button or text costs only the display.
 */
#include "Menu/GlobalMap/Sandbox/SandboxResourcesPanel.h"

#include <string>

#include "Battle/UI/ResourceRewardText.h"
#include "Data/BattleData.h"
#include "Data/ObjectPools.h"
#include "NamesHolder.h"
#include "ZPositions.h"

void SandboxResourcesPanel::GiveResourceAndShowTexnAboveThisButton(ResourceType resourceType,
                                                                   int butonNumber) {
    BattleData::ChangeResourceByThisAmount(amountPerPress, resourceType, BattleData::humanPlayerFaction);
    if (butonNumber < 0 || butonNumber >= static_cast<int>(arrayOfButtons.size())) return;
    engine::GameObject* button = arrayOfButtons[static_cast<std::size_t>(butonNumber)].get();
    ObjectPools* pools = ObjectPools::Instance();
    engine::GameObject* text = pools ? pools->GetResourceRewardFromQueue() : nullptr;
    if (!button || !text) return;
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsHolder))
        text->transform().SetParent(holder, false);
    // The world position is set after the parent change, which would otherwise shift it. Then only
    // the local z is replaced, putting the text at the damage texts' depth within its holder.
    const engine::Vec3 p = button->transform().position();
    text->transform().SetPosition({p.x, p.y + 1, p.z});
    const engine::Vec3 local = text->transform().localPosition();
    text->transform().SetLocalPosition({local.x, local.y, ZPositions::damageTexts});
    text->transform().SetLocalScale({1, 1, 1});
    ResourceRewardText::ShowOn(text, std::to_string(amountPerPress), resourceType);
}
