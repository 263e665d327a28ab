// The campaign's maps as the game reads them from the built asset tree.
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"

namespace {

using Loader = MapDataArraysLoaderFromMapTexture;

// A collector walks this far for its first loads; further than this a base starves.
constexpr double kReach = 28.0;
constexpr double kMinBaseDistance = 10.0;
// Bugs must not appear on top of the player.
constexpr double kMinSpawnDistanceFromPlayer = 30.0;

struct Base {
    int c, r;
    Faction faction;
};

struct LevelSummary {
    BattleType type;
    std::vector<Base> bases;
    int neutralBases = 0, spawns = 0, spiders = 0;
    double farthestFirstResource = 0;  // over the player's bases, the walk to the nearest needed resource
    engine::Grid2D<int> land, buildings;
};

// A spider turns on collectors this close to the ground it guards.
constexpr double kSpiderReach = 15.0;

double NearestCell(const Base& b, const std::set<int>& codes, std::pair<int, int>* cell = nullptr) {
    double best = 1e9;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if (codes.count(BattleData::tempResourcesArray(c, r))) {
                double d = std::hypot(c - (b.c + 0.5), r - (b.r + 0.5));
                if (d < best) {
                    best = d;
                    if (cell) *cell = {c, r};
                }
            }
    return best;
}

// Distance from a cell to the nearest spider.
double NearestSpider(std::pair<int, int> cell) {
    double best = 1e9;
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if (BattleData::tempArrayForSpecialItems(c, r) == 1)
                best = std::min(best, std::hypot(c - cell.first, r - cell.second));
    return best;
}

BattleType ExpectedType(int id) {
    if (id == 21) return BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI;
    return id % 2 == 0 ? BattleType::PLAYER_VS_AI : BattleType::TURRET_DEFENCE;
}

class CampaignLevels : public WorldFixture {
protected:
    static void SetUpTestSuite() { engine::Assets::ClearCache(); }
};

LevelSummary Summarise(int id) {
    LevelSummary s;
    s.type = Loader::ReturnBattleTypeByAnalyzingTheMapFile(id);
    Loader::LoadMapDataArraysFromMapTexturesToTempArrays(id);
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r) {
            if (BattleData::tempBuildingTypeArray(c, r) != 99) {
                Faction f = BattleData::tempArrayForBuildingFactions(c, r);
                s.bases.push_back({c, r, f});
                s.neutralBases += f == Faction::BUG;
            }
            s.spawns += BattleData::tempArrayForBugCreators(c, r);
            s.spiders += BattleData::tempArrayForSpecialItems(c, r);
        }
    s.land = BattleData::biomeTypeArray;
    s.buildings = BattleData::tempBuildingTypeArray;
    return s;
}

