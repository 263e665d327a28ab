/*
 * Dresses a resource item as a bug's corpse, using a record that names the body and its type.
 * Common resource initiation runs first, then the scale and the two sprites are set from that
 * record.
 */
#include "Battle/Items/EnergySources/BugEnergySource.h"

#include "Battle/UI/SelectionBrackets.h"
#include "Data/PrefabsAndTextures.h"

void BugEnergySource::CreateItemDataAndSetItToDefaultValues() {
    bugEnergySourceData = std::make_shared<BugEnergySourceData>();
    // Both pointers share one record, so changes made through the general item code show up here
    // too.
    itemData = bugEnergySourceData;
    itemColor = engine::Color::Clear();
}

void BugEnergySource::InitiateWhenDataIsFilled() {
    Resource::InitiateWhenDataIsFilled();
    // Tests the typed pointer, not itemData: a record assigned to itemData alone does not reach
    // this code.
    if (!bugEnergySourceData) return;
    const float s = bugEnergySourceData->visualScale;
    if (engine::GameObject* holder = bodyAndLegScaleHolder.get())
        holder->transform().SetLocalScale({s, s, 1});
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // Without a catalogue the sprites stay as they are.
    if (!catalogue) return;
    if (engine::SpriteRenderer* body = bodySprite.get())
        body->sprite = catalogue->GetBugBodySprite(bugEnergySourceData->bugBodyName,
                                                   bugEnergySourceData->bugBodyType, bodyFrame);
    if (engine::SpriteRenderer* legs = legSprite.get())
        legs->sprite = catalogue->GetBugLegSprite(bugEnergySourceData->bugBodyName, legFrame);
}

SelectionBrackets* BugEnergySource::ShowBracketsAfterClickOntheItem() {
    // The base call creates the brackets and stores them in infoBracketObject, so it must run
    // before they are shown again with 0.7 in place of 0.4.
    SelectionBrackets* brackets = Item::ShowBracketsAfterClickOntheItem();
    // A body is larger than a field item's default brackets.
    if (engine::GameObject* g = infoBracketObject.get())
        brackets = SelectionBrackets::ShowOn(g, 0.7f, 1.f, false);
    return brackets;
}
