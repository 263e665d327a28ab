/*
 * Turns game terms such as faction, unit type or a number into an asset path and returns the asset
 * behind it. A named getter asks Paths for the string and hands it to one of four loaders, which
 * look in their own map first and go to the engine only on a miss. The result is stored before it
 * is tested, so the next request for the same path ends at the map, whether the load worked or
 * not. No entry is removed here, and the exact spelling of a path is its identity in the cache.
 */
#include "Data/PrefabsAndTextures.h"

#include "engine/core/Log.h"

using engine::Log;

// --- loaders -------------------------------------------------------------------------------------

const engine::Template* PrefabsAndTextures::GetThisPrefab(const std::string& path) {
    const engine::Template* result = nullptr;
    auto it = dictionaryofGameObjects.find(path);
    // Taken before the insert below, because afterwards the path is in the map whatever the lookup
    // gave. It only chooses the wording of the log.
    const bool askedBefore = it != dictionaryofGameObjects.end();
    if (askedBefore) {
        result = it->second;
    } else {
        result = engine::Templates::Find(path);
        // Stored even when null, which keeps a wrong path from being searched for again; the next
        // request takes the branch above.
        dictionaryofGameObjects.emplace(path, result);
    }
    // One failure writes two log lines: the first tells a first miss ("no object") from a repeated
    // one ("null object"), the second reads the same both times.
    if (!result) {
        Log::Write((askedBefore ? "ERROR! null object at this path! " : "ERROR! no object at this path! ") +
                   path);
        Log::Write("ERROR! object at this path is null! " + path);
    }
    return result;
}

// The message is the same on a first miss and on later ones. The caller gets its own share of the
// sprite, so the sprite lives as long as the caller or the map holds it.
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetThisSprite(const std::string& path) {
    auto it = dictionaryOfSprites.find(path);
    // The iterator is taken from the result of the insert, since adding an entry can rehash the
    // map and make older iterators invalid.
    if (it == dictionaryOfSprites.end())
        it = dictionaryOfSprites.emplace(path, engine::Assets::LoadSprite(path)).first;
    if (!it->second) Log::Write("ERROR! no sprite at this path! " + path);
    return it->second;
}

PrefabsAndTextures::SheetPtr PrefabsAndTextures::GetThisSpriteArray(const std::string& path) {
    auto it = dictionaryOfSpriteArrays.find(path);
    if (it == dictionaryOfSpriteArrays.end()) {
        SheetPtr sheet = engine::Assets::LoadSpriteSheet(path);
        // Done before the insert, so that an empty sheet is cached as null and a non-null result
        // has at least frame 0.
        if (sheet && sheet->empty()) sheet = nullptr;  // a sheet without frames is as good as none
        it = dictionaryOfSpriteArrays.emplace(path, sheet).first;
    }
    if (!it->second) Log::Write("ERROR! no sprite array at this path! " + path);
    return it->second;
}

PrefabsAndTextures::TexturePtr PrefabsAndTextures::GetThisTexture(const std::string& path) {
    auto it = dictionaryOfTextures.find(path);
    // Must be read before the next line moves the iterator to the new entry; after that, the two
    // cases look alike.
    const bool askedBefore = it != dictionaryOfTextures.end();
    if (!askedBefore) it = dictionaryOfTextures.emplace(path, engine::Assets::LoadTexture(path)).first;
    if (!it->second)
        Log::Write((askedBefore ? "ERROR! null texture at this path! " : "ERROR! no texture at this path! ") +
                   path);
    return it->second;
}

// Frame numbers computed by other getters, such as 33 - 8 * unitLevel, are not limited beforehand;
// the range test here is what catches a bad one.
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetFrameOfThisSpriteArray(const std::string& path,
                                                                            int frame) {
    SheetPtr sheet = GetThisSpriteArray(path);
    // The sheet loader has already logged the missing sheet, so no second message is written.
    if (!sheet) return nullptr;
    // Valid frames run from 0 to size - 1: with 12 frames, 11 is returned, while 12 and -1 are
    // logged and give null. Casting the size to int keeps the comparison signed.
    if (frame < 0 || frame >= static_cast<int>(sheet->size())) {
        Log::Write("ERROR! sprite array " + path + " has no frame " + std::to_string(frame));
        return nullptr;
    }
    return (*sheet)[static_cast<std::size_t>(frame)];
}

