/*
 * Builds crates for the battlefield along two paths that share one instantiation step. A new crate
 * gets default data plus a position worked out from its cell, while a saved crate has its default
 * record swapped for the stored one. On both paths InitiateWhenDataIsFilled comes last, because it
 * works from whatever itemData holds at that moment. A missing catalogue, template or object ends
 * either path early without a crate.
 */
#include "Battle/Items/Container/ContainerCreator.h"

#include <string>

#include "Battle/Items/Container/Container.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using engine::Log;

namespace {
// Parents the new object to the containers holder and returns its Container behaviour. An object
// without that behaviour is destroyed again, so a failed call leaves nothing behind on the field.
Container* InstantiateContainer(ContainerType containerType, engine::Vec3 localPosition) {
    const engine::Template* t = ContainerCreator::GetTemplateOfThisType(containerType);
    if (!t) return nullptr;  // the catalogue has said so
    engine::GameObject* g =
        engine::Templates::Instantiate(t, localPosition, engine::Quaternion::Identity(),
                                       NamesHolder::Get(&NamesHolder::battleScreenContainersHolder));
    if (!g) return nullptr;
    auto* container = g->GetComponent<Container>();
    if (!container) {
        Log::Write("ERROR! container template has no container behaviour: " + std::string(t->path));
        engine::Destroy(g);
    }
    return container;
}

engine::GameObject* Load(ContainerType containerType, std::shared_ptr<ItemData> savedData) {
    if (!savedData) {
        Log::Write("ERROR! saved container record is null");
        return nullptr;
    }
    // Zero is just a starting position. The record carries its own, which Item's initiation copies
    // to the transform.
    Container* container = InstantiateContainer(containerType, {0, 0, 0});
    if (!container) return nullptr;
    // The defaults run even though the record is replaced next, since the call can also set fields
    // outside the record, as Item's version does with itemColor.
    container->CreateItemDataAndSetItToDefaultValues();
    container->itemData = std::move(savedData);
    container->InitiateWhenDataIsFilled();
    return container->gameObject();
}
}  // namespace

const engine::Template* ContainerCreator::GetTemplateOfThisType(ContainerType containerType) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue) return nullptr;
    switch (containerType) {
        case ContainerType::LIGHT:
            return catalogue->GetLightContainerPrefab();
        case ContainerType::RESOURCE:
            return catalogue->GetResourceContainerPrefab();
        case ContainerType::UNITS:
            return catalogue->GetRobotContainerPrefab();
        case ContainerType::SPEED_X2:
            return catalogue->GetTimeSpeedContainerPrefab();
    }
    // Reached when the value matches no enumerator, such as a 7 cast from an integer; the log then
    // shows that number.
    Log::Write("ERROR! unknown container type " + std::to_string(static_cast<int>(containerType)));
    return nullptr;
}

void ContainerCreator::TryToCreateContainerHere(ContainerType containerType, int column, int row) {
    // The range test has to come first, so that the array is not indexed with a cell outside the
    // field.
    if (!BattleData::itemsArray.InRange(column, row) || BattleData::itemsArray(column, row).get()) return;
    // Gives the centre of the cell with the field's middle at zero. With 100 columns, column 0
    // lands at 0 + 0.5 - 50 = -49.5 and column 50 at 0.5; the integer division gives 101 columns
    // the same offset of 50.
    const float x = static_cast<float>(column) + 0.5f - static_cast<float>(BattleData::numberOfColumns / 2);
    const float y = static_cast<float>(row) + 0.5f - static_cast<float>(BattleData::numberOfRows / 2);
    Container* container = InstantiateContainer(containerType, {x, y, ZPositions::oreZ - 0.95f});
    if (!container) return;
    container->CreateItemDataAndSetItToDefaultValues();
    container->itemData->isCurrentlyVisibleByPlayer = true;
    // The record's depth is 0.1 below the one used for instantiation, and it is the record that
    // Item's initiation reads.
    container->itemData->SetCurrentLocalPos({x, y, ZPositions::oreZ - 1.05f});
    container->InitiateWhenDataIsFilled();
}

engine::GameObject* ContainerCreator::LoadResourceContainer(std::shared_ptr<ItemData> resourceContainerData) {
    return Load(ContainerType::RESOURCE, std::move(resourceContainerData));
}
engine::GameObject* ContainerCreator::LoadRobotContainer(std::shared_ptr<ItemData> robotContainerData) {
    return Load(ContainerType::UNITS, std::move(robotContainerData));
}
engine::GameObject* ContainerCreator::LoadLightContainer(std::shared_ptr<ItemData> ligtContainerItemData) {
    return Load(ContainerType::LIGHT, std::move(ligtContainerItemData));
}
engine::GameObject* ContainerCreator::LoadTimeSpeedContainer(
    std::shared_ptr<ItemData> timeSpeedContainerItemData) {
    return Load(ContainerType::SPEED_X2, std::move(timeSpeedContainerItemData));
}
