// The independent peer for the save files: the .NET runtime's own BinaryFormatter with classes of
// the same names and fields. It writes its own files and checks files it is given against values
// it builds itself (MakeGameData, MakeSample); nothing but the file comes from the C++ side.
//
//   mono Quorvex.exe write-gamedata FILE | check-gamedata FILE | write-sample FILE | check-sample FILE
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
[Serializable] public enum ResourceType { ENERGY = 0, ORE = 1, WATER = 2, GOLD = 3, CRYSTAL = 4, GAS = 5, WOOD = 6, STONE = 7 }
[Serializable] public enum UnitPurpose { WORKER = 0, WARRIOR = 1, SCOUT = 2, BUILDER = 3 }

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
public class CloudCell {
    [Serializable] public enum CloudType { NO_CLOUD = 0, LIGHT_CLOUD = 1, DARK_CLOUD = 2 }
    public CloudType cloudType;
    public int cloudRotation;
}

[Serializable]
public class ItemData {
    public Faction faction;
    public ResourceType resourceType;
    public int itemLevel;
    public float[] currentLocalPosArray;
    public float currentTimeOfExistanceInSeconds;
    public bool isCurrentlyVisibleByPlayer;
    public long uniqueItemNumber;
}

[Serializable]
public class BuildingData : ItemData {
    public bool isBuilt;
    public int module0ID;
}

[Serializable]
public class BaseData : BuildingData {
    public int[] levelOfBaseUpgradesArray;
    public List<int> listOfButtonPositionsThatAreQueuedForProduction;
    public Faction[] arrayOfChosenFactions;
}

[Serializable]
public class UnitData : ItemData {
    public int unitMutation;
    public long uniqueNumberOfTargetEnemyBase;
    public List<ResourceType> listOfPromotionsCurrentlyInEffectForThisUnit;
}

[Serializable]
public class FieldResourcesData {
    public ResourceType[,] resourceTypeArray;
    public float[,] timeToRegrowThisCell;
    public int[,] resourceValue;
    public bool[,] resourceIsVisibleToPlayer;
    public List<int[]> listOfEnergyResourceCoordinatesToRegrow;
}

[Serializable]
public class EnemyAIData {
    public float timer_1_seconds;
    public bool allAIBasesWereDestroied;
    public ResourceType secondResourceType;
}

[Serializable]
public class SampleLevelData {
    public FieldResourcesData fieldResourcesData;
    public CloudCell[,] cloudCellArray;
    public float[] mapShiftLocalPos;
    public List<BaseData> baseBuildingsDataList;
    public List<UnitData> unitDataList;
    public List<ItemData>[] arrayOfListOfFieldResourceItemData;
    public Dictionary<UnitPurpose, int> totalProducedPlayerUnitsByPurpose;
    public Dictionary<UnitPurpose, int> totalProducedEnemyUnitsByPurpose;
    public Faction[,] tempArrayForBuildingFactions;
    public bool[,] cellsVisibleToPlayerArray;
    public int[,] currentResource;
    public ResourceType[] secondResources;
    public EnemyAIData enemyAIData;
    public EnemyAIData bugWaveGeneratorData;
    public BaseData selectedBase;
    public string levelName;
    public long counterToAssignEachItemUniqueNumber;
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

    static void FillItem(ItemData d, int k) {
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
        var f = new FieldResourcesData();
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

        s.cloudCellArray = new CloudCell[4, 2];
        for (int c = 0; c < 4; c++)
            for (int r = 0; r < 2; r++) {
                if (c == 2 && r == 1) continue;
                s.cloudCellArray[c, r] = new CloudCell { cloudType = (CloudCell.CloudType)((c + r) % 3), cloudRotation = c * 90 + r };
            }
        s.mapShiftLocalPos = new float[] { 3.5f, -2.25f, 0f };

        s.baseBuildingsDataList = new List<BaseData>();
        for (int i = 0; i < 3; i++) {
            var b = new BaseData();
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

        s.unitDataList = new List<UnitData>();
        for (int i = 0; i < 4; i++) {
            var u = new UnitData();
            FillItem(u, i + 10);
            u.unitMutation = i % 3;
            u.uniqueNumberOfTargetEnemyBase = i == 0 ? 0 : 10000000000L + i;
            u.listOfPromotionsCurrentlyInEffectForThisUnit = new List<ResourceType>();
            for (int p = 0; p < i; p++) u.listOfPromotionsCurrentlyInEffectForThisUnit.Add((ResourceType)(p + 1));
            s.unitDataList.Add(u);
        }

        s.arrayOfListOfFieldResourceItemData = new List<ItemData>[8];
        for (int r = 0; r < 8; r++) {
            s.arrayOfListOfFieldResourceItemData[r] = new List<ItemData>();
            for (int k = 0; k < r % 3; k++) {
                var it = new ItemData();
                FillItem(it, 20 + r * 3 + k);
                s.arrayOfListOfFieldResourceItemData[r].Add(it);
            }
        }

        s.totalProducedPlayerUnitsByPurpose = new Dictionary<UnitPurpose, int> {
            { UnitPurpose.WORKER, 5 }, { UnitPurpose.WARRIOR, 12 }, { UnitPurpose.SCOUT, 0 }, { UnitPurpose.BUILDER, 3 } };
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
        s.secondResources = new[] { ResourceType.WATER, ResourceType.ORE, ResourceType.ENERGY };
        s.enemyAIData = new EnemyAIData { timer_1_seconds = 0.75f, allAIBasesWereDestroied = true, secondResourceType = ResourceType.ORE };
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

    public static int Main(string[] args) {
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
                unshared.selectedBase = (BaseData)new BinaryFormatter().Deserialize(mem);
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
