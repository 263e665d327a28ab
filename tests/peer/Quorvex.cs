// The independent peer for the save files: the .NET runtime's own BinaryFormatter with classes of
// the same names and fields. It writes its own files and checks files it is given against values
// it builds itself (MakeGameData, MakeSample); nothing but the file comes from the C++ side.
//
//   mono Quorvex.exe write-gamedata FILE | check-gamedata FILE | write-sample FILE | check-sample FILE
//   mono Quorvex.exe check-battle FILE | rewrite-battle FILE OUT
//   mono Quorvex.exe selftest DIR
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public enum Faction { ANT = 0, ROBOT = 1, BUG = 2 }
[Serializable] public enum Difficulty { EASY = 0, MEDIUM = 1, HARD = 2, VERY_HARD = 3 }
[Serializable] public enum ScreenOrient { PORTRAIT = 0, LANDSCAPE_TO_LEFT = 1, LANDSCAPE_TO_RIGHT = 2, AUTO_ROTATION = 3 }
[Serializable] public enum ResourceType { NULL = 0, ENERGY = 1, ORE = 2, WATER = 3, GEM = 4, UNIT_PROMOTION = 5, UNIT_SPEED = 6, UNIT_DOUBLE = 7 }
[Serializable] public enum UnitPurpose { ENERGY_COLLECTOR = 0, SECOND_RESOURCE_COLLECTOR = 1, ATTACK_AND_DEFENCE = 2, OTHER = 3 }

[Serializable]
public class GameDataValues {
    public string gameVersionAtAMomentOfSaving;
    public bool[] hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel;
    public bool firstLaunch;
    public float soundLevelFromZeroToOne;
    public float musicLevelFromZeroToOne;
    public int languageID;
    public bool languageWasChangedInMenuBefore;
    public ScreenOrient screenOrientation;
    public int quality;
    public Difficulty lastDifficultyThatPlayerSelectedHimself;
    public Faction lastFactionThatPlayerSelectedHimself;
    public bool tutorialWasNotShownBefore;
    public bool shouldTeachPlayerThatHeCanControlUnitsManually;
    public bool shouldTeachPlayerThatHeCanTapBaseToSendUnits;
    public bool playerHasTappedBaseToSendUnitsAtLeasOneTime;
    public bool shouldTeachPlayerThatHeCanUpgradeBase;
    public bool shouldTeachPlayerThatHeCanUpgradeUnits;
    public bool shouldShowRateGame;
    public bool[] thisLevelIsCompleted;
    public Difficulty[] ifPlayerCompletedLevelThisWasTheDifficulty;
    public bool[] achievementUnlocked;
    public int[] achievementProgress;
    public int[] achievementsIntArray1;
    public int[] achievementsIntArray2;
    public bool[] achievementsBoolArray1;
    public bool generalBool1;
    public bool generalBool2;
    public bool[] generalBoolArray;
    public int generalInt1;
    public int generalInt2;
    public int[] generalIntArray;
    public float generalFloat1;
    public float generalFloat2;
    public float[] generalFloatArray;
    public long gameLaunches;
    public int[,] numberOfTimesHumanPlayerLostAtThisDifficulty;
}

[Serializable]
public class SampleCloudCell {
    public CloudCell.CloudType cloudType;
    public int cloudRotation;
}

[Serializable]
public class SampleItemData {
    public Faction faction;
    public ResourceType resourceType;
    public int itemLevel;
    public float[] currentLocalPosArray;
    public float currentTimeOfExistanceInSeconds;
    public bool isCurrentlyVisibleByPlayer;
    public long uniqueItemNumber;
}

[Serializable]
public class SampleBuildingData : SampleItemData {
    public bool isBuilt;
    public int module0ID;
}

[Serializable]
public class SampleBaseData : SampleBuildingData {
    public int[] levelOfBaseUpgradesArray;
    public List<int> listOfButtonPositionsThatAreQueuedForProduction;
    public Faction[] arrayOfChosenFactions;
}

[Serializable]
public class SampleUnitData : SampleItemData {
    public int unitMutation;
    public long uniqueNumberOfTargetEnemyBase;
    public List<ResourceType> listOfPromotionsCurrentlyInEffectForThisUnit;
}

[Serializable]
public class SampleFieldResourcesData {
    public ResourceType[,] resourceTypeArray;
    public float[,] timeToRegrowThisCell;
    public int[,] resourceValue;
    public bool[,] resourceIsVisibleToPlayer;
    public List<int[]> listOfEnergyResourceCoordinatesToRegrow;
}

[Serializable]
public class SampleEnemyAIData {
    public float timer_1_seconds;
    public bool allAIBasesWereDestroied;
    public ResourceType secondResourceType;
}

