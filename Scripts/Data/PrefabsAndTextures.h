/*
 * Gives game code one place to get its pictures and templates, so that callers need not spell
 * asset paths. Paths has no changing state and works without an instance: it builds a string from
 * enums and numbers or holds a fixed one. The getters need the singleton, because they go through
 * the loaders that fill its four maps. Templates come back as bare pointers and the other assets
 * as shared pointers, all to const data, so callers can keep them but not change them. A caller
 * has to test each result for null.
 */
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Data/Enums.h"
#include "Data/UnitStaticData.h"
#include "Singleton/SingletonMono.h"
#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"

// The asset catalogue: templates, sprites, sprite sheets and textures by asset path, each loaded once
// and cached for the run; a path that failed stays cached as empty and is logged on every request.
class PrefabsAndTextures : public SingletonMono<PrefabsAndTextures> {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using SheetPtr = std::shared_ptr<const engine::SpriteSheet>;
    using TexturePtr = std::shared_ptr<const engine::Texture>;

    // The pointers are bare: the catalogue does not own the templates and never deletes them, so
    // they must stay alive as long as their entries here.
    std::unordered_map<std::string, const engine::Template*> dictionaryofGameObjects;
    // The map keeps a share in each sprite, so a sprite stays in memory after its last user has
    // dropped it.
    std::unordered_map<std::string, SpritePtr> dictionaryOfSprites;
    // Holds whole sheets only. Single frames are picked out at each request and are not stored
    // under a path of their own.
    std::unordered_map<std::string, SheetPtr> dictionaryOfSpriteArrays;
    // Kept apart from the sprites, so a path requested both as a sprite and as a texture is loaded
    // once for each.
    std::unordered_map<std::string, TexturePtr> dictionaryOfTextures;

    // --- the four loaders ---------------------------------------------------------------------------
    const engine::Template* GetThisPrefab(const std::string& path);
    // Can also be called directly with those sprite constants in Paths that have no named getter;
    // caching and logging are the same.
    SpritePtr GetThisSprite(const std::string& path);
    // A non-null result has at least one frame, so a caller may read frame 0 without testing the
    // size.
    SheetPtr GetThisSpriteArray(const std::string& path);
    TexturePtr GetThisTexture(const std::string& path);

    // Sheet frame i, or null (logged) when the sheet is missing or shorter.
    SpritePtr GetFrameOfThisSpriteArray(const std::string& path, int frame);

    // --- the path scheme ----------------------------------------------------------------------------
    struct Paths {
        // Neither the enums nor the mutation are checked here; a combination that has no asset
        // shows up only in the loader.
        static std::string UnitPrefab(Faction faction, UnitType unitType, int mutation);
        static std::string UnitSpriteSheet(Faction faction, UnitType unitType, int mutation);
        // Serves bugs alone, which is why it takes no faction. BUG_BOSS and BUG_LARGE give the
        // same path.
        static std::string BugSpriteSheet(UnitType unitType);
        // Body frames carry a body type in their name and leg frames do not, so one set of legs
        // serves all body types of a bug name.
        static std::string BugBodyFrame(const std::string& bugName, int bodyType, int frame);
        static std::string BugLegFrame(const std::string& bugName, int frame);
        static std::string BuildingPrefab(BuildingType buildingType);
        // There is no enum behind placeName, so the compiler cannot catch a misspelt place.
        static std::string BaseSprite(Faction faction, const std::string& placeName);
        // Turrets are told apart by ArtifactType, not by BuildingType, and have a folder of their
        // own below Buildings.
        static std::string TurretSprite(ArtifactType artifactType, Faction faction);
        static std::string BaseUpgradeIcon(BaseUpgradeType baseUpgradeType);
        static std::string ArtifactSprite(ArtifactType artifactType);
        static std::string PowerSprite(PowerType powerType);
        static std::string ResourceIcon(ResourceType resourceType);
        static std::string FactionIcon(Faction faction);
        static std::string PickableResourcePrefab(ResourceType resourceType);
        static std::string CloudParticleSprite(int number);
        static std::string TutorialPrefab(int number);
        static std::string GlobalMapTutorialPrefab(int number);

