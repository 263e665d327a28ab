/*
 * Tests the catalogue that finds templates, sprites, sheets and textures by path, the functions
 * that build those paths, the enumeration names they contain, and the object pools. Log lines are
 * checked word for word, since the wording tells a first miss from a cached one. The pools fall
 * back on the catalogue when they have nothing to hand out, so both are tested on the same
 * fixture, whose set-up resets them before each test.
 */
#include <gtest/gtest.h>

#include "Scripts/Data/BattleFixture.h"
#include "engine/core/Log.h"

using engine::GameObject;
using P = PrefabsAndTextures::Paths;

// The inherited reset matters here because misses are cached: a path that one test found missing
// must be open to registration in the next.
class CatalogueTest : public BattleFixture {};

TEST_F(CatalogueTest, AMissingTemplateIsLoggedOneWayFirstAndAnotherLater) {
    PrefabsAndTextures* c = PrefabsAndTextures::Instance();
    engine::Log::Capture cap;
    // One failed call logs two lines, the first from the lookup and the second for the null
    // result. Once the null is cached, the first line changes from "no object" to "null object"
    // while the second stays the same.
    EXPECT_EQ(c->GetThisPrefab("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"ERROR! no object at this path! Prefabs/Nothing",
                                                     "ERROR! object at this path is null! Prefabs/Nothing"}));
    // Drops the lines of the first call, so the exact comparison below sees only those of the
    // second.
    cap.Clear();
    RegisterEmptyTemplate("Prefabs/Nothing");  // too late: the miss is cached for the run
    EXPECT_EQ(c->GetThisPrefab("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"ERROR! null object at this path! Prefabs/Nothing",
                                                     "ERROR! object at this path is null! Prefabs/Nothing"}));
}

TEST_F(CatalogueTest, AFoundTemplateIsCachedAndQuiet) {
    RegisterEmptyTemplate("Prefabs/UI/DamageTextPrefab");
    PrefabsAndTextures* c = PrefabsAndTextures::Instance();
    engine::Log::Capture cap;
    const engine::Template* t = c->GetDamageTextPrefab();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c->GetThisPrefab("Prefabs/UI/DamageTextPrefab"), t);
    EXPECT_TRUE(cap.Lines().empty());
    // The named getter and the lookup by path share one entry, so the cache grows by one and not
    // by two.
    EXPECT_EQ(c->dictionaryofGameObjects.size(), 1u);
}

TEST_F(CatalogueTest, MissingSpritesSheetsAndTexturesAreLoggedEveryTime) {
    PrefabsAndTextures* c = PrefabsAndTextures::Instance();
    engine::Log::Capture cap;
    EXPECT_EQ(c->GetThisSprite("Textures/None"), nullptr);
    EXPECT_EQ(c->GetThisSprite("Textures/None"), nullptr);
    // A missing sprite repeats the same message on each call, unlike a texture, whose second miss
    // below is reported as a null texture.
    EXPECT_EQ(cap.Count("ERROR! no sprite at this path! Textures/None"), 2u);
    EXPECT_EQ(c->GetThisSpriteArray("Textures/NoSheet"), nullptr);
    EXPECT_TRUE(cap.Contains("ERROR! no sprite array at this path! Textures/NoSheet"));
    EXPECT_EQ(c->GetThisTexture("Textures/NoTex"), nullptr);
    EXPECT_EQ(c->GetThisTexture("Textures/NoTex"), nullptr);
    EXPECT_TRUE(cap.Contains("ERROR! no texture at this path! Textures/NoTex"));
    EXPECT_TRUE(cap.Contains("ERROR! null texture at this path! Textures/NoTex"));
    // The lookups after this point must succeed in silence, so the errors provoked above are
    // cleared first.
    cap.Clear();
    // The pickable icon is frame 3 x type - 1 of the pickable sheet (now in the asset tree).
    auto icon = c->GetPickableResourceSprite(ResourceType::UNIT_DOUBLE);
    auto sheet = c->GetThisSpriteArray("Textures/PickableResources/PickableResourceSheet");
    // The size is asserted before frame 20 is read. UNIT_DOUBLE has the value 7, so its frame is 3
    // x 7 - 1 = 20, the last of the 21.
    ASSERT_TRUE(icon && sheet && sheet->size() == 21u);
    EXPECT_EQ(icon, (*sheet)[20]);
    EXPECT_TRUE(cap.Lines().empty());
}

