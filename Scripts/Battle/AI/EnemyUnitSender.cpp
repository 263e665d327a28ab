/*
 * Plans the opponent's attacks: first a series of random refusals, then the choice of one target
 * base, then the same order to every homed fighter. The target depends on the battle clock and
 * later on the difficulty, and two artifacts bend the choice: a megaphone base draws the attack to
 * itself, and a camouflaged base drops out while others can be chosen. The searches read bases and
 * units from BattleData at the moment of the call and keep no state between attacks. A null target
 * means that nobody is sent.
 */
#include "Battle/AI/EnemyUnitSender.h"

#include <algorithm>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;

namespace {
// Gives null when the object is gone, has no BaseScript or has no baseData, so the code working on
// these lists can read baseData without checking it again.
BaseScript* BaseOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
    return base && base->baseData ? base : nullptr;
}

std::vector<BaseScript*> BasesOf(const BattleData::ObjectList& list) {
    std::vector<BaseScript*> out;
    for (const auto& ref : list)
        if (BaseScript* b = BaseOf(ref)) out.push_back(b);
    return out;
}

// A camouflaged base hides only among others.
void RemoveCamouflagedBaseIfThereAreOthers(std::vector<BaseScript*>& bases) {
    // A lone base stays in the list even when camouflaged; otherwise there would be nothing left
    // to attack.
    if (bases.size() < 2) return;
    BaseScript* hidden = EnemyUnitSender::GetBaseWithThisArtifact(ArtifactType::CAMMO_TO_HIDE_BASE);
    if (!hidden) return;
    // Nothing is erased when the camouflaged base is not in this list, for instance because it
    // belongs to a faction that was not asked for.
    bases.erase(std::remove(bases.begin(), bases.end(), hidden), bases.end());
}

std::vector<BaseScript*> HostileBasesToChooseFrom() {
    std::vector<BaseScript*> bases = BasesOf(
        BattleData::GetListOfEnemyBuildingsWithThisType(BuildingType::BASE, BattleData::enemyAIFaction));
    RemoveCamouflagedBaseIfThereAreOthers(bases);
    return bases;
}

BaseScript* MegaphoneBase() {
    return EnemyUnitSender::GetBaseWithThisArtifact(ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE);
}

bool Draw(float below) {
    return engine::Random::value() < below;
}

// Reads the saved count of defeats for the current difficulty and level. Without loaded values, or
// with an index outside the table, it answers 0, which the refusal rule treats as no defeat.
int TimesThePlayerLostThisLevel() {
    const GameDataValues* values = GameData::LoadedValues();
    if (!values) return 0;
    const auto& lost = values->numberOfTimesHumanPlayerLostAtThisDifficulty;
    const int d = static_cast<int>(BattleData::difficulty);
    const int level = BattleData::currentLevelID;
    // Difficulty is the column and level the row; both are checked before the table is read.
    if (d < 0 || d >= lost.Columns() || level < 0 || level >= lost.Rows()) return 0;
    return lost(d, level);
}
}  // namespace

BaseScript* EnemyUnitSender::GetBaseWithThisArtifact(ArtifactType artifactType) {
    return ArtifactStaticData::GetBaseWithThisArtifact(artifactType);
}

void EnemyUnitSender::DesideWhetherToAttackAndSendUnits() {
    if (EnemyRefusesToAttackThisTime()) return;
    if (BaseScript* target = ChooseTargetBase()) SendAllHomedFightersToAttackThisBase(target);
}

