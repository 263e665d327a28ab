#pragma once
#include <string>

#include "Battle/Items/ItemData.h"

// The record of a dead bug's body lying on the field as energy.
struct BugEnergySourceData : ItemData {
    std::string bugBodyName;
    int bugBodyType = 0;
};
