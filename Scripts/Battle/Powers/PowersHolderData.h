/*
 * Holds the power slots as parallel arrays indexed by slot, together with the count of choices
 * taken, and Bind hands each field to an archive by name so that one function describes the saved
 * layout.
 */
#pragma once
#include "Data/Enums.h"
#include "engine/io/NrbfArray.h"

// The player's power slots, written whole with the battle save. Per-slot arrays have numberOfPowers
// entries; an empty slot holds POWER_FIRE as a filler.
struct PowersHolderData {
    static constexpr int numberOfPowerSlots = 2;

    int numberOfPowers = numberOfPowerSlots;
    engine::Array<float> timeToFullyChargeThisPowerArray = engine::Array<float>(numberOfPowerSlots, 0.f);
    engine::Array<float> timeThisPowerSlotWasCharging = engine::Array<float>(numberOfPowerSlots, 0.f);
    engine::Array<bool> thisPowerIsCharged = engine::Array<bool>(numberOfPowerSlots, false);
    engine::Array<PowerType> powerTypeArray =
        engine::Array<PowerType>(numberOfPowerSlots, PowerType::POWER_FIRE);
    engine::Array<bool> thisPowerSlotIsFilledWithPower = engine::Array<bool>(numberOfPowerSlots, false);
    int numberOfTimesTheNewPowerWasSelected = 0;

    // Every per-slot array holds this slot.
    bool HasSlot(int slot) const {
        // The arrays can be replaced by others of a different length, so all five are checked;
        // PowersHolder relies on this before indexing a slot.
        const auto n = static_cast<std::size_t>(slot);
        return slot >= 0 && n < timeToFullyChargeThisPowerArray.size() &&
               n < timeThisPowerSlotWasCharging.size() && n < thisPowerIsCharged.size() &&
               n < powerTypeArray.size() && n < thisPowerSlotIsFilledWithPower.size();
    }

    bool operator==(const PowersHolderData&) const = default;
};

// The pointer only selects the overload by type and is not read.
constexpr const char* NrbfName(PowersHolderData*) {
    return "PowersHolderData";
}

template <class Ar>
void Bind(Ar& ar, PowersHolderData& v) {
    // A new field needs a line here as well, or it stays out of the archive while operator== still
    // compares it.
    ar("numberOfPowers", v.numberOfPowers);
    ar("timeToFullyChargeThisPowerArray", v.timeToFullyChargeThisPowerArray);
    ar("timeThisPowerSlotWasCharging", v.timeThisPowerSlotWasCharging);
    ar("thisPowerIsCharged", v.thisPowerIsCharged);
    ar("powerTypeArray", v.powerTypeArray);
    ar("thisPowerSlotIsFilledWithPower", v.thisPowerSlotIsFilledWithPower);
    ar("numberOfTimesTheNewPowerWasSelected", v.numberOfTimesTheNewPowerWasSelected);
}