// Collects independent draws, and one success is enough to refuse. On MEDIUM in the midgame, with
// the opponent ahead, a level above 0 and a player with several bases, the attack goes ahead in
// 0.6 * 0.7 = 42% of the cases.
bool EnemyUnitSender::EnemyRefusesToAttackThisTime() {
    const auto& situation = BattleData::currentGameSituation;
    const Difficulty difficulty = BattleData::difficulty;
    const int level = BattleData::currentLevelID;
    bool refuse = false;
    // The refusals in this block spare a losing player; when the opponent is not ahead, just the
    // draw after the block remains.
    if (situation && situation->whoIsWinning == WhoIsWinning::ENEMY_AI_IS_WINNING) {
        if (difficulty == Difficulty::EASY && Draw(0.6f)) refuse = true;
        if (situation->gameStage != GameStage::ENDGAME) {
            if (difficulty == Difficulty::MEDIUM && Draw(0.4f)) refuse = true;
            if (difficulty == Difficulty::HARD && Draw(0.2f)) refuse = true;
        }
        const auto humanBases = BattleData::GetListOfBuildingsWithThisTypeAndFaction(
            BuildingType::BASE, BattleData::humanPlayerFaction);
        // A player down to the last base gets extra mercy. On level 0 after 360 s this draw and
        // the later level 0 draw both have to fail, which leaves at most 0.1 * 0.1 = 1% for an
        // attack.
        if (humanBases.size() == 1) {
            if (level == 0 && BattleData::timeSinceRoundStart > 360 && Draw(0.9f)) refuse = true;
            if (TimesThePlayerLostThisLevel() > 0 && Draw(0.7f)) refuse = true;
        }
        if (level == 0 && Draw(0.9f)) refuse = true;
    }
    if (difficulty != Difficulty::HARD && Draw(0.3f)) refuse = true;
    return refuse;
}

// A limit belongs to the later phase: at exactly 120 s the bugs' bases join the player's as
// possible targets, and at exactly 480 s the difficulty takes over the choice.
BaseScript* EnemyUnitSender::ChooseTargetBase() {
    if (BaseScript* megaphone = MegaphoneBase()) return megaphone;
    const float t = BattleData::timeSinceRoundStart;
    const Faction human = BattleData::humanPlayerFaction;
    if (t < 120) return GetRandomBaseOfThisFactionsAccountingForArtifacts({human});
    if (t < 480) return GetRandomBaseOfThisFactionsAccountingForArtifacts({human, Faction::BUG});
    return ChooseTargetBaseDependingOnDifficulty();
}

BaseScript* EnemyUnitSender::ChooseTargetBaseDependingOnDifficulty() {
    const std::vector<Faction> humanOrBugs{BattleData::humanPlayerFaction, Faction::BUG};
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            // On EASY, 30% of the attacks go to a random base and the rest to the one with the
            // most defenders.
            if (Draw(0.3f)) return GetRandomBaseOfThisFactionsAccountingForArtifacts(humanOrBugs);
            return GetHostileBaseWithMostDefenders();
        case Difficulty::MEDIUM: {
            // Only a base below 60% health comes back here. It is kept in about 70% of the cases;
            // with no such base, the random choice is made at once.
            BaseScript* target = GetMostDamagedHostileBase();
            if (!target || engine::Random::value() >= 0.7f)
                target = GetRandomBaseOfThisFactionsAccountingForArtifacts(humanOrBugs);
            return target;
        }
        case Difficulty::HARD: {
            // If a bug base exists, it remains the target in about 25% of the cases, while the
            // least healthy base and the least defended base get about 37.5% each. Without one,
            // the last two share the choice evenly.
            BaseScript* target = GetRandomBaseOfThisFactionsAccountingForArtifacts({Faction::BUG});
            if (!target || Draw(0.75f)) {
                if (Draw(0.5f)) return GetHostileBaseWithLeastHealth();
                target = GetHostileBaseWithFewestDefenders();
                // Only this branch weighs strength: too few fighters cancel the attack for this
                // round, and no other target is tried.
                if (!EnemyHasEnoughFightersToAttackThisBase(target)) return nullptr;
            }
            return target;
        }
        case Difficulty::VERY_HARD:
            return nullptr;
    }
    return nullptr;
}

void EnemyUnitSender::SendAllHomedFightersToAttackThisBase(BaseScript* target) {
    if (!target) return;
    const engine::Ref<engine::GameObject> building(target->gameObject());
    for (Unit* u : GetListOfHomedFightersOfTheEnemy()) u->TryToSetThisBuildingAsTarget(building, false);
}

BaseScript* EnemyUnitSender::GetRandomBaseOfThisFactionsAccountingForArtifacts(
    const std::vector<Faction>& factions) {
    std::vector<BaseScript*> bases;
    for (Faction f : factions) {
        std::vector<BaseScript*> some =
            BasesOf(BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, f));
        bases.insert(bases.end(), some.begin(), some.end());
    }
    // Reached with no base of the listed factions left; the random index below needs at least one
    // entry.
    if (bases.empty()) {
        Log::Write("Warning! list of bases is empty");
        return nullptr;
    }
    RemoveCamouflagedBaseIfThereAreOthers(bases);
    if (bases.empty()) return nullptr;
    // Relies on Range leaving out its upper bound; an index equal to the size would lie past the
    // end.
    return bases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bases.size())))];
}

