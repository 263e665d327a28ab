#pragma once
#include <cstdint>

// One 4 x 4 tile block of the fog. FULL is clouded; every other type is a cleared cell, named after
// the clouded sides around it, turned by cloudRotation quarter turns clockwise.
struct CloudCell {
    enum class CloudType : int32_t {
        EMPTY = 0,
        FULL = 1,
        ONE_SIDE = 2,
        TWO_SIDES = 3,
        THREE_SIDES = 4,
        FOUR_SIDES = 5,
        OPPOSITE_SIDES = 6,
    };

    CloudType cloudType = CloudType::EMPTY;
    int cloudRotation = 0;

    CloudCell() = default;
    CloudCell(CloudType type, int rotation) : cloudType(type), cloudRotation(rotation) {}

    bool operator==(const CloudCell&) const = default;
};

constexpr const char* NrbfName(CloudCell*) {
    return "CloudCell";
}
constexpr const char* NrbfName(CloudCell::CloudType*) {
    return "CloudCell+CloudType";
}

template <class Ar>
void Bind(Ar& ar, CloudCell& v) {
    ar("cloudType", v.cloudType);
    ar("cloudRotation", v.cloudRotation);
}
