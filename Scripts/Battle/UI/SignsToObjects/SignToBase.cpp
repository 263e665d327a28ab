#include "Battle/UI/SignsToObjects/SignToBase.h"

#include <string>

#include "Battle/Items/Buildings/Building.h"
#include "Data/ColorStaticData.h"
#include "engine/render/TextLabel.h"

void SignToBase::Initiate(engine::GameObject* target) {
    SignToItem::Initiate(target);
    Building* base = target ? target->GetComponent<Building>() : nullptr;
    if (!base || !base->buildingData) return;
    targetColor = ColorStaticData::GetBuildingDamageColor(base->buildingData->faction);
    if (engine::GameObject* still = nonRotatingSpriteObject.get()) still->SetActive(false);
    if (engine::GameObject* number = numberObject.get()) number->SetActive(true);
    if (numberTextMesh)
        numberTextMesh->text = std::to_string(base->buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer);
}
