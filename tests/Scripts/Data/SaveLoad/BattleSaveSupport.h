/*
 * Builds a battle, runs it on a simulated clock and turns its state into text that tests can
 * compare. StartBattle or ResumeBattle comes first; PlayFor then steps the world, and LiveBattle
 * prints what it finds, mostly a line per object or topic. Two such texts go to Differences, which
 * returns an empty string when their lines match. The state lives in BattleData's statics, so the
 * helpers take no battle as an argument.
 */
#pragma once
// Battles for the save tests: a level in the battle scene, a stand-in player that keeps its bases
// producing, and a text of the live battle read from its objects rather than from the records.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Turrets/Turret.h"
#include "Battle/Items/Container/Container.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "BattleLayout.h"
#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "Data/SaveLoad/SerializedLevelData.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfDescribe.h"

namespace battlesave {

// The request is filled by position, so the first three fields of BattleRunRequest must stay in
// this order: level, faction, difficulty. No save is given, which makes it a fresh battle.
inline void StartBattle(int level, Faction faction = Faction::ANT,
                        Difficulty difficulty = Difficulty::MEDIUM) {
    scene::RegisterTemplates();
    scene::BuildBattleAndCreateLevel({level, faction, difficulty});
}

// The battle scene rebuilt from a save, as `--continue` opens it.
inline void ResumeBattle(int level, std::shared_ptr<SerializedLevelData> save) {
    scene::RegisterTemplates();
    scene::BattleRunRequest request;
    request.levelID = level;
    request.save = std::move(save);
    scene::BuildBattleAndCreateLevel(request);
}

// The sandbox plays the files the editor writes; a campaign map stands in for them.
inline void PaintSandboxFromLevel(int levelID) {
    for (const char* layer : {"LandType", "Buildings", "Resources", "TurretDefenceBugSpawn"}) {
        auto tex =
            engine::Assets::LoadTexture("Textures/Levels/Level_" + std::to_string(levelID) + "/" + layer);
        // A failed ASSERT returns from this helper alone: later layers stay unwritten, and the
        // calling test goes on unless it checks for a fatal failure.
        ASSERT_TRUE(tex) << layer;
        std::string error;
        ASSERT_TRUE(tex->image.SavePng(
            (engine::Files::PersistentDataPath() / (std::string(layer) + ".png")).string(), &error))
            << error;
    }
}

// Gives raw pointers for immediate use: they hold only while the objects live, so PlayFor asks
// again at each tap. References that no longer resolve and buildings without a BaseScript are left
// out.
inline std::vector<BaseScript*> BasesOf(Faction f) {
    std::vector<BaseScript*> out;
    for (const auto& b : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f))
        if (engine::GameObject* g = b.get())
            if (auto* base = g->GetComponent<BaseScript>()) out.push_back(base);
    return out;
}

// Plays `seconds` of battle clock; every few seconds the player taps the production slots of its bases.
inline void PlayFor(float seconds) {
    // This player has seen the base-upgrade hint, which would stop the game until its OK.
    if (GameDataValues* v = GameData::LoadedValues(); v && v->generalBoolArray.size() > 2)
        v->generalBoolArray[2] = true;
    // The end counts from the present clock, so the times of several calls add up. The loop also
    // ends when the battle does, or after 1000000 steps if the clock stands still (about 16667
    // seconds at 60 steps a second).
    const float end = BattleData::timeSinceRoundStart + seconds;
    float nextTap = BattleData::timeSinceRoundStart;
    for (int guard = 0;
         BattleData::battleIsActive && BattleData::timeSinceRoundStart < end && guard < 1000000; ++guard) {
        if (BattleData::timeSinceRoundStart >= nextTap) {
            // Counted from the planned tap rather than from the clock, so a late step does not
            // shift the rhythm: ten seconds give taps at 0, 4 and 8.
            nextTap += 4;
            for (BaseScript* base : BasesOf(BattleData::humanPlayerFaction))
                for (int slot = 0; slot < 3; ++slot)
                    base->TryToAddUnitFromThisButtonNumberToProductionQueue(slot);
        }
        // A fixed step keeps the played time independent of how fast the machine runs.
        engine::World::Step(1.f / 60.f);
    }
}