[Serializable]
public class SampleLevelData {
    public SampleFieldResourcesData fieldResourcesData;
    public SampleCloudCell[,] cloudCellArray;
    public float[] mapShiftLocalPos;
    public List<SampleBaseData> baseBuildingsDataList;
    public List<SampleUnitData> unitDataList;
    public List<SampleItemData>[] arrayOfListOfFieldResourceItemData;
    public Dictionary<UnitPurpose, int> totalProducedPlayerUnitsByPurpose;
    public Dictionary<UnitPurpose, int> totalProducedEnemyUnitsByPurpose;
    public Faction[,] tempArrayForBuildingFactions;
    public bool[,] cellsVisibleToPlayerArray;
    public int[,] currentResource;
    public ResourceType[] secondResources;
    public SampleEnemyAIData enemyAIData;
    public SampleEnemyAIData bugWaveGeneratorData;
    public SampleBaseData selectedBase;
    public string levelName;
    public long counterToAssignEachItemUniqueNumber;
}


// ---- the battle save: the game's own records, fields in the file's order -------------------------
[Serializable] public enum PlayerInputState { NORMAL = 0, MANUALLY_CONTROLLING_UNIT = 1, WAITING_TO_EXECUTE_SELECTED_POWER = 2, WAITING_TO_APPLY_SANDBOX_BONUS = 3 }
[Serializable] public enum BattleType { PLAYER_VS_AI = 0, TURRET_DEFENCE = 1, TURRET_DEFENCE_AND_FIGHT_VS_AI = 2, NO_ENEMIES = 3 }
[Serializable] public enum LandType { SAND = 0, GRASS = 1, STONE = 2, SNOW = 3 }
[Serializable] public enum UnitType { NULL = 0, ANT_LOADER, ANT_WATER, ANT_REPAIR, ANT_FIGHTER, ANT_DEFENDER, ANT_ATTACKER, ANT_TROOPER,
    ROBOT_LOADER, ROBOT_MINER, ROBOT_DEFENDER, ROBOT_ATTACKER, ROBOT_PATROLLING, BUG_SMALL, BUG_MEDIUM, BUG_LARGE, BUG_BOSS, SPIDER }
[Serializable] public enum UnitState { STARTING = 0, SLEEPING, MOVEMENT_TEST, MOVING_TO_TARGET_RESOURCE, COLLECTING_RESOURCE,
    BRINGING_RESOURCE_TO_BUILDING, MOVING_TO_PATROLLING_WAYPOINT, WAITING_AT_PATROLLING_WAYPOINT, MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED,
    WAITING_FOR_THE_NEW_COMMANDS, MOVING_TO_TARGET_ENEMY_UNIT, ATTACKING_ENEMY_UNIT, RUNNING_AWAY_FROM_ENEMY_UNIT,
    MOVING_TO_TARGET_ENEMY_BUILDING, ATTACKING_ENEMY_BUILDING, RUNNING_AWAY_FROM_ENEMY_BUILDING, EXPLODING, BEING_DEAD }
[Serializable] public enum BuildingType { BASE = 0, WASP_NEST = 1, TURRET_CANNON = 2 }
[Serializable] public enum ArtifactType { NULL = 0, TURRET_CANNON, TURRET_ROCKET_LAUNCHER, LIGHTNING_FIELD, BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED,
    SECOND_RESOURCE_DRILL, CAMMO_TO_HIDE_BASE, GEM_MULTIPLIER, PROCESSOR_TO_MAKE_PRODUCTION_FASTER, GEM_TO_ENERGY, ENERGY_REACTOR,
    MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE, INSTRUCTIONS_TO_GIVE_MORE_RESOURCE, WRENCH }
[Serializable] public enum PowerType { BASE_HEALING = 0, ANT_TROOPERS, POWER_FREEZE, BASE_DAMAGE, ORBIT_STRIKE, POWER_FIRE, POWER_RESOURCE_REGROWING }
[Serializable] public enum PlantType { LowEnergy = 0, HighEnergy = 1 }
[Serializable] public enum GameStage { OPENING = 0, MIDGAME = 1, ENDGAME = 2 }
[Serializable] public enum WhoIsWinning { HUMAN_PLAYER_IS_WINNING = 0, ENEMY_AI_IS_WINNING = 1, NOONE_IS_WINNING = 2 }
[Serializable] public enum ResaonOfWinning { NULL = 0, MORE_BASES = 1, MORE_ADJUSTED_UNITS = 2, MILITARY_PERCENT = 3 }

