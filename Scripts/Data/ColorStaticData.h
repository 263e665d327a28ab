#pragma once
#include <string_view>

#include "Data/Enums.h"
#include "engine/core/Math.h"

// Faction and resource colours of the battle's buildings and panels. The colours are written as HTML
// colour strings and read once, the first time any of them is asked for.
class ColorStaticData {
public:
    static engine::Color GetBuildingDamageColor(Faction faction);
    static engine::Color GetBuildingUIBackgroundColor(Faction faction);
    static engine::Color GetBuildingUITextColor(Faction faction);
    static engine::Color GetBuildingUIButtonColor(Faction faction);

    // Derived from the colours above.
    static engine::Color GetDarkOurlineColor(Faction faction);
    static engine::Color GetLightOurlineColor(Faction faction);
    static engine::Color GetTransparentBackgroundColor(Faction faction);
    static engine::Color GetBuildingUIInactiveButtonColor(Faction faction);

    static engine::Color GetActiveBuyButtonGreenColor();
    static engine::Color GetInactiveBuyButtonGreyColor();
    static engine::Color GetResourceUIColor(ResourceType resourceType);

    // Colours of the level map images as the sandbox editor paints and reads them. The editor numbers
    // its choices its own way (its land 0 is grass); values it does not know give the last column.
    static engine::Rgba8 GetLevelMapColorFromLandType(int landType);
    static engine::Rgba8 GetLevelMapColorFromFaction(int landType);
    static engine::Rgba8 GetLevelMapColorFromResource(int mapResourceID);
    static engine::Rgba8 GetLevelMapColorFromBugSpawnData(int hasBugSpawnID);
    // All four bytes.
    static bool TwoColorsAreRqual(engine::Rgba8 color1, engine::Rgba8 color2);

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name such as "red"; transparent black
    // when the text is none of these.
    static engine::Color GetColorFromString(std::string_view colorString);
};