TEST_F(CatalogueTest, ARegisteredTextureIsServedAsTextureAndSprite) {
    engine::Assets::RegisterTexture("Textures/Test/Square", engine::Image(4, 4), 4);
    PrefabsAndTextures* c = PrefabsAndTextures::Instance();
    auto tex = c->GetThisTexture("Textures/Test/Square");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
    auto sprite = c->GetThisSprite("Textures/Test/Square");
    ASSERT_TRUE(sprite);
    // A second request must return the very same sprite, not an equal one built anew from the
    // texture.
    EXPECT_EQ(c->GetThisSprite("Textures/Test/Square"), sprite);
}

TEST_F(CatalogueTest, PathsFollowTheSchemeWithEnumerationNames) {
    // The expected paths are written out in full because enumerator names become part of them:
    // renaming ROBOT_MINER, for example, would change where its prefab is looked up.
    EXPECT_EQ(P::UnitPrefab(Faction::ROBOT, UnitType::ROBOT_MINER, 2),
              "Prefabs/Units/ROBOT/ROBOT_MINER_2_Prefab");
    EXPECT_EQ(P::UnitSpriteSheet(Faction::ANT, UnitType::ANT_LOADER, 0), "Textures/Units/ANT/ANT_LOADER_0");
    // BUG_BOSS has no sheet name of its own and shares BUG_LARGE, while SPIDER goes by its own
    // name.
    EXPECT_EQ(P::BugSpriteSheet(UnitType::BUG_BOSS), "Textures/Units/BUG/BUG_LARGE");
    EXPECT_EQ(P::BugSpriteSheet(UnitType::SPIDER), "Textures/Units/BUG/SPIDER");
    // The two numbers are the body type and then the frame; swapping them would still give a
    // well-formed path, so the test uses different values.
    EXPECT_EQ(P::BugBodyFrame("BugMedium", 1, 3), "Textures/Bugs/BugMedium/Body_Type_1_Frame_3");
    EXPECT_EQ(P::BugLegFrame("BugMedium", 2), "Textures/Bugs/BugMedium/Legs/Leg_Frame_2");
    EXPECT_EQ(P::BuildingPrefab(BuildingType::BASE), "Prefabs/BuildingsAndBuildingUI/BASE_Prefab");
    EXPECT_EQ(P::BaseSprite(Faction::ANT, "Top"), "Textures/Buildings/BASE/Base_ANT_Top");
    EXPECT_EQ(P::TurretSprite(ArtifactType::TURRET_CANNON, Faction::ROBOT),
              "Textures/Buildings/Turrets/TURRET_CANNON_ROBOT");
    EXPECT_EQ(P::BaseUpgradeIcon(BaseUpgradeType::BASE_PRODUCTION_SPEED),
              "Textures/Buildings/Upgrades/BASE_PRODUCTION_SPEED");
    EXPECT_EQ(P::ArtifactSprite(ArtifactType::WRENCH), "Textures/Artifacts/WRENCH");
    EXPECT_EQ(P::PowerSprite(PowerType::POWER_FIRE), "Textures/Powers/POWER_FIRE");
    EXPECT_EQ(P::ResourceIcon(ResourceType::WATER), "Textures/UI/ResourceIcon/WATER_icon");
    EXPECT_EQ(P::FactionIcon(Faction::ANT), "Textures/UI/AntsIcon");
    // The bugs get the robots' icon, so this lookup does not follow the faction's name.
    EXPECT_EQ(P::FactionIcon(Faction::BUG), "Textures/UI/RobotsIcon");
    EXPECT_EQ(P::PickableResourcePrefab(ResourceType::UNIT_SPEED), "Prefabs/PickableResources/UNIT_SPEED");
    EXPECT_EQ(P::CloudParticleSprite(5), "Textures/Clouds/CloudParticles/CloudParticle_5");
    // Numbering differs between the two kinds of tutorial: 3 becomes Tutorial03, but the global
    // map's 1 stays a single digit.
    EXPECT_EQ(P::TutorialPrefab(3), "Prefabs/Tutorial/Tutorial03");
    EXPECT_EQ(P::GlobalMapTutorialPrefab(1), "Prefabs/Tutorial/GlobalMapTutorial/GlobalMapTutorial1");
}