[Serializable]
public class CloudCell {
    [Serializable] public enum CloudType { EMPTY = 0, FULL, ONE_SIDE, TWO_SIDES, THREE_SIDES, FOUR_SIDES, OPPOSITE_SIDES }
    public CloudType cloudType;
    public int cloudRotation;
}

[Serializable]
public class ItemData {
    public Faction faction;
    public ResourceType resourceType;
    public int itemLevel;
    public float[] currentLocalPosArray;
    public float[] currentLocalRotationEulerAnglesArray;
    public float[] currentFaceDirectionArray;
    public float[] startingLocalPosArray;
    public float currentTimeOfExistanceInSeconds;
    public float maxTimeOfExistanceInSeconds;
    public bool isCurrentlyVisibleByPlayer;
    public int currentHealth;
    public float tempHealthValueUsedWhenCalculatingSelfHealing;
    public int maxHealth;
    public int attack;
    public float timeSinceLastAttackOnThisItem;
    public float visualScale;
    public bool itemIsCurrentlySelectedByTap;
    public bool unitAgroesToAttacker;
    public float itemInfoShowTimer;
    public long uniqueItemNumber;
}

[Serializable]
public class BuildingData : ItemData {
    public bool isBuilt;
    public bool panelIsShown;
    public bool buildingIsBeingReparedRightNow;
    public BuildingType buildingType;
    public bool buildingSpriteIsActivatedAndRed;
    public int module0ID;
    public int module1ID;
    public int buildingShouldShowThatItHasReceivedThisMuchEnergy;
    public int buildingShouldShowThatItHasReceivedThisMuchOre;
    public int buildingShouldShowThatItHasReceivedThisMuchWater;
    public float timeToShowOre;
    public float timeToShowEnergy;
    public float timeToShowWater;
    public int buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer;
}

[Serializable]
public class BaseData : BuildingData {
    public int[] levelOfBaseUpgradesArray;
    public List<int> listOfButtonPositionsThatAreQueuedForProduction;
    public bool buildingIsProducingUnit;
    public float productionTimer;
    public int maxNumberOfButtons;
    public ArtifactType turretType;
    public UnitType[] arrayOfChosenUnitTypes;
    public ArtifactType[] arrayOfChosenArtifactTypes;
}

[Serializable]
public class UnitData : ItemData {
    public UnitState unitState1;
    public UnitType unitType;
    public UnitPurpose unitPurpose;
    public float timeToCheckIfStandingUnderCloud;
    public float timeToSearchResources;
    public int resourceStoredCurrently;
    public int resourceStoredMax;
    public float waypointDistance;
    public float currentSpeed;
    public float maxSpeed;
    public float acceleration;
    public float rotationSpeedInDegreesPerSecond;
    public float timeToSearchForEnemies;
    public float waitAtWaypointTimer;
    public float timeThatUnitShouldWaitAtWaipoint;
    public float timeItTakesUnitToPickAResource;
    public float agroRadius;
    public float changeToSwitchFromAttackingBuildingToAttackingUnit;
    public float frozenPercent;
    public float timeWhenfrozenEffectShouldEnd;
    public int unitMutation;
    public long uniqueNumberOfTargetEnemyBase;
    public List<ResourceType> listOfPromotionsCurrentlyInEffectForThisUnit;
}

[Serializable]
public class FieldResourcesData {
    public ResourceType[,] resourceTypeArray;
    public PlantType[,] plantTypeArray;
    public float[,] timeToRegrowThisCell;
    public int[,] resourceValue;
    public int[,] numberOfUnitsTargetedAtThisCell;
    public bool[,] resourceIsVisibleToPlayer;
    public List<int[]> listOfEnergyResourceCoordinatesToRegrow;
}

[Serializable]
public class PowersHolderData {
    public int numberOfPowers;
    public float[] timeToFullyChargeThisPowerArray;
    public float[] timeThisPowerSlotWasCharging;
    public bool[] thisPowerIsCharged;
    public PowerType[] powerTypeArray;
    public bool[] thisPowerSlotIsFilledWithPower;
    public int numberOfTimesTheNewPowerWasSelected;
}

[Serializable]
public class EnemyAIData {
    public float timer_1_seconds;
    public float timer_10_seconds;
    public float timer_90_seconds;
    public bool allAIBasesWereDestroied;
    public int numberOtTimesEnemyWasHelpedByResources;
    public int numberOtTimesEnemyWasSlowedDownByTakingAwayResources;
    public ResourceType secondResourceType;
}

[Serializable]
public class BugWaveGeneratorData {
    public int numberOfCreatedWaves;
    public float waveTimer;
    public List<float[]> listOfPlacesToCreateBugs;
    public float timeToRefreshWaveTimer;
    public float timeItTookToDestroyAllPreviousBugs;
    public int numberOfTimesTheWavesWereMadeHarder;
    public int numberOfTimesTheWavesWereMadeEasier;
    public bool bossPanelIsShown;
}

