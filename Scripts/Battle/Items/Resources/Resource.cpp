/*
 * Registers a field resource by type and by cell, then hands out its amount on request until none
 * is left. Draining it to zero triggers the removal.
 */
#include "Battle/Items/Resources/Resource.h"

#include <algorithm>

#include "Data/BattleData.h"
#include "Menu/LanguageScreen/TranslationData.h"

void Resource::InitiateWhenDataIsFilled() {
    Item::InitiateWhenDataIsFilled();
    if (!itemData) return;
    BattleData::AddToResourceList(gameObject(), itemData->resourceType);
    BattleData::TryToAddItemToItemArray(gameObject(), GetColumnBasedOnTransformLocalPos(),
                                        GetRowBasedOnTransformLocalPos());
}

std::string Resource::GetItemNameText() {
    return TranslationData::GetTextBasedOnTextID("resource");
}

int Resource::GiveResourceIfPossible(int amountThatIsAsked) {
    if (!itemData || amountThatIsAsked <= 0 || itemData->currentHealth <= 0) return 0;
    // Asked for 5 with 3 left, it gives 3, so callers must use the returned amount.
    const int taken = std::min(amountThatIsAsked, itemData->currentHealth);
    itemData->currentHealth -= taken;
    // The hook runs after the subtraction but before the zero handling, so it also runs for the
    // last portion.
    DoStuffAfterResourceWasGiven(taken);
    if (itemData->currentHealth <= 0) DoThisWhenHealthIsZero();
    return taken;
}

void Resource::DoThisWhenHealthIsZero() {
    BattleData::RemoveFromResourceList(gameObject(),
                                       itemData ? itemData->resourceType : ResourceType::ENERGY);
    Item::DoThisWhenHealthIsZero();
}