// --- paths ---------------------------------------------------------------------------------------

using P = PrefabsAndTextures::Paths;

// The folder and file name come from the ToString texts, so changing the text of an enum value
// moves the path. Mutation 2 gives a name that ends in "_2_Prefab".
std::string P::UnitPrefab(Faction faction, UnitType unitType, int mutation) {
    return "Prefabs/Units/" + ToString(faction) + "/" + ToString(unitType) + "_" + std::to_string(mutation) +
           "_Prefab";
}
// Built from the same three parts as UnitPrefab, but under Textures and without the "_Prefab"
// ending. A new mutation therefore needs an asset at both paths.
std::string P::UnitSpriteSheet(Faction faction, UnitType unitType, int mutation) {
    return "Textures/Units/" + ToString(faction) + "/" + ToString(unitType) + "_" + std::to_string(mutation);
}
// The faction folder is the fixed text BUG and no mutation number is added, so all mutations of a
// bug type share one sheet. The parameter is a copy, so replacing the type below does not reach
// the caller.
std::string P::BugSpriteSheet(UnitType unitType) {
    // The boss wears the large bug's sheet, scaled up.
    if (unitType == UnitType::BUG_BOSS) unitType = UnitType::BUG_LARGE;
    return "Textures/Units/BUG/" + ToString(unitType);
}
// Body type 2 and frame 5 end the name in "Body_Type_2_Frame_5". Each frame is an asset of its own
// here, not a cell of a sheet.
std::string P::BugBodyFrame(const std::string& bugName, int bodyType, int frame) {
    return "Textures/Bugs/" + bugName + "/Body_Type_" + std::to_string(bodyType) + "_Frame_" +
           std::to_string(frame);
}
std::string P::BugLegFrame(const std::string& bugName, int frame) {
    return "Textures/Bugs/" + bugName + "/Legs/Leg_Frame_" + std::to_string(frame);
}
std::string P::BuildingPrefab(BuildingType buildingType) {
    return "Prefabs/BuildingsAndBuildingUI/" + ToString(buildingType) + "_Prefab";
}
// The folder takes its name from the text of BuildingType::BASE, and placeName goes in unchanged
// as the end of the file name.
std::string P::BaseSprite(Faction faction, const std::string& placeName) {
    return "Textures/Buildings/" + ToString(BuildingType::BASE) + "/Base_" + ToString(faction) + "_" +
           placeName;
}
// The artifact comes before the faction, while BaseSprite puts the faction before the place;
// swapped parts lead to another path.
std::string P::TurretSprite(ArtifactType artifactType, Faction faction) {
    return "Textures/Buildings/Turrets/" + ToString(artifactType) + "_" + ToString(faction);
}
std::string P::BaseUpgradeIcon(BaseUpgradeType baseUpgradeType) {
    return "Textures/Buildings/Upgrades/" + ToString(baseUpgradeType);
}
std::string P::ArtifactSprite(ArtifactType artifactType) {
    return "Textures/Artifacts/" + ToString(artifactType);
}
std::string P::PowerSprite(PowerType powerType) {
    return "Textures/Powers/" + ToString(powerType);
}
std::string P::ResourceIcon(ResourceType resourceType) {
    return "Textures/UI/ResourceIcon/" + ToString(resourceType) + "_icon";
}
// Only ANT gets the ants icon; every other value, BUG included, gets the robots icon.
std::string P::FactionIcon(Faction faction) {
    return faction == Faction::ANT ? "Textures/UI/AntsIcon" : "Textures/UI/RobotsIcon";
}
std::string P::PickableResourcePrefab(ResourceType resourceType) {
    return "Prefabs/PickableResources/" + ToString(resourceType);
}
std::string P::CloudParticleSprite(int number) {
    return "Textures/Clouds/CloudParticles/CloudParticle_" + std::to_string(number);
}
// The 0 is fixed text, not padding: 3 gives "Tutorial03" and 10 gives "Tutorial010". The global
// map names below have no such zero.
std::string P::TutorialPrefab(int number) {
    return "Prefabs/Tutorial/Tutorial0" + std::to_string(number);
}
std::string P::GlobalMapTutorialPrefab(int number) {
    return "Prefabs/Tutorial/GlobalMapTutorial/GlobalMapTutorial" + std::to_string(number);
}