[Serializable]
public class CurrentGameSituation {
    public Dictionary<UnitPurpose, int> enemyAIExistingUnitsNumberByPurposeDictionary;
    public Dictionary<UnitPurpose, int> enemyAIQueuedUnitsNumberByPurposeDictionary;
    public int totalNumberOfEnemyAIUnits;
    public Dictionary<UnitPurpose, int> humanExistingUnitsNumberByPurposeDictionary;
    public Dictionary<UnitPurpose, int> humanQueuedUnitsNumberByPurposeDictionary;
    public int totalNumberOfHumanUnits;
    public int numberOfHumanBases;
    public int numberOfAIEnemyBases;
    public float adjustedNumberOfHumanUnits;
    public float adjustedNumberOfEnemyAIUnits;
    public float playerMilitaryPercent;
    public float enemyMilitaryPercent;
    public ResaonOfWinning reasonOfWinning;
    public int numberOfTimesPlayerHasLostABase;
    public int totalNumberOfBases;
    public GameStage gameStage;
    public WhoIsWinning whoIsWinning;
    public int sumOfALLEnergyThatEnemyAIWasGivenAsHelp;
    public int sumOfAllEnergyThatWasTakenFromEnemyAI;
}

[Serializable]
public class SerializedBattleData {
    public bool battleIsActive;
    public PlayerInputState battleState;
    public BattleType battleType;
    public int currentLevelID;
    public Faction humanPlayerFaction;
    public Faction enemyControlledByAIFaction;
    public Difficulty difficulty;
    public LandType levelLandType;
    public float zoom;
    public int numberOfColumns;
    public int numberOfRows;
    public float sizeOfOneTileInGameUnits;
    public float coefficientForPingTime;
    public float timeSinceRoundStart;
    public float timeScale;
    public int[,] currentResource;
    public int[,] sumOfResourceSinceBattleStart;
    public int[] playerUnitPurposeLevel;
    public int[] enemyUnitPurposeLevel;
    public int[] playerPowerLevel;
    public int[] playerUnitMutatuion;
    public int[] enemyUnitMutatuion;
    public float timeSpeedContainerTimer;
    public bool timeSpeedContainerIsWorkding;
    public float[] windDIrection;
    public float windStrength;
    public int[,] biomeTypeArray;
    public int[,] landLightOrDarkVariationArray;
    public int[,] landLightOrDarkArrayInAChessPattern;
    public int[,] landVisualStyle;
    public int[,] landFunctionArray;
    public int[,] tempPositionArrayForBuildingIDs;
    public Faction[,] tempArrayForBuildingFactions;
    public int[,] tempArrayForPlantAndOreIDs;
    public int[,] tempResourcesArray;
    public bool[,] tempArrayForPavement;
    public int[,] tempArrayForBugCreators;
    public Dictionary<UnitPurpose, int> totalProducedPlayerUnitsByPurpose;
    public Dictionary<UnitPurpose, int> totalProducedEnemyUnitsByPurpose;
    public bool[,] cellsVisibleToPlayerArray;
    public bool[] thisArtifactIsUnlockedArray;
    public bool[] firstMutationIsUnlockedArray;
    public bool[] secondMutationIsUnlockedArray;
    public CurrentGameSituation currentGameSituation;
    public long counterToAssignEachItemUniqueNumber;
}

[Serializable]
public class SerializedLevelData {
    public SerializedBattleData serializedBattleData;
    public FieldResourcesData fieldResourcesData;
    public CloudCell[,] cloudCellArray;
    public PowersHolderData powersHolderData;
    public float[] mapShiftLocalPos;
    public List<BaseData> baseBuildingsDataList;
    public List<UnitData> unitDataList;
    public List<ItemData>[] arrayOfListOfFieldResourceItemData;
    public List<ItemData> resourceContainerItemDataList;
    public List<ItemData> unitContainerItemDataList;
    public List<ItemData> lightContainerItemDataList;
    public List<ItemData> speedTimeContainerItemDataList;
    public EnemyAIData enemyAIData;
    public BugWaveGeneratorData bugWaveGeneratorData;
}

// A battle save read by the runtime's formatter: what it holds, and whether it holds together.
public static class Battle {
    public const int ExtraEnergy = 1000;

    static SerializedLevelData Read(string path) {
        using (var f = File.OpenRead(path)) return (SerializedLevelData)new BinaryFormatter().Deserialize(f);
    }