TEST_F(CatalogueTest, EnumerationNamesAreTheirSpelling) {
    EXPECT_EQ(ToString(Faction::ANT), "ANT");
    // The enumerator carries an underscore because NULL is a standard macro; its text form leaves
    // the underscore out.
    EXPECT_EQ(ToString(ResourceType::NULL_), "NULL");
    EXPECT_EQ(ToString(UnitType::SPIDER), "SPIDER");
    EXPECT_EQ(ToString(UnitPurpose::ATTACK_AND_DEFENCE), "ATTACK_AND_DEFENCE");
    EXPECT_EQ(ToString(BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI), "TURRET_DEFENCE_AND_FIGHT_VS_AI");
    EXPECT_EQ(ToString(PowerType::POWER_RESOURCE_REGROWING), "POWER_RESOURCE_REGROWING");
    // The spelling has to match the enumerator letter for letter, ATTRACKT included.
    EXPECT_EQ(ToString(ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE),
              "MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE");
    EXPECT_EQ(ToString(static_cast<UnitType>(18)), "18");  // outside the enumeration: its number
    EXPECT_EQ(ToString(static_cast<Faction>(-1)), "-1");
}

TEST_F(CatalogueTest, UnitDisplaySpriteTakesTheFrameOfItsSpriteTypeAndBugsTheirFixedFrames) {
    // Sheets of 1-pixel frames: a sprite's x in the sheet is its frame number.
    engine::Assets::RegisterTexture("Textures/Units/ROBOT/ROBOT_MINER_0", engine::Image(12, 1), 100, 1, 1);
    engine::Assets::RegisterTexture("Textures/Units/ANT/ANT_LOADER_2", engine::Image(12, 1), 100, 1, 1);
    engine::Assets::RegisterTexture("Textures/Units/BUG/BUG_MEDIUM", engine::Image(40, 1), 100, 1, 1);
    engine::Assets::RegisterTexture("Textures/Units/BUG/SPIDER", engine::Image(4, 1), 100, 1, 1);
    PrefabsAndTextures* c = PrefabsAndTextures::Instance();
    struct Case {
        Faction faction;
        UnitType type;
        int level, mutation;
        UnitSpriteType spriteType;
        float frame;
    };
    // The sheet number comes from the mutation, not the level: the loader has level 0 and mutation
    // 2, and only ANT_LOADER_2 is registered. The same sprite type can mean different frames, as
    // ATTACKING is 8 for the miner and 9 for the loader. Bug sheets carry no number, and the
    // medium bug's frame is 33 - 16 = 17.
    const Case cases[] = {
        {Faction::ROBOT, UnitType::ROBOT_MINER, 0, 0, UnitSpriteType::ATTACKING, 8},
        {Faction::ANT, UnitType::ANT_LOADER, 0, 2, UnitSpriteType::ATTACKING, 9},
        {Faction::ANT, UnitType::ANT_LOADER, 0, 2, UnitSpriteType::IDLE_WITH_RESOURCE, 6},
        {Faction::BUG, UnitType::BUG_MEDIUM, 2, 0, UnitSpriteType::ATTACKING, 33 - 16},
        {Faction::BUG, UnitType::SPIDER, 3, 0, UnitSpriteType::ATTACKING, 1},
    };
    for (const Case& k : cases) {
        auto sprite = c->GetSpriteForThisUnitFactionTypeAndSpriteType(k.faction, k.type, k.level, k.mutation,
                                                                      k.spriteType);
        // Stops here if the sheet was not found, since the next line reads through the sprite.
        ASSERT_TRUE(sprite) << ToString(k.type);
        EXPECT_EQ(sprite->rect.x, k.frame) << ToString(k.type) << " " << ToString(k.spriteType);
    }
}

