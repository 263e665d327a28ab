/*
 * Makes the edge sign for a base: the general sign set-up runs first, then the colour and number
 * are taken from the building's data. Following and placing the sign is left to SignToItem.
 */
#include "Battle/UI/SignsToObjects/SignToBase.h"

#include <string>

#include "Battle/Items/Buildings/Building.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/Templates.h"
#include "engine/render/TextLabel.h"

void SignToBase::Initiate(engine::GameObject* target) {
    SignToItem::Initiate(target);
    Building* base = target ? target->GetComponent<Building>() : nullptr;
    // A target that is not a building, or has no data yet, keeps the general sign without number
    // or faction colour.
    if (!base || !base->buildingData) return;
    targetColor = ColorStaticData::GetBuildingDamageColor(base->buildingData->faction);
    // The still sprite gives way to the number.
    if (engine::GameObject* still = nonRotatingSpriteObject.get()) still->SetActive(false);
    if (engine::GameObject* number = numberObject.get()) number->SetActive(true);
    if (numberTextMesh)
        numberTextMesh->text =
            std::to_string(base->buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer);
}

engine::GameObject* SignToBase::CreateSignToThisBase(engine::GameObject* base) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetSignToBasePrefab() : nullptr;
    engine::GameObject* sign = t ? engine::Templates::Instantiate(t) : nullptr;
    SignToBase* s = sign ? sign->GetComponent<SignToBase>() : nullptr;
    // A template without this component still yields its object, only not set up.
    if (!s) return sign;
    s->Initiate(base);
    return sign;
}
