#include "BattleRun.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "NamesHolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scene {
namespace {

// Every unit seen alive, by faction, so the summary can tell the losses.
class BattleSummary : public engine::Behaviour {
public:
    static inline std::map<Faction, std::set<std::int64_t>> seen;
    void Update() override {
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
                if (engine::GameObject* g = u.get())
                    if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData)
                        seen[f].insert(unit->unitData->uniqueItemNumber);
    }
    void OnApplicationQuit() override { std::fputs(BattleSummaryText().c_str(), stdout); }
};

}  // namespace

bool ParseFactionName(const std::string& name, Faction& out, std::string& error) {
    if (name.empty() || name == "ant") {
        out = Faction::ANT;
        return true;
    }
    if (name == "robot") {
        out = Faction::ROBOT;
        return true;
    }
    error = "--faction wants ant or robot, got " + name;
    return false;
}

bool ParseDifficultyName(const std::string& name, Difficulty& out, std::string& error) {
    static const std::pair<const char*, Difficulty> names[] = {{"easy", Difficulty::EASY},
                                                               {"medium", Difficulty::MEDIUM},
                                                               {"hard", Difficulty::HARD},
                                                               {"very_hard", Difficulty::VERY_HARD}};
    if (name.empty()) {
        out = Difficulty::MEDIUM;
        return true;
    }
    for (const auto& [n, d] : names)
        if (name == n) {
            out = d;
            return true;
        }
    error = "--difficulty wants easy, medium, hard or very_hard, got " + name;
    return false;
}

bool BattleLevelExists(int levelID) {
    return (levelID >= 0 && levelID < LevelStaticData::numberOfLevels) ||
           levelID == MapDataArraysLoaderFromMapTexture::sandboxLevelID;
}

void BuildBattleAndCreateLevel(const BattleRunRequest& request) {
    BuildBattleScene();
    BattleSummary::seen.clear();
    engine::GameObject* run = engine::GameObject::Create("BattleRun");
    if (BattleLevelCreator* creator = BattleLevelCreator::Instance())
        creator->CreateLevel(request.levelID, request.faction, request.difficulty);
    run->AddComponent<BattleSummary>();
}

std::string BattleSummaryText() {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
        std::map<UnitPurpose, int> byPurpose;
        int alive = 0;
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
            if (engine::GameObject* g = u.get())
                if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData) {
                    byPurpose[unit->unitData->unitPurpose] += 1;
                    ++alive;
                }
        const int seen = static_cast<int>(BattleSummary::seen[f].size());
        out << "summary " << ToString(f) << ": units " << alive << " (collectors "
            << byPurpose[UnitPurpose::ENERGY_COLLECTOR] << ", second "
            << byPurpose[UnitPurpose::SECOND_RESOURCE_COLLECTOR] << ", fighters "
            << byPurpose[UnitPurpose::ATTACK_AND_DEFENCE] << ", lost " << std::max(0, seen - alive) << ")"
            << ", bases " << BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f).size();
        if (f != Faction::BUG)
            for (ResourceType r : {ResourceType::ENERGY, ResourceType::ORE, ResourceType::WATER, ResourceType::GEM})
                out << ", " << ToString(r) << " " << BattleData::GetResourceValue(r, f) << " (gathered "
                    << BattleData::GetSumOfResourceSinceBattleStart(r, f) << ")";
        out << ", clock " << BattleData::timeSinceRoundStart << " s\n";
    }
    // Found rather than asked for: the summary is written while the services shut down.
    if (auto* waves = engine::World::FindObjectOfType<BugWaveGenerator>(true);
        waves && waves->isInitiated && waves->data) {
        out << "summary waves: " << waves->data->numberOfCreatedWaves << " of "
            << BugWaveGenerator::numberOfWaves;
        for (const auto& w : waves->bugsCreatedInEachWave)
            out << ", " << w[0] << " small " << w[1] << " medium " << w[2] << " large"
                << (w[3] ? " and the boss" : "");
        out << "; made harder " << waves->data->numberOfTimesTheWavesWereMadeHarder << ", easier "
            << waves->data->numberOfTimesTheWavesWereMadeEasier << "\n";
    }
    return out.str();
}

}  // namespace scene