// --- named getters -------------------------------------------------------------------------------

const engine::Template* PrefabsAndTextures::GetUnitPrefab(Faction faction, UnitType unitType, int mutation) {
    return GetThisPrefab(P::UnitPrefab(faction, unitType, mutation));
}
const engine::Template* PrefabsAndTextures::GetDeadUnitSpritePrefab() {
    return GetThisPrefab(P::deadUnitSpritePrefab);
}
PrefabsAndTextures::SheetPtr PrefabsAndTextures::GetUnitSpriteSheet(Faction faction, UnitType unitType,
                                                                    int mutation) {
    return GetThisSpriteArray(P::UnitSpriteSheet(faction, unitType, mutation));
}
// The boss and the large bug end at the same path, so they also share one cache entry.
PrefabsAndTextures::SheetPtr PrefabsAndTextures::GetBugSpriteSheet(UnitType unitType) {
    return GetThisSpriteArray(P::BugSpriteSheet(unitType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetBugBodySprite(const std::string& bugName, int bodyType,
                                                                   int frame) {
    return GetThisSprite(P::BugBodyFrame(bugName, bodyType, frame));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetBugLegSprite(const std::string& bugName, int frame) {
    return GetThisSprite(P::BugLegFrame(bugName, frame));
}
const engine::Template* PrefabsAndTextures::GetBuildingPrefab(BuildingType buildingType) {
    return GetThisPrefab(P::BuildingPrefab(buildingType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetBaseSprite(Faction faction,
                                                                const std::string& placeName) {
    return GetThisSprite(P::BaseSprite(faction, placeName));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetTurretSprite(ArtifactType artifactType,
                                                                  Faction faction) {
    return GetThisSprite(P::TurretSprite(artifactType, faction));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetBaseUpgradeIcon(BaseUpgradeType baseUpgradeType) {
    return GetThisSprite(P::BaseUpgradeIcon(baseUpgradeType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetArtifactSprite(ArtifactType artifactType) {
    return GetThisSprite(P::ArtifactSprite(artifactType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetPowerSprite(PowerType powerType) {
    return GetThisSprite(P::PowerSprite(powerType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetCancelPowerSprite() {
    return GetThisSprite(P::cancelPowerSprite);
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetResourceIcon(ResourceType resourceType) {
    return GetThisSprite(P::ResourceIcon(resourceType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetFactionIcon(Faction faction) {
    return GetThisSprite(P::FactionIcon(faction));
}
const engine::Template* PrefabsAndTextures::GetPickableResourcePrefab(ResourceType resourceType) {
    return GetThisPrefab(P::PickableResourcePrefab(resourceType));
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetPickableResourceSprite(ResourceType resourceType) {
    return GetFrameOfThisSpriteArray(P::pickableResourceSheet, 3 * static_cast<int>(resourceType) - 1);
}
const engine::Template* PrefabsAndTextures::GetPlantPrefab() {
    return GetThisPrefab(P::plantPrefab);
}
PrefabsAndTextures::SheetPtr PrefabsAndTextures::GetPlantSpriteSheet() {
    return GetThisSpriteArray(P::plantSpriteSheet);
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetCloudParticleSprite(int number) {
    return GetThisSprite(P::CloudParticleSprite(number));
}
const engine::Template* PrefabsAndTextures::GetResourceContainerPrefab() {
    return GetThisPrefab(P::resourceContainerPrefab);
}
const engine::Template* PrefabsAndTextures::GetLightContainerPrefab() {
    return GetThisPrefab(P::lightContainerPrefab);
}
const engine::Template* PrefabsAndTextures::GetTimeSpeedContainerPrefab() {
    return GetThisPrefab(P::timeSpeedContainerPrefab);
}
const engine::Template* PrefabsAndTextures::GetRobotContainerPrefab() {
    return GetThisPrefab(P::robotContainerPrefab);
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetResourceContainerOpenedSprite() {
    return GetThisSprite(P::resourceContainerOpenedSprite);
}
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetRobotContainerOpenedSprite() {
    return GetThisSprite(P::robotContainerOpenedSprite);
}
const engine::Template* PrefabsAndTextures::GetTutorialPrefab(int number) {
    return GetThisPrefab(P::TutorialPrefab(number));
}
const engine::Template* PrefabsAndTextures::GetGlobalMapTutorialPrefab(int number) {
    return GetThisPrefab(P::GlobalMapTutorialPrefab(number));
}
const engine::Template* PrefabsAndTextures::GetDamageTextPrefab() {
    return GetThisPrefab(P::damageTextPrefab);
}
const engine::Template* PrefabsAndTextures::GetResourceRewardTextPrefab() {
    return GetThisPrefab(P::resourceRewardTextPrefab);
}
const engine::Template* PrefabsAndTextures::GetItemNameAndHealthPanelPrefab() {
    return GetThisPrefab(P::itemNameAndHealthPanelPrefab);
}
const engine::Template* PrefabsAndTextures::GetUnitNameAndHealthPanelPrefab() {
    return GetThisPrefab(P::unitNameAndHealthPanelPrefab);
}
const engine::Template* PrefabsAndTextures::GetSelectionBracketPrefab() {
    return GetThisPrefab(P::selectionBracketPrefab);
}
const engine::Template* PrefabsAndTextures::GetSignToBasePrefab() {
    return GetThisPrefab(P::signToBasePrefab);
}
PrefabsAndTextures::TexturePtr PrefabsAndTextures::GetWhiteCircleGradientTexture() {
    return GetThisTexture(P::whiteCircleGradientTexture);
}

// For a bug, the mutation and the passed frame have no effect. For the other factions it is the
// level that has none, as neither their path nor their frame uses it.
PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetSpriteForThisUnitFactionTypeAndFrame(
    Faction faction, UnitType unitType, int unitLevel, int mutation, int numberOfSpriteInASpriteSheet) {
    if (faction == Faction::BUG) {
        // The spider has one fixed frame whatever its level, so it must be handled before the
        // level formula.
        if (unitType == UnitType::SPIDER)
            return GetFrameOfThisSpriteArray(P::BugSpriteSheet(UnitType::SPIDER), 1);
        // The frames of successive levels lie 8 apart and count down: level 1 gives 25, level 2
        // gives 17 and level 4 gives 1. Level 5 would give -7, which comes back as a logged null.
        return GetFrameOfThisSpriteArray(P::BugSpriteSheet(unitType), 33 - 8 * unitLevel);
    }
    return GetFrameOfThisSpriteArray(P::UnitSpriteSheet(faction, unitType, mutation),
                                     numberOfSpriteInASpriteSheet);
}

PrefabsAndTextures::SpritePtr PrefabsAndTextures::GetSpriteForThisUnitFactionTypeAndSpriteType(
    Faction faction, UnitType unitType, int unitLevel, int mutation, UnitSpriteType unitSpriteType) {
    // The 0 for bugs is a filler that the next call ignores; it keeps the rules table from being
    // asked about a bug.
    int frame = faction == Faction::BUG
                    ? 0
                    : UnitStaticData::GetNumberOfSpriteInASpriteSheet(faction, unitSpriteType);
    return GetSpriteForThisUnitFactionTypeAndFrame(faction, unitType, unitLevel, mutation, frame);
}