BaseScript* EnemyUnitSender::GetHostileBaseWithMostDefenders() {
    if (BaseScript* megaphone = MegaphoneBase()) return megaphone;
    BaseScript* best = nullptr;
    // Starting below zero lets a base without defenders be chosen.
    int most = -1;
    for (BaseScript* b : HostileBasesToChooseFrom()) {
        const int n = GetNumberOfDefendersOfThisBase(b);
        if (n >= most) {  // a tie goes to the later base
            most = n;
            best = b;
        }
    }
    return best;
}

BaseScript* EnemyUnitSender::GetMostDamagedHostileBase() {
    if (BaseScript* megaphone = MegaphoneBase()) return megaphone;
    BaseScript* best = nullptr;
    // Serves as both threshold and running minimum. Bases at 60% or more do not count as damaged,
    // so the result can be null; with one base at 0.5 and another at 0.4, the second wins.
    float lowest = 0.6f;
    for (BaseScript* b : HostileBasesToChooseFrom()) {
        const BaseData& d = *b->baseData;
        // Skipped because the share of health below would divide by zero.
        if (d.maxHealth <= 0) continue;
        const float fraction = static_cast<float>(d.currentHealth) / static_cast<float>(d.maxHealth);
        if (fraction < lowest) {
            lowest = fraction;
            best = b;
        }
    }
    return best;
}

// Goes by health points, not by share: an unharmed base with 300 of 300 is chosen before a
// battered one with 400 of 2000.
BaseScript* EnemyUnitSender::GetHostileBaseWithLeastHealth() {
    if (BaseScript* megaphone = MegaphoneBase()) return megaphone;
    BaseScript* best = nullptr;
    for (BaseScript* b : HostileBasesToChooseFrom())
        if (!best || b->baseData->currentHealth < best->baseData->currentHealth) best = b;
    return best;
}

BaseScript* EnemyUnitSender::GetHostileBaseWithFewestDefenders() {
    if (BaseScript* megaphone = MegaphoneBase()) return megaphone;
    BaseScript* best = nullptr;
    int fewest = 0;
    for (BaseScript* b : HostileBasesToChooseFrom()) {
        const int n = GetNumberOfDefendersOfThisBase(b);
        // The first base is taken whatever its number, so the initial 0 is never compared. A tie
        // stays with the earlier base, the reverse of GetHostileBaseWithMostDefenders.
        if (!best || n < fewest) {
            fewest = n;
            best = b;
        }
    }
    return best;
}

// Fighters of other factions do not count, even when the base is theirs. A null base gives 0.
int EnemyUnitSender::GetNumberOfDefendersOfThisBase(const BaseScript* base) {
    if (!base) return 0;
    return static_cast<int>(BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(
                                engine::Ref<engine::GameObject>(base->gameObject()),
                                UnitPurpose::ATTACK_AND_DEFENCE, BattleData::humanPlayerFaction)
                                .size());
}

bool EnemyUnitSender::EnemyHasEnoughFightersToAttackThisBase(const BaseScript* base) {
    if (!base) return false;
    const int fighters =
        static_cast<int>(BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
                             UnitPurpose::ATTACK_AND_DEFENCE, BattleData::enemyAIFaction, true)
                             .size());
    // Asks for a margin of more than 30%: seven defenders make 9.1, so ten fighters are needed. An
    // undefended base still needs one.
    return static_cast<float>(GetNumberOfDefendersOfThisBase(base)) * 1.3f < static_cast<float>(fighters);
}

// Leaves out units whose object is gone and fighters whose home base no longer exists, so those
// get no attack order.
std::vector<Unit*> EnemyUnitSender::GetListOfHomedFightersOfTheEnemy() {
    std::vector<Unit*> out;
    for (const auto& ref : BattleData::GetListOfAllUnitsOfThisPurposeAndFaction(
             UnitPurpose::ATTACK_AND_DEFENCE, BattleData::enemyAIFaction, true)) {
        engine::GameObject* g = ref.get();
        Unit* u = g ? g->GetComponent<Unit>() : nullptr;
        if (u && u->homeBase.get()) out.push_back(u);
    }
    return out;
}