TEST_F(CampaignLevels, EveryLevelIsPlayableAsItsIdCallsFor) {
    std::vector<LevelSummary> all;
    for (int id = 0; id < LevelStaticData::numberOfLevels; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        engine::Log::Capture log;
        LevelSummary s = Summarise(id);
        EXPECT_FALSE(log.ContainsSubstring("ERROR!"));
        EXPECT_EQ(s.type, ExpectedType(id));

        // Land: a colour on every cell, the level's style on most of them.
        int dominant = 0;
        for (int v : s.land.Data()) {
            ASSERT_NE(v, 99);
            dominant += v == static_cast<int>(LevelStaticData::GetLandTypeForThisLevel(id));
        }
        EXPECT_GT(dominant, 112 * 112 / 2);

        // Bases: whole 2 x 2 blocks on the field, well apart, at most the 19 discovery numbers.
        EXPECT_LE(s.bases.size(), 19u);
        for (std::size_t i = 0; i < s.bases.size(); ++i) {
            const Base& a = s.bases[i];
            EXPECT_TRUE(a.c >= 0 && a.c <= 110 && a.r >= 0 && a.r <= 110 && a.c % 2 == 0 && a.r % 2 == 0)
                << a.c << ", " << a.r;
            for (std::size_t j = i + 1; j < s.bases.size(); ++j)
                EXPECT_GE(std::hypot(a.c - s.bases[j].c, a.r - s.bases[j].r), kMinBaseDistance)
                    << a.c << ", " << a.r << " and " << s.bases[j].c << ", " << s.bases[j].r;
        }

        // Every base a player starts with has energy and its second resource within reach; in turret
        // defence every coloured base goes to the human, who may play either side.
        bool defence = s.type == BattleType::TURRET_DEFENCE;
        for (const Base& b : s.bases) {
            if (b.faction == Faction::BUG) continue;
            std::pair<int, int> energyCell, waterCell, oreCell;
            double energy = NearestCell(b, {10, 11}, &energyCell);
            double water = NearestCell(b, {30}, &waterCell), ore = NearestCell(b, {20}, &oreCell);
            // The first loads must not lie on a spider's ground.
            EXPECT_GE(NearestSpider(energyCell), kSpiderReach) << "energy of base " << b.c << ", " << b.r;
            EXPECT_LE(energy, kReach) << "base " << b.c << ", " << b.r;
            if (defence || b.faction == Faction::ANT) {
                EXPECT_LE(water, kReach) << "base " << b.c << ", " << b.r;
                EXPECT_GE(NearestSpider(waterCell), kSpiderReach) << "water of base " << b.c << ", " << b.r;
            }
            if (defence || b.faction == Faction::ROBOT) {
                EXPECT_LE(ore, kReach) << "base " << b.c << ", " << b.r;
                EXPECT_GE(NearestSpider(oreCell), kSpiderReach) << "ore of base " << b.c << ", " << b.r;
            }
            double needed = defence ? std::max(water, ore) : (b.faction == Faction::ANT ? water : ore);
            s.farthestFirstResource = std::max({s.farthestFirstResource, energy, needed});
            for (int c = 0; c < 112; ++c)
                for (int r = 0; r < 112; ++r)
                    if (BattleData::tempArrayForBugCreators(c, r)) {
                        EXPECT_GE(std::hypot(c - b.c, r - b.r), kMinSpawnDistanceFromPlayer);
                    }
        }
        all.push_back(std::move(s));
    }
    ASSERT_EQ(all.size(), 22u);

    // Every map is its own.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].land == all[j].land && all[i].buildings == all[j].buildings)
                << i << " and " << j;

    // Level 0 is gentle: nothing guards the field and food and water are at the door.
    EXPECT_EQ(all[0].spiders, 0);
    EXPECT_LE(all[0].farthestFirstResource, 8.0);

    // The campaign grows harder within each kind of battle: never fewer free bases to take,
    // spiders or spawn points than on the level before, and the first resources no more than two cells
    // closer.
    for (int parity : {0, 1}) {
        const LevelSummary* previous = nullptr;
        for (int id = parity; id <= 20; id += 2) {
            const LevelSummary& s = all[static_cast<std::size_t>(id)];
            if (previous) {
                SCOPED_TRACE("level " + std::to_string(id));
                EXPECT_GE(s.neutralBases, previous->neutralBases);
                EXPECT_GE(s.spiders, previous->spiders);
                EXPECT_GE(s.spawns, previous->spawns);
                EXPECT_GE(s.farthestFirstResource + 2.0, previous->farthestFirstResource);
            }
            previous = &s;
        }
    }
    EXPECT_GE(all[21].spawns, all[19].spawns);
    EXPECT_GE(all[21].neutralBases, all[20].neutralBases - 2);
}

TEST_F(CampaignLevels, SandboxSharesBlankPavementAndSpecialItems) {
    for (const char* layer : {"Pavement", "SpecialItems"}) {
        auto tex = engine::Assets::LoadTexture(std::string("Textures/Levels/Level_99/") + layer);
        ASSERT_TRUE(tex) << layer;
        ASSERT_EQ(tex->width(), 112);
        ASSERT_EQ(tex->height(), 112);
        for (int x = 0; x < 112; ++x)
            for (int y = 0; y < 112; ++y) ASSERT_EQ(tex->image.GetPixel(x, y).a, 0) << layer;
    }
}

}  // namespace