class ObjectPoolsTest : public BattleFixture {};

TEST_F(ObjectPoolsTest, AFullPoolDestroysWhatComesBack) {
    ObjectPools* pools = ObjectPools::Instance();
    // Ref turns false once its object is destroyed, which lets the test ask about the 31st text
    // afterwards; a raw pointer would dangle.
    std::vector<engine::Ref<GameObject>> texts;
    // One more than the pool of damage texts holds. The first 30 are kept and the last, index 30,
    // is destroyed at once, as the check right after the loop requires.
    for (int i = 0; i < 31; ++i) {
        GameObject* g = GameObject::Create("text" + std::to_string(i));
        texts.emplace_back(g);
        pools->AddDamageTextToQueue(g);
    }
    EXPECT_EQ(pools->queueOfDamageTexts.size(), 30u);
    EXPECT_FALSE(texts[30]);  // the 31st
    EXPECT_TRUE(texts[29]);
    // A text is switched off as it enters the pool, so waiting texts do not stay on screen.
    EXPECT_FALSE(texts[0]->activeSelf());

    // Reward texts have a smaller limit of their own: of the 7 offered, 6 stay.
    for (int i = 0; i < 7; ++i) pools->AddContainerRewardToQueue(GameObject::Create("reward"));
    EXPECT_EQ(pools->queueOfResourceRewardTexts.size(), 6u);
}

TEST_F(ObjectPoolsTest, TakingSkipsDeadEntriesReactivatesAndFallsBackToTheTemplate) {
    ObjectPools* pools = ObjectPools::Instance();
    GameObject* dead = GameObject::Create("dead");
    GameObject* live = GameObject::Create("live");
    // The dead object is queued first, so taking one has to step over it before reaching the live
    // one.
    pools->AddDamageTextToQueue(dead);
    pools->AddDamageTextToQueue(live);
    // Destroyed while still queued: the queue keeps its entry until someone takes from it.
    engine::Destroy(dead);
    EXPECT_EQ(pools->GetDamageTextFromQueue(), live);
    EXPECT_TRUE(live->activeSelf());
    // One call used up both entries, the dead one being discarded and not put back.
    EXPECT_TRUE(pools->queueOfDamageTexts.empty());

    engine::Log::Capture cap;
    EXPECT_EQ(pools->GetDamageTextFromQueue(), nullptr);  // no template either
    // Either wording will do, because which one appears depends on whether the path was looked up
    // before, and that is not what this test is about.
    EXPECT_TRUE(cap.Contains("ERROR! null object at this path! Prefabs/UI/DamageTextPrefab") ||
                cap.Contains("ERROR! no object at this path! Prefabs/UI/DamageTextPrefab"));
    // Registered before the first request for a reward, since a miss would be cached and later
    // registration ignored. The reward queue is empty, so the object has to be built from this
    // template, which its name confirms.
    RegisterEmptyTemplate("Prefabs/UI/ResourceRewardTextPrefab", "reward");
    GameObject* made = pools->GetResourceRewardFromQueue();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "reward");
    EXPECT_EQ(made->transform().localPosition(), (engine::Vec3{0, 0, 0}));
}
