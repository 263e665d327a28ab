/*
 * Moves the listed fields between the global battle state and the save record by assigning through
 * member pointers, one lambda for each direction.
 */
#include "Data/SaveLoad/SerializedBattleData.h"

#include "Data/BattleData.h"

void SerializedBattleData::CopyDataFromBattleDataToSerializedData() {
    ForEachSavedField([this](const char*, auto member) { battle.*member = BattleData::state.*member; });
}

void SerializedBattleData::CopyDataFromSerializedDataToBattleData() const {
    ForEachSavedField([this](const char*, auto member) { BattleData::state.*member = battle.*member; });
    BattleData::playerInputState = PlayerInputState::NORMAL;
}
