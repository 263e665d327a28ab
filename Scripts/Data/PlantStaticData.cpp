/*
 * Names a plant type; values the switch does not match fall through to their number.
 */
#include "Data/PlantStaticData.h"

std::string ToString(PlantType plantType) {
    switch (plantType) {
        case PlantType::LowEnergy:
            return "LowEnergy";
        case PlantType::HighEnergy:
            return "HighEnergy";
    }
    return std::to_string(static_cast<int32_t>(plantType));
}
