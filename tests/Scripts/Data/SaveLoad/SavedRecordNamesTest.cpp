/*
 * Pins the .NET names that the save format writes, in two ways. The TypeName checks compare the
 * name each C++ type states for itself with a literal, and the Writer checks serialize a whole
 * record and compare the class names found in the written document. ClassesWrittenFor does that
 * second step: it writes one root and returns the distinct names. The second way also catches
 * names that no TypeName check covers, such as generic lists, the dictionary and its comparer, and
 * a class that appears or vanishes because a field changed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Battle/Items/Resources/FieldResourcesData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "engine/io/NrbfBinder.h"

// .NET finds a saved record's class by the name written in the file, so these names are the file
// format: a changed name is a save nobody can read back. Each saved record and enum states its name;
// this list holds them all, with the other .NET types the saves name.
namespace {
// The full name of the .NET core library. It is spliced into generic type names, whose arguments
// carry their own library, so each character of it counts in the comparisons below.
const char* const kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Writes root into an in-memory document and collects the class names found there. Being a set,
// the result drops repeats and order: a test learns which names are written, not how often. A name
// shows up only if the root reaches an object of that class, which is why the battle test fills
// its members first.
template <class T>
std::set<std::string> ClassesWrittenFor(const T& root) {
    engine::nrbf::Writer w;
    w.Root(root);
    std::set<std::string> names;
    for (const auto& c : w.document().classes) names.insert(c.name);
    return names;
}
}  // namespace

// The expected names are literals and are not built from the C++ identifiers, so a C++ rename that
// also alters the stated name fails here.
TEST(SavedRecordNames, EachSavedRecordAndEnumKeepsItsDotNetName) {
    using engine::nrbf::TypeName;
    EXPECT_EQ(TypeName<GameDataValues>(), "GameDataValues");
    EXPECT_EQ(TypeName<FieldResourcesData>(), "FieldResourcesData");
    EXPECT_EQ(TypeName<Difficulty>(), "Difficulty");
    EXPECT_EQ(TypeName<Faction>(), "Faction");
    EXPECT_EQ(TypeName<ScreenOrient>(), "ScreenOrient");
    EXPECT_EQ(TypeName<ResourceType>(), "ResourceType");
    EXPECT_EQ(TypeName<PlantType>(), "PlantType");
}

// Every class a save writes, in the library the saves name.
TEST(SavedRecordNames, TheFilesNameExactlyTheseClasses) {
    // A default GameDataValues already reaches its three enums, so no setup is needed. Comparing
    // sets fails on an extra class as well as on a missing one.
    EXPECT_EQ(ClassesWrittenFor(GameDataValues{}),
              (std::set<std::string>{"GameDataValues", "Difficulty", "Faction", "ScreenOrient"}));
    // The list holds int arrays, hence System.Int32[] as its argument. The digit after the
    // backtick is the number of generic arguments; the outer brackets enclose the argument list
    // and the inner ones a single argument with its library.
    EXPECT_EQ(ClassesWrittenFor(FieldResourcesData{}),
              (std::set<std::string>{
                  "FieldResourcesData", "ResourceType", "PlantType",
                  std::string("System.Collections.Generic.List`1[[System.Int32[], ") + kMscorlib + "]]"}));
    // A second Writer is needed because ClassesWrittenFor returns only the names and drops the
    // document, and with it the libraries.
    engine::nrbf::Writer w;
    w.Root(GameDataValues{});
    // Fatal on purpose: the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(w.document().libraries.size(), 1u);
    EXPECT_EQ(w.document().libraries[0].second, "Quorvex");
}

TEST(SavedRecordNames, TheBattleSaveKeepsItsDotNetNames) {
    using engine::nrbf::TypeName;
    EXPECT_EQ(TypeName<SerializedLevelData>(), "SerializedLevelData");
    EXPECT_EQ(TypeName<SerializedBattleData>(), "SerializedBattleData");
    EXPECT_EQ(TypeName<CurrentGameSituation>(), "CurrentGameSituation");
    EXPECT_EQ(TypeName<PowersHolderData>(), "PowersHolderData");
    EXPECT_EQ(TypeName<CloudCell>(), "CloudCell");
    // .NET writes a nested type as outer name, plus sign, inner name, so the C++ scope operator
    // turns into a plus.
    EXPECT_EQ(TypeName<CloudCell::CloudType>(), "CloudCell+CloudType");
    EXPECT_EQ(TypeName<ItemData>(), "ItemData");
    // Pinned although the battle save built further down does not name it: the list of buildings
    // there holds a BaseData instead.
    EXPECT_EQ(TypeName<BuildingData>(), "BuildingData");
    EXPECT_EQ(TypeName<BaseData>(), "BaseData");
    EXPECT_EQ(TypeName<UnitData>(), "UnitData");
    EXPECT_EQ(TypeName<EnemyAIData>(), "EnemyAIData");
    EXPECT_EQ(TypeName<BugWaveGeneratorData>(), "BugWaveGeneratorData");
    EXPECT_EQ(TypeName<PlayerInputState>(), "PlayerInputState");
    EXPECT_EQ(TypeName<BattleType>(), "BattleType");
    EXPECT_EQ(TypeName<LandType>(), "LandType");
    EXPECT_EQ(TypeName<UnitPurpose>(), "UnitPurpose");
    EXPECT_EQ(TypeName<UnitType>(), "UnitType");
    EXPECT_EQ(TypeName<UnitState>(), "UnitState");
    EXPECT_EQ(TypeName<BuildingType>(), "BuildingType");
    EXPECT_EQ(TypeName<ArtifactType>(), "ArtifactType");
    EXPECT_EQ(TypeName<PowerType>(), "PowerType");
    EXPECT_EQ(TypeName<GameStage>(), "GameStage");
    EXPECT_EQ(TypeName<WhoIsWinning>(), "WhoIsWinning");
    // The letters stay as they are, since this spelling is what the files hold.
    EXPECT_EQ(TypeName<ResaonOfWinning>(), "ResaonOfWinning");
}

// A battle save with one record of every kind names these classes and no others.
TEST(SavedRecordNames, ABattleSaveNamesExactlyTheseClasses) {
    SerializedLevelData s;
    // serializedBattleData is used without being created here, so a default SerializedLevelData
    // has to own one already.
    s.serializedBattleData->battle.currentGameSituation = std::make_shared<CurrentGameSituation>();
    s.fieldResourcesData = std::make_shared<FieldResourcesData>();
    s.cloudCellArray = engine::Grid2D<CloudCell>(2, 2);
    s.powersHolderData = std::make_shared<PowersHolderData>();
    s.baseBuildingsDataList.push_back(std::make_shared<BaseData>());
    s.unitDataList.push_back(std::make_shared<UnitData>());
    s.unitDataList[0]->listOfPromotionsCurrentlyInEffectForThisUnit = {ResourceType::UNIT_SPEED};
    s.arrayOfListOfFieldResourceItemData[4].push_back(std::make_shared<ItemData>());
    s.resourceContainerItemDataList.push_back(std::make_shared<ItemData>());
    s.bugWaveGeneratorData = std::make_shared<BugWaveGeneratorData>();
    s.bugWaveGeneratorData->listOfPlacesToCreateBugs = {{1, 2, 0}};
    // ms and q are the library endings of generic arguments: system types take ms, the game's own
    // types take q. The dictionary has two arguments, so its UnitPurpose key ends in q and its
    // System.Int32 value in ms, each inside its own brackets.
    const std::string ms = std::string(", ") + kMscorlib;
    const std::string q = ", Quorvex";
    const std::string gen = "System.Collections.Generic.";
    // One dictionary accounts for three of these names. .NET saves its entries as KeyValuePair
    // objects and its comparer as an object of its own, which is EnumEqualityComparer here because
    // the key is an enum.
    EXPECT_EQ(ClassesWrittenFor(s),
              (std::set<std::string>{"SerializedLevelData",
                                     "SerializedBattleData",
                                     "FieldResourcesData",
                                     "CloudCell",
                                     "CloudCell+CloudType",
                                     "PowersHolderData",
                                     "BaseData",
                                     "UnitData",
                                     "ItemData",
                                     "EnemyAIData",
                                     "BugWaveGeneratorData",
                                     "CurrentGameSituation",
                                     "PlayerInputState",
                                     "BattleType",
                                     "Faction",
                                     "Difficulty",
                                     "LandType",
                                     "UnitPurpose",
                                     "ResourceType",
                                     "UnitType",
                                     "UnitState",
                                     "BuildingType",
                                     "ArtifactType",
                                     "PowerType",
                                     "PlantType",
                                     "GameStage",
                                     "WhoIsWinning",
                                     "ResaonOfWinning",
                                     gen + "List`1[[BaseData" + q + "]]",
                                     gen + "List`1[[UnitData" + q + "]]",
                                     gen + "List`1[[ItemData" + q + "]]",
                                     gen + "List`1[[System.Int32" + ms + "]]",
                                     gen + "List`1[[ResourceType" + q + "]]",
                                     gen + "List`1[[System.Int32[]" + ms + "]]",
                                     gen + "List`1[[System.Single[]" + ms + "]]",
                                     gen + "Dictionary`2[[UnitPurpose" + q + "],[System.Int32" + ms + "]]",
                                     gen + "KeyValuePair`2[[UnitPurpose" + q + "],[System.Int32" + ms + "]]",
                                     gen + "EnumEqualityComparer`1[[UnitPurpose" + q + "]]"}));
}