        // The fixed paths start here. With inline, each is defined in the header while the whole
        // program shares one string, and as std::string they go to the loaders by reference
        // without a temporary.
        static inline const std::string deadUnitSpritePrefab = "Prefabs/Units/DeadUnitSpritePrefab";
        static inline const std::string cancelPowerSprite = "Textures/Powers/CancelPowerSprite";
        // One sheet serves all resource types, whereas their templates have one path per type;
        // GetPickableResourceSprite picks the frame.
        static inline const std::string pickableResourceSheet =
            "Textures/PickableResources/PickableResourceSheet";
        static inline const std::string plantPrefab = "Prefabs/Plants/PlantPrefab";
        static inline const std::string plantSpriteSheet = "Textures/Plants/PlantSpriteSheet";
        static inline const std::string resourceContainerPrefab =
            "Prefabs/Containers/ResourceContainerPrefab";
        static inline const std::string lightContainerPrefab = "Prefabs/Containers/LightContainerPrefab";
        static inline const std::string timeSpeedContainerPrefab =
            "Prefabs/Containers/TimeSpeedContainerPrefab";
        static inline const std::string robotContainerPrefab = "Prefabs/Containers/RobotContainerPrefab";
        // Only the resource and robot containers have an opened sprite in this list, each with a
        // getter. The light and time-speed containers have just the closed one.
        static inline const std::string resourceContainerOpenedSprite =
            "Textures/Containers/ResourceContainerOpened";
        static inline const std::string robotContainerOpenedSprite =
            "Textures/Containers/RobotContainerOpened";
        // The closed crates the container templates draw.
        static inline const std::string resourceContainerSprite = "Textures/Containers/ResourceContainer";
        static inline const std::string lightContainerSprite = "Textures/Containers/LightContainer";
        static inline const std::string timeSpeedContainerSprite = "Textures/Containers/TimeSpeedContainer";
        static inline const std::string robotContainerSprite = "Textures/Containers/RobotContainer";
        static inline const std::string lightCircleSprite = "Textures/VFX/LightCircle";
        static inline const std::string bugSpawnPointSprite = "Textures/UI/BugSpawnPoint";

        static inline const std::string damageTextPrefab = "Prefabs/UI/DamageTextPrefab";
        static inline const std::string resourceRewardTextPrefab = "Prefabs/UI/ResourceRewardTextPrefab";
        static inline const std::string itemNameAndHealthPanelPrefab =
            "Prefabs/UI/ItemNameAndHealthPanelPrefab";
        static inline const std::string unitNameAndHealthPanelPrefab =
            "Prefabs/UI/UnitNameAndHealthPanelPrefab";
        // This path and the next four have no named getter in this class. Pass the constant to
        // GetThisPrefab to get the same caching and logging.
        static inline const std::string clickWaypointPrefab = "Prefabs/UI/ClickWaypointPrefab";
        static inline const std::string upgradeBaseGroupPrefab = "Prefabs/UI/UpgradeBaseGroupPrefab";
        static inline const std::string upgradeUnitMenuGroupPrefab = "Prefabs/UI/UpgradeUnitMenuGroupPrefab";
        static inline const std::string upgradeUnitPurposeGroupPrefab =
            "Prefabs/UI/UpgradeUnitPurposeGroupPrefab";
        static inline const std::string unitOrArtifactButtonForSelectionPrefab =
            "Prefabs/UI/UnitOrArtifactButtonForSelectionPrefab";

