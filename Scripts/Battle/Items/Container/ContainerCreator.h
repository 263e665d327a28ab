#pragma once
#include <memory>

#include "Battle/Items/Container/ContainerType.h"
#include "Battle/Items/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

// Puts crates on the field: new ones at level creation, saved ones when a battle is resumed.
class ContainerCreator {
public:
    // Nothing when the cell is outside the field or taken; the crate itself takes no cell.
    static void TryToCreateContainerHere(ContainerType containerType, int column, int row);

    // A saved crate of the kind back on the field from its record; null when its template is missing.
    static engine::GameObject* LoadResourceContainer(std::shared_ptr<ItemData> resourceContainerData);
    static engine::GameObject* LoadRobotContainer(std::shared_ptr<ItemData> robotContainerData);
    static engine::GameObject* LoadLightContainer(std::shared_ptr<ItemData> ligtContainerItemData);
    static engine::GameObject* LoadTimeSpeedContainer(std::shared_ptr<ItemData> timeSpeedContainerItemData);

    static const engine::Template* GetTemplateOfThisType(ContainerType containerType);
};
