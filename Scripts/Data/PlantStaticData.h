#pragma once
#include <cstdint>
#include <string>

// Kind of energy plant on a field cell; stored in saves as its integer value, under the .NET name
// NrbfName gives.
enum class PlantType : int32_t { LowEnergy = 0, HighEnergy = 1 };
constexpr const char* NrbfName(PlantType*) {
    return "PlantType";
}

// Energy plants: how much a fresh plant holds and how long an emptied one takes to grow back.
class PlantStaticData {
public:
    static constexpr int GetStartingHealthDefendingOnPlantType(PlantType plantType) {
        switch (plantType) {
            case PlantType::LowEnergy:
                return 8;
            case PlantType::HighEnergy:
                return 20;
        }
        return 1;
    }
    // Seconds of battle clock.
    static constexpr float GetTimeToRechargePlantType(PlantType plantType) {
        switch (plantType) {
            case PlantType::LowEnergy:
                return 700.f;
            case PlantType::HighEnergy:
                return 350.f;
        }
        return 1.f;
    }
};

// The value's name ("LowEnergy"), or its number when it has none.
std::string ToString(PlantType plantType);