    // One line of counts, or the first thing that does not hold together.
    public static int Check(string path) {
        SerializedLevelData s;
        try { s = Read(path); } catch (Exception e) { Console.WriteLine("cannot read " + path + ": " + e); return 2; }
        var b = s.serializedBattleData;
        var problems = new List<string>();
        if (b.biomeTypeArray.GetLength(0) != 112 || b.biomeTypeArray.GetLength(1) != 112) problems.Add("biomeTypeArray");
        if (s.fieldResourcesData.resourceValue.GetLength(0) != 112) problems.Add("resourceValue");
        if (s.cloudCellArray.GetLength(0) != 28 || s.cloudCellArray.GetLength(1) != 28) problems.Add("cloudCellArray");
        if (s.arrayOfListOfFieldResourceItemData.Length != 8) problems.Add("arrayOfListOfFieldResourceItemData");
        var bases = new HashSet<long>(s.baseBuildingsDataList.Select(x => x.uniqueItemNumber));
        foreach (var u in s.unitDataList) {
            if (u.uniqueNumberOfTargetEnemyBase != 0 && !bases.Contains(u.uniqueNumberOfTargetEnemyBase))
                problems.Add("unit " + u.uniqueItemNumber + " is after no base");
            if (u.currentLocalPosArray.Length != 3) problems.Add("unit " + u.uniqueItemNumber + " position");
        }
        if (problems.Count > 0) { Console.WriteLine("problems: " + string.Join(", ", problems)); return 1; }
        int tappables = s.arrayOfListOfFieldResourceItemData.Sum(l => l.Count);
        int crates = s.resourceContainerItemDataList.Count + s.unitContainerItemDataList.Count +
                     s.lightContainerItemDataList.Count + s.speedTimeContainerItemDataList.Count;
        int queued = s.baseBuildingsDataList.Sum(x => x.listOfButtonPositionsThatAreQueuedForProduction.Count);
        Console.WriteLine("OK level " + b.currentLevelID + " " + b.battleType + " clock bits " + Bits(b.timeSinceRoundStart) +
                          " bases " + s.baseBuildingsDataList.Count + " queued " + queued + " units " + s.unitDataList.Count +
                          " crates " + crates + " tappables " + tappables +
                          " waves " + (s.bugWaveGeneratorData == null ? -1 : s.bugWaveGeneratorData.numberOfCreatedWaves) +
                          " opponent " + (s.enemyAIData == null ? "none" : "bits " + Bits(s.enemyAIData.timer_90_seconds)));
        return 0;
    }

    static int Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0); }

    // Reads a save and writes it again by the runtime's formatter, the human given more energy and its
    // first base one more order of its first slot.
    public static int Rewrite(string input, string output) {
        SerializedLevelData s;
        try { s = Read(input); } catch (Exception e) { Console.WriteLine("cannot read " + input + ": " + e); return 2; }
        var b = s.serializedBattleData;
        b.currentResource[(int)ResourceType.ENERGY, (int)b.humanPlayerFaction] += ExtraEnergy;
        var first = s.baseBuildingsDataList.First(x => x.faction == b.humanPlayerFaction);
        first.listOfButtonPositionsThatAreQueuedForProduction.Add(0);
        Write(output, s);
        Console.WriteLine("OK rewritten");
        return 0;
    }

    static void Write(string path, object graph) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, graph);
    }
}