inline Item* ItemOf(const engine::Ref<engine::GameObject>& g) {
    engine::GameObject* o = g.get();
    return o ? o->GetComponent<Item>() : nullptr;
}
// Zero stands for a reference that is empty, has no Item or has no data; for a unit's target it
// reads as none.
inline int64_t NumberOf(const engine::Ref<engine::GameObject>& g) {
    Item* i = ItemOf(g);
    return i && i->itemData ? i->itemData->uniqueItemNumber : 0;
}

// Each value is followed by a space, {1, 2} giving "1 2 ", so callers add the next word without a
// leading one. The cast prints enums and bools as numbers and would cut the fraction off a float.
template <class T>
std::string Text(const engine::Array<T>& a) {
    std::string s;
    for (const auto& v : a) s += std::to_string(static_cast<long long>(v)) + " ";
    return s;
}

// The battle as its objects hold it: bases with queues, slots, upgrades, turrets and health; units with
// kind, level, health, load, promotions and the number of the base they are after; crates, tappable
// resources, accounts, powers, the fog, the field, the opponent and the waves.
inline std::string LiveBattle() {
    // The stream's default of six significant digits applies to floats: a clock of 1234.5678
    // prints as 1234.57, so smaller differences do not show.
    std::ostringstream out;
    out << "level " << BattleData::currentLevelID << " type " << ToString(BattleData::battleType) << " human "
        << ToString(BattleData::humanPlayerFaction) << " clock " << BattleData::timeSinceRoundStart << "\n";
    for (const auto& b : BattleData::listOfBuildings) {
        auto* base = b.get() ? b.get()->GetComponent<BaseScript>() : nullptr;
        // Other buildings, and bases without data, get no line. Lines follow the list's order, so
        // two battles with the same bases in another order differ as text.
        if (!base || !base->baseData) continue;
        const BaseData& d = *base->baseData;
        const engine::Vec3 p = b.get()->transform().localPosition();
        out << "base " << d.uniqueItemNumber << " " << ToString(d.faction) << " at " << p.x << "," << p.y
            << " health " << d.currentHealth << "/" << d.maxHealth << " upgrades "
            << Text(d.levelOfBaseUpgradesArray) << "queue";
        for (int q : d.listOfButtonPositionsThatAreQueuedForProduction) out << " " << q;
        out << " slots " << d.maxNumberOfButtons << ": " << Text(d.arrayOfChosenUnitTypes) << "/ "
            << Text(d.arrayOfChosenArtifactTypes) << "timer " << d.productionTimer << " turret "
            << (b.get()->GetComponent<Turret>() != nullptr) << "\n";
    }
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f)) {
            Unit* unit = u.get() ? u.get()->GetComponent<Unit>() : nullptr;
            if (!unit || !unit->unitData) continue;
            const UnitData& d = *unit->unitData;
            const engine::Vec3 p = u.get()->transform().localPosition();
            // The target is printed by its unique number, because the addresses of objects differ
            // between a battle and its rebuilt copy.
            out << "unit " << d.uniqueItemNumber << " " << ToString(f) << " " << ToString(d.unitType)
                << " mutation " << d.unitMutation << " level " << d.itemLevel << " at " << p.x << "," << p.y
                << " health " << d.currentHealth << "/" << d.maxHealth << " load "
                << d.resourceStoredCurrently << " promotions "
                << d.listOfPromotionsCurrentlyInEffectForThisUnit.size() << " target "
                << NumberOf(unit->targetEnemyBuilding) << " age " << d.currentTimeOfExistanceInSeconds
                << "\n";
        }
    // An empty reference still gets a line, with number 0 and a default position, so a lost crate
    // shows up.
    auto crates = [&](const char* kind, const BattleData::ObjectList& list) {
        for (const auto& c : list) {
            const engine::Vec3 p = c.get() ? c.get()->transform().localPosition() : engine::Vec3{};
            out << kind << " crate " << NumberOf(c) << " at " << p.x << "," << p.y << "\n";
        }
    };
    crates("resource", BattleData::listOfResourceContainers);
    crates("robot", BattleData::listOfRobotContainers);
    crates("light", BattleData::listOfLightContainers);
    crates("speed", BattleData::listOfSpeedTimeContainers);
    // The number after the word tells which of the lists the resource is in; a value of -1 stands
    // for a missing item or missing data.
    for (std::size_t r = 0; r < BattleData::arrayOfListsOfManuallyPickableResources.size(); ++r)
        for (const auto& p : BattleData::arrayOfListsOfManuallyPickableResources[r]) {
            Item* item = ItemOf(p);
            out << "tappable " << r << " value "
                << (item && item->itemData ? item->itemData->currentHealth : -1) << "\n";
        }
    out << "accounts";
    for (int v : BattleData::currentResource.Data()) out << " " << v;
    out << " gathered";
    for (int v : BattleData::sumOfResourceSinceBattleStart.Data()) out << " " << v;
    out << "\npurpose levels " << Text(BattleData::playerUnitPurposeLevel) << "/ "
        << Text(BattleData::enemyUnitPurposeLevel) << "powers " << Text(BattleData::playerPowerLevel)
        << "mutations " << Text(BattleData::playerUnitMutatuion) << "/ "
        << Text(BattleData::enemyUnitMutatuion) << "\n";
    if (CloudManager* clouds = BattleData::cloudManager.get()) {
        out << "clouds";
        for (const CloudCell& c : clouds->cloudCellArray.Data())
            out << " " << static_cast<int>(c.cloudType) << ":" << c.cloudRotation;
        out << "\n";
    }
    if (FieldResources* field = BattleData::fieldResources.get(); field && field->fieldResourcesData) {
        // A copy, so that blanking the counts below leaves the live battle as it is.
        FieldResourcesData copy = *field->fieldResourcesData;
        // Restarted collectors take their cells anew (the count wears off every ten seconds).
        copy.numberOfUnitsTargetedAtThisCell = {};
        out << "field " << Describer::Of(copy) << "\n";
    }
    // Three states can be told apart: no line without an opponent, "none" without its data, and
    // otherwise the data as Describer writes it.
    if (EnemyPlayerAI* ai = EnemyPlayerAI::Instance())
        out << "opponent " << ai->isActiveAndEnabled() << " " << ai->enemyAIIsInitiated << " "
            << (ai->enemyAIData ? Describer::Of(*ai->enemyAIData) : std::string("none")) << "\n";
    if (BugWaveGenerator* waves = BugWaveGenerator::Instance())
        out << "waves " << waves->isActiveAndEnabled() << " " << waves->isInitiated << " "
            << (waves->data ? Describer::Of(*waves->data) : std::string("none")) << "\n";
    if (engine::GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift))
        out << "view " << shift->transform().localPosition().x << "," << shift->transform().localPosition().y
            << "\n";
    return out.str();
}

// The lines of two texts that differ, for a readable failure.
inline std::string Differences(const std::string& a, const std::string& b) {
    auto lines = [](const std::string& t) {
        std::vector<std::string> v;
        std::istringstream in(t);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    };
    const auto la = lines(a), lb = lines(b);
    std::string out;
    int shown = 0;
    // Lines are matched by position, so one extra line can make the lines after it differ as well;
    // the cap of 12 pairs keeps such a message short.
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()) && shown < 12; ++i) {
        const std::string x = i < la.size() ? la[i] : "(none)", y = i < lb.size() ? lb[i] : "(none)";
        if (x == y) continue;
        // The cut at 300 characters is for printing only; the comparison above uses whole lines.
        out += "- " + x.substr(0, 300) + "\n+ " + y.substr(0, 300) + "\n";
        ++shown;
    }
    return out;
}

}  // namespace battlesave
