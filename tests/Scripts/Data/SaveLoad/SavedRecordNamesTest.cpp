#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Battle/Items/Resources/FieldResourcesData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "engine/io/NrbfBinder.h"

// .NET finds a saved record's class by the name written in the file, so these names are the file
// format: a changed name is a save nobody can read back. Each saved record and enum states its name;
// this list holds them all, with the other .NET types the saves name.
namespace {
const char* const kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <class T>
std::set<std::string> ClassesWrittenFor(const T& root) {
    engine::nrbf::Writer w;
    w.Root(root);
    std::set<std::string> names;
    for (const auto& c : w.document().classes) names.insert(c.name);
    return names;
}
}  // namespace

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
    EXPECT_EQ(ClassesWrittenFor(GameDataValues{}),
              (std::set<std::string>{"GameDataValues", "Difficulty", "Faction", "ScreenOrient"}));
    EXPECT_EQ(ClassesWrittenFor(FieldResourcesData{}),
              (std::set<std::string>{
                  "FieldResourcesData", "ResourceType", "PlantType",
                  std::string("System.Collections.Generic.List`1[[System.Int32[], ") + kMscorlib + "]]"}));
    engine::nrbf::Writer w;
    w.Root(GameDataValues{});
    ASSERT_EQ(w.document().libraries.size(), 1u);
    EXPECT_EQ(w.document().libraries[0].second, "Quorvex");
}
