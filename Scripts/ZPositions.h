#pragma once

// Depth layers of the scene: a smaller z is drawn in front.
struct ZPositions {
    static constexpr float landZ = 1.0f;
    static constexpr float oreZ = 0.95f;
    static constexpr float plantsZ = -0.1f;
    static constexpr float baseZ = -0.1f;
    static constexpr float truckAndWheelRobotsZ = 0.0f;
    static constexpr float flyingRobotsZ = -1.0f;
    static constexpr float bugsZ = -0.2f;
    static constexpr float topPanelZ = -9.0f;
    static constexpr float bottomPanelZ = -9.0f;
    // In front of the building panel (-20 in the battle's panels holder) and the unit control panel
    // (5 in front of it), whose buttons would otherwise lie over a modal panel and take its taps.
    static constexpr float upgradePanelZ = -30.0f;
    static constexpr float signToBaseZ = -8.0f;
    static constexpr float signToBugsZ = -7.5f;
    static constexpr float baseProgressBarZ = -3.0f;
    static constexpr float damageTexts = -8.5f;
    static constexpr float clouds = -7.0f;
};