public static class Peer {
    // ---- expected values, built from the rules the C++ tests use ---------------------------
    public static GameDataValues MakeGameData() {
        var v = new GameDataValues();
        v.gameVersionAtAMomentOfSaving = "9.8.7 \u00fcber";
        v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel = new bool[100];
        v.thisLevelIsCompleted = new bool[100];
        v.ifPlayerCompletedLevelThisWasTheDifficulty = new Difficulty[100];
        for (int i = 0; i < 100; i++) {
            v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[i] = i % 3 == 0;
            v.thisLevelIsCompleted[i] = i < 22 && i % 2 == 1;
            v.ifPlayerCompletedLevelThisWasTheDifficulty[i] = (Difficulty)(i % 4);
        }
        v.firstLaunch = false;
        v.soundLevelFromZeroToOne = 0.3f;
        v.musicLevelFromZeroToOne = 0.75f;
        v.languageID = 13;
        v.languageWasChangedInMenuBefore = true;
        v.screenOrientation = ScreenOrient.LANDSCAPE_TO_RIGHT;
        v.quality = 2;
        v.lastDifficultyThatPlayerSelectedHimself = Difficulty.VERY_HARD;
        v.lastFactionThatPlayerSelectedHimself = Faction.ROBOT;
        v.tutorialWasNotShownBefore = false;
        v.shouldTeachPlayerThatHeCanControlUnitsManually = false;
        v.shouldTeachPlayerThatHeCanTapBaseToSendUnits = true;
        v.playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
        v.shouldTeachPlayerThatHeCanUpgradeBase = false;
        v.shouldTeachPlayerThatHeCanUpgradeUnits = true;
        v.shouldShowRateGame = false;
        v.achievementUnlocked = new bool[20];
        v.achievementProgress = new int[20];
        v.achievementsIntArray1 = new int[20];
        v.achievementsIntArray2 = new int[20];
        v.achievementsBoolArray1 = new bool[20];
        for (int i = 0; i < 20; i++) {
            v.achievementUnlocked[i] = i % 5 == 0;
            v.achievementProgress[i] = i * i;
            v.achievementsIntArray1[i] = -i;
            v.achievementsIntArray2[i] = 1000 + i;
            v.achievementsBoolArray1[i] = i % 2 == 0;
        }
        v.generalBool1 = true;
        v.generalBool2 = false;
        v.generalBoolArray = new bool[100];
        v.generalIntArray = new int[100];
        for (int i = 0; i < 100; i++) {
            v.generalBoolArray[i] = i == 1 || i == 2 || i == 77;
            v.generalIntArray[i] = i * 3 - 50;
        }
        v.generalInt1 = int.MinValue;
        v.generalInt2 = int.MaxValue;
        v.generalFloat1 = -1.5e-7f;
        v.generalFloat2 = 123456.789f;
        v.generalFloatArray = new float[10];
        for (int i = 0; i < 10; i++) v.generalFloatArray[i] = i * 0.25f;
        v.gameLaunches = 5000000000L;
        v.numberOfTimesHumanPlayerLostAtThisDifficulty = new int[4, 100];
        for (int d = 0; d < 4; d++)
            for (int l = 0; l < 100; l++) v.numberOfTimesHumanPlayerLostAtThisDifficulty[d, l] = d * 1000 + l;
        return v;
    }

    static void FillItem(SampleItemData d, int k) {
        d.faction = (Faction)(k % 3);
        d.resourceType = (ResourceType)(k % 8);
        d.itemLevel = k * 7;
        d.currentLocalPosArray = new float[] { k * 0.5f, -k * 1.25f, -0.2f };
        d.currentTimeOfExistanceInSeconds = k + 0.125f;
        d.isCurrentlyVisibleByPlayer = k % 2 == 1;
        d.uniqueItemNumber = 10000000000L + k;
    }