        // BuildingPrefab builds its paths in this same folder, but puts an underscore before
        // "Prefab". The names here have none, which keeps the two kinds apart.
        static inline const std::string turretReloadProgressBarPrefab =
            "Prefabs/BuildingsAndBuildingUI/TurretReloadProgressBarPrefab";
        // This is the template; the picture with the matching name is bugSpawnPointSprite, under
        // Textures/UI.
        static inline const std::string bugSpawnPointPrefab =
            "Prefabs/BuildingsAndBuildingUI/BugSpawnPointPrefab";
        static inline const std::string unitMutationButtonPrefab =
            "Prefabs/BuildingsAndBuildingUI/UnitMutationButtonPrefab";
        static inline const std::string buildingRangeCirclePrefab =
            "Prefabs/BuildingsAndBuildingUI/BuildingRangeCirclePrefab";
        static inline const std::string buildOrRepairProgressBarPrefab =
            "Prefabs/BuildingsAndBuildingUI/BuildOrRepairProgressBarPrefab";
        static inline const std::string unitProductionButtonPrefab =
            "Prefabs/BuildingsAndBuildingUI/UnitProductionButtonPrefab";
        static inline const std::string removeUnitButtonPrefab =
            "Prefabs/BuildingsAndBuildingUI/RemoveUnitButtonPrefab";
        static inline const std::string artifactButtonPrefab =
            "Prefabs/BuildingsAndBuildingUI/ArtifactButtonPrefab";
        static inline const std::string sendUnitsSignPrefab =
            "Prefabs/BuildingsAndBuildingUI/SendUnitsSignPrefab";
        static inline const std::string noOtherBasesSignPrefab =
            "Prefabs/BuildingsAndBuildingUI/NoOtherBasesSignPrefab";
        static inline const std::string addNewUnitButtonPrefab =
            "Prefabs/BuildingsAndBuildingUI/AddNewUnitButtonPrefab";
        // The rocket and the two bullets sit one folder deeper than the rest of this group.
        static inline const std::string rocketPrefab = "Prefabs/BuildingsAndBuildingUI/Turrets/RocketPrefab";
        static inline const std::string cannonBulletPrefab =
            "Prefabs/BuildingsAndBuildingUI/Turrets/CannonBulletPrefab";
        static inline const std::string acidBulletPrefab =
            "Prefabs/BuildingsAndBuildingUI/Turrets/AcidBulletPrefab";

        // Nothing compares these strings with the assets at build time. A moved or renamed asset
        // is noticed only when it is first requested, so change the string and the asset together.
        static inline const std::string freezePowerCirclePrefab = "Prefabs/VFX/FreezePowerCirclePrefab";
        static inline const std::string firePowerCirclePrefab = "Prefabs/VFX/FirePowerCirclePrefab";
        static inline const std::string resourceRestoreEffectPrefab =
            "Prefabs/VFX/ResourceRestoreEffectPrefab";
        static inline const std::string resourceRestoreCirclePrefab =
            "Prefabs/VFX/ResourceRestoreCirclePrefab";
        static inline const std::string lightCircleExpansionPrefab = "Prefabs/VFX/LightCircleExpansionPrefab";
        static inline const std::string lightningPrefab = "Prefabs/VFX/LightningPrefab";
        static inline const std::string tapEffectPrefab = "Prefabs/VFX/TapEffectPrefab";
        static inline const std::string bigExplosionPrefab = "Prefabs/VFX/BigExplosionPrefab";
        static inline const std::string mediumExplosionPrefab = "Prefabs/VFX/MediumExplosionPrefab";
        static inline const std::string smallExplosionPrefab = "Prefabs/VFX/SmallExplosionPrefab";
        // There is a single particle template, while the particle pictures are numbered and get
        // their paths from CloudParticleSprite.
        static inline const std::string cloudParticlePrefab = "Prefabs/VFX/CloudParticlePrefab";

        static inline const std::string signToBasePrefab = "Prefabs/SignToBasePrefab";
        static inline const std::string selectionBracketPrefab = "Prefabs/SelectionBracketPrefab";
        static inline const std::string whiteSquarePrefab = "Prefabs/WhiteSquarePrefab";
        static inline const std::string levelButtonPrefab = "Prefabs/Menu/GlobalMap/LevelButtonPrefab";
        // Its getter goes through GetThisTexture and not GetThisSprite, so it lands in the texture
        // map.
        static inline const std::string whiteCircleGradientTexture = "Textures/WhiteCircleGradient";
    };

