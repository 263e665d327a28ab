#pragma once

// How much a full ore or water cell of the field holds.
class ResourceStaticData {
public:
    static constexpr int maxOreValue = 15;
    static constexpr int maxWaterValue = 15;
};