    public static SampleLevelData MakeSample() {
        const int C = 5, R = 3;
        var s = new SampleLevelData();
        var f = new SampleFieldResourcesData();
        f.resourceTypeArray = new ResourceType[C, R];
        f.timeToRegrowThisCell = new float[C, R];
        f.resourceValue = new int[C, R];
        f.resourceIsVisibleToPlayer = new bool[C, R];
        for (int c = 0; c < C; c++)
            for (int r = 0; r < R; r++) {
                f.resourceTypeArray[c, r] = (ResourceType)((c + 2 * r) % 8);
                f.timeToRegrowThisCell[c, r] = c * 1.5f + r * 0.25f;
                f.resourceValue[c, r] = c * 100 + r;
                f.resourceIsVisibleToPlayer[c, r] = (c * r) % 2 == 1;
            }
        f.listOfEnergyResourceCoordinatesToRegrow = new List<int[]> { new[] { 1, 2 }, new[] { 4, 0 }, new[] { 3, 1 } };
        s.fieldResourcesData = f;

        s.cloudCellArray = new SampleCloudCell[4, 2];
        for (int c = 0; c < 4; c++)
            for (int r = 0; r < 2; r++) {
                if (c == 2 && r == 1) continue;
                s.cloudCellArray[c, r] = new SampleCloudCell { cloudType = (CloudCell.CloudType)((c + r) % 3), cloudRotation = c * 90 + r };
            }
        s.mapShiftLocalPos = new float[] { 3.5f, -2.25f, 0f };

        s.baseBuildingsDataList = new List<SampleBaseData>();
        for (int i = 0; i < 3; i++) {
            var b = new SampleBaseData();
            FillItem(b, i + 1);
            b.isBuilt = i != 1;
            b.module0ID = 40 + i;
            b.levelOfBaseUpgradesArray = new[] { i, i + 1, i + 2 };
            b.listOfButtonPositionsThatAreQueuedForProduction = new List<int>();
            for (int q = 0; q < i; q++) b.listOfButtonPositionsThatAreQueuedForProduction.Add(q * 3 + 1);
            b.arrayOfChosenFactions = new[] { (Faction)(i % 3), Faction.BUG };
            s.baseBuildingsDataList.Add(b);
        }
        s.selectedBase = s.baseBuildingsDataList[1];

        s.unitDataList = new List<SampleUnitData>();
        for (int i = 0; i < 4; i++) {
            var u = new SampleUnitData();
            FillItem(u, i + 10);
            u.unitMutation = i % 3;
            u.uniqueNumberOfTargetEnemyBase = i == 0 ? 0 : 10000000000L + i;
            u.listOfPromotionsCurrentlyInEffectForThisUnit = new List<ResourceType>();
            for (int p = 0; p < i; p++) u.listOfPromotionsCurrentlyInEffectForThisUnit.Add((ResourceType)(p + 1));
            s.unitDataList.Add(u);
        }

        s.arrayOfListOfFieldResourceItemData = new List<SampleItemData>[8];
        for (int r = 0; r < 8; r++) {
            s.arrayOfListOfFieldResourceItemData[r] = new List<SampleItemData>();
            for (int k = 0; k < r % 3; k++) {
                var it = new SampleItemData();
                FillItem(it, 20 + r * 3 + k);
                s.arrayOfListOfFieldResourceItemData[r].Add(it);
            }
        }

        s.totalProducedPlayerUnitsByPurpose = new Dictionary<UnitPurpose, int> {
            { UnitPurpose.ENERGY_COLLECTOR, 5 }, { UnitPurpose.SECOND_RESOURCE_COLLECTOR, 12 }, { UnitPurpose.ATTACK_AND_DEFENCE, 0 }, { UnitPurpose.OTHER, 3 } };
        s.totalProducedEnemyUnitsByPurpose = new Dictionary<UnitPurpose, int>();

        s.tempArrayForBuildingFactions = new Faction[C, R];
        s.cellsVisibleToPlayerArray = new bool[C, R];
        for (int c = 0; c < C; c++)
            for (int r = 0; r < R; r++) {
                s.tempArrayForBuildingFactions[c, r] = (Faction)((c * 3 + r) % 3);
                s.cellsVisibleToPlayerArray[c, r] = c > r;
            }
        s.currentResource = new int[8, 3];
        for (int rt = 0; rt < 8; rt++)
            for (int fa = 0; fa < 3; fa++) s.currentResource[rt, fa] = rt * 10 + fa - 5;
        s.secondResources = new[] { (ResourceType)2, (ResourceType)1, (ResourceType)0 };
        s.enemyAIData = new SampleEnemyAIData { timer_1_seconds = 0.75f, allAIBasesWereDestroied = true, secondResourceType = (ResourceType)1 };
        s.bugWaveGeneratorData = null;
        s.levelName = "Level 7: \u00e9t\u00e9";
        s.counterToAssignEachItemUniqueNumber = 10000000099L;
        return s;
    }

    // ---- a canonical text of a graph: every field, types included, shared objects as back-references
    static void Describe(object o, string path, StringBuilder sb, Dictionary<object, string> seen) {
        if (o == null) { sb.Append(path).Append(" = null\n"); return; }
        Type t = o.GetType();
        if (t.IsEnum) { sb.Append(path).Append(" = ").Append(t.FullName).Append(':').Append(Convert.ToInt64(o)).Append('\n'); return; }
        if (t.IsPrimitive) {
            string text = o is float ? ((float)o).ToString("R") : o is double ? ((double)o).ToString("R") : o.ToString();
            sb.Append(path).Append(" = ").Append(t.Name).Append(':').Append(text).Append('\n');
            return;
        }
        if (o is string) { sb.Append(path).Append(" = \"").Append((string)o).Append("\"\n"); return; }
        string first;
        if (seen.TryGetValue(o, out first)) { sb.Append(path).Append(" = same as ").Append(first).Append('\n'); return; }
        seen[o] = path;
        if (o is Array) {
            var a = (Array)o;
            var dims = Enumerable.Range(0, a.Rank).Select(d => a.GetLength(d).ToString());
            sb.Append(path).Append(" = ").Append(t.Name).Append(" [").Append(string.Join(",", dims)).Append("]\n");
            int i = 0;
            foreach (object e in a) Describe(e, path + "[" + (i++) + "]", sb, seen);
            return;
        }
        if (o is IDictionary) {
            var d = (IDictionary)o;
            sb.Append(path).Append(" = ").Append(t.Name).Append(" count ").Append(d.Count).Append('\n');
            foreach (object k in d.Keys.Cast<object>().OrderBy(k => Convert.ToInt64(k)))
                Describe(d[k], path + "{" + k + "}", sb, seen);
            return;
        }
        if (o is IList) {
            var l = (IList)o;
            sb.Append(path).Append(" = ").Append(t.Name).Append(" count ").Append(l.Count).Append('\n');
            for (int i = 0; i < l.Count; i++) Describe(l[i], path + "(" + i + ")", sb, seen);
            return;
        }
        sb.Append(path).Append(" = ").Append(t.FullName).Append('\n');
        foreach (var f in t.GetFields(BindingFlags.Public | BindingFlags.Instance).OrderBy(f => f.Name, StringComparer.Ordinal))
            Describe(f.GetValue(o), path + "." + f.Name, sb, seen);
    }