    // --- named getters ------------------------------------------------------------------------------
    const engine::Template* GetUnitPrefab(Faction faction, UnitType unitType, int mutation);
    // Takes no faction or type, since a single path serves all of them.
    const engine::Template* GetDeadUnitSpritePrefab();
    SheetPtr GetUnitSpriteSheet(Faction faction, UnitType unitType, int mutation);
    // Use this for bugs: GetUnitSpriteSheet would put a mutation number into the path and ask for
    // a different asset.
    SheetPtr GetBugSpriteSheet(UnitType unitType);
    // Each mix of name, body type and frame is a path of its own. An animation of 8 frames causes
    // 8 loads the first time it is played, and later rounds come from the map.
    SpritePtr GetBugBodySprite(const std::string& bugName, int bodyType, int frame);
    SpritePtr GetBugLegSprite(const std::string& bugName, int frame);
    const engine::Template* GetBuildingPrefab(BuildingType buildingType);
    SpritePtr GetBaseSprite(Faction faction, const std::string& placeName);
    SpritePtr GetTurretSprite(ArtifactType artifactType, Faction faction);
    SpritePtr GetBaseUpgradeIcon(BaseUpgradeType baseUpgradeType);
    SpritePtr GetArtifactSprite(ArtifactType artifactType);
    SpritePtr GetPowerSprite(PowerType powerType);
    SpritePtr GetCancelPowerSprite();
    SpritePtr GetResourceIcon(ResourceType resourceType);
    SpritePtr GetFactionIcon(Faction faction);
    const engine::Template* GetPickableResourcePrefab(ResourceType resourceType);
    SpritePtr GetPickableResourceSprite(ResourceType resourceType);
    const engine::Template* GetPlantPrefab();
    SheetPtr GetPlantSpriteSheet();
    // The number is not range-checked; each new one, good or bad, adds an entry to the sprite map.
    SpritePtr GetCloudParticleSprite(int number);
    const engine::Template* GetResourceContainerPrefab();
    const engine::Template* GetLightContainerPrefab();
    const engine::Template* GetTimeSpeedContainerPrefab();
    const engine::Template* GetRobotContainerPrefab();
    SpritePtr GetResourceContainerOpenedSprite();
    SpritePtr GetRobotContainerOpenedSprite();
    // Returns a template and not an object in the scene. The caller has to instantiate it, as with
    // the other template getters here.
    const engine::Template* GetTutorialPrefab(int number);
    const engine::Template* GetGlobalMapTutorialPrefab(int number);
    const engine::Template* GetDamageTextPrefab();
    const engine::Template* GetResourceRewardTextPrefab();
    const engine::Template* GetItemNameAndHealthPanelPrefab();
    const engine::Template* GetUnitNameAndHealthPanelPrefab();
    const engine::Template* GetSelectionBracketPrefab();
    const engine::Template* GetSignToBasePrefab();
    TexturePtr GetWhiteCircleGradientTexture();

    // A unit's picture for panels. For the two players `numberOfSpriteInASpriteSheet` is the frame the
    // rules table gives for the wanted sprite type; bugs use their own fixed frames.
    SpritePtr GetSpriteForThisUnitFactionTypeAndFrame(Faction faction, UnitType unitType, int unitLevel,
                                                      int mutation, int numberOfSpriteInASpriteSheet);
    // For the players, UnitStaticData turns the sprite type into a frame, and the method above
    // does the rest. For bugs the sprite type has no effect.
    SpritePtr GetSpriteForThisUnitFactionTypeAndSpriteType(Faction faction, UnitType unitType, int unitLevel,
                                                           int mutation, UnitSpriteType unitSpriteType);
};