    public static string Describe(object o) {
        var sb = new StringBuilder();
        Describe(o, "root", sb, new Dictionary<object, string>(new IdentityComparer()));
        return sb.ToString();
    }

    class IdentityComparer : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
    }

    static void Write(string path, object graph) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, graph);
    }

    // 0 when the file holds exactly `expected`; prints the differences otherwise.
    static int Check(string path, object expected) {
        object got;
        try {
            using (var f = File.OpenRead(path)) got = new BinaryFormatter().Deserialize(f);
        } catch (Exception e) {
            Console.WriteLine("cannot read " + path + ": " + e);
            return 2;
        }
        if (got == null || got.GetType() != expected.GetType()) {
            Console.WriteLine("root is " + (got == null ? "null" : got.GetType().FullName));
            return 1;
        }
        string[] want = Describe(expected).Split('\n'), have = Describe(got).Split('\n');
        int shown = 0;
        for (int i = 0; i < Math.Max(want.Length, have.Length) && shown < 20; i++) {
            string w = i < want.Length ? want[i] : "(nothing)", h = i < have.Length ? have[i] : "(nothing)";
            if (w != h) { Console.WriteLine("line " + i + ": expected " + w + " | found " + h); shown++; }
        }
        if (shown > 0) return 1;
        Console.WriteLine("OK " + want.Length + " values");
        return 0;
    }

    // A progress file as the runtime reads it: the completed levels with their difficulty, and the levels
    // whose battle save is offered.
    static int Progress(string path) {
        GameDataValues v;
        try {
            using (var f = File.OpenRead(path)) v = (GameDataValues)new BinaryFormatter().Deserialize(f);
        } catch (Exception e) {
            Console.WriteLine("cannot read " + path + ": " + e);
            return 2;
        }
        var completed = new List<string>();
        for (int i = 0; i < v.thisLevelIsCompleted.Length; i++)
            if (v.thisLevelIsCompleted[i]) completed.Add(i + ":" + v.ifPlayerCompletedLevelThisWasTheDifficulty[i]);
        var saved = new List<string>();
        for (int i = 0; i < v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel.Length; i++)
            if (v.hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel[i]) saved.Add(i.ToString());
        Console.WriteLine("completed " + string.Join(" ", completed) + "; saved " + string.Join(" ", saved));
        return 0;
    }

    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "check-battle") return Battle.Check(args[1]);
        if (args.Length == 3 && args[0] == "rewrite-battle") return Battle.Rewrite(args[1], args[2]);
        if (args.Length == 2 && args[0] == "progress") return Progress(args[1]);
        if (args.Length != 2) { Console.WriteLine("usage: Quorvex.exe write-gamedata|check-gamedata|write-sample|check-sample|selftest PATH"); return 2; }
        switch (args[0]) {
            case "write-gamedata": Write(args[1], MakeGameData()); return 0;
            case "check-gamedata": return Check(args[1], MakeGameData());
            case "write-sample": Write(args[1], MakeSample()); return 0;
            case "check-sample": return Check(args[1], MakeSample());
            case "selftest": {
                // The checker finds its own files good and a changed value bad.
                string g = Path.Combine(args[1], "peer-selftest.dat");
                Write(g, MakeSample());
                if (Check(g, MakeSample()) != 0) return 1;
                var changed = MakeSample();
                changed.cloudCellArray[3, 1].cloudRotation++;
                Write(g, changed);
                if (Check(g, MakeSample()) == 0) { Console.WriteLine("a changed value went unnoticed"); return 1; }
                // a copy in place of the shared object is a difference too
                var unshared = MakeSample();
                var mem = new MemoryStream();
                new BinaryFormatter().Serialize(mem, unshared.baseBuildingsDataList[1]);
                mem.Position = 0;
                unshared.selectedBase = (SampleBaseData)new BinaryFormatter().Deserialize(mem);
                Write(g, unshared);
                if (Check(g, MakeSample()) == 0) { Console.WriteLine("a lost reference went unnoticed"); return 1; }
                Write(g, MakeGameData());
                if (Check(g, MakeGameData()) != 0) return 1;
                Console.WriteLine("selftest OK");
                return 0;
            }
        }
        Console.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
