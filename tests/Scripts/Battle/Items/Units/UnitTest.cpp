/*
 * Exercises Unit through a probe subclass that counts the decisions it is asked for, so state
 * changes, targets, damage, freezing and levels can be checked by counts and by the unit's data
 * record. Spawn fills that record before initiation, which already registers the unit and lets it
 * decide. Two kinds of time are at work: frames drive delayed sequences, lifetimes and knock-back,
 * while the tests write BattleData::timeSinceRoundStart by hand for the checks tied to the battle
 * clock. BattleData is static and shared by the units of a test, so its values are set before the
 * step that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Battle/Items/Units/MovementAndSprites/Sprites/AntSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Data/UnitStaticData.h"
#include "Graphics/Graphics1.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"
#include "VFX/Explosion.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// A kind that records its decisions. Waiting at a waypoint re-arms itself, as the patrolling kinds do.
class ProbeUnit : public Unit {
public:
    // Decisions of every probe, so a test can still read them after the behaviour removed itself.
    static inline int allStartingCalls = 0;
    // Counts of this probe alone, readable only while the behaviour exists. The static total above
    // is not set back to zero anywhere, so a test notes its value first and compares the
    // difference.
    int startingCalls = 0;
    int waitingCalls = 0;
    int noBaseCalls = 0;
    // Turning this off lets the chain of one-second waits end: a delay already armed still fires
    // once, but arms no successor.
    bool rearmWhileWaiting = true;

    void SwitchStateWhenStarting() override {
        ++startingCalls;
        ++allStartingCalls;
    }
    void SwitchStateWhenWaitingAtPatrollingWaypoint() override {
        ++waitingCalls;
        // A state change cancels a pending delay, so the state is set first and the new delay
        // armed after it. In the other order the change could cancel the delay just armed.
        SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT, "probe");
        if (rearmWhileWaiting) ChangeStateAfterDelay(1);
    }
    // Reached when the search for a home finds no base of the unit's own faction; bases of other
    // factions do not prevent it.
    void DoThisIfFailedToFindHomeBaseBecauseThereIsNoBase() override { ++noBaseCalls; }
};
}  // namespace

class UnitTest : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        // Dying units create their remains from this path. The builder gives them a
        // UnitDeadSprite, which is the component Remains counts.
        RegisterBuilder(PrefabsAndTextures::Paths::deadUnitSpritePrefab, [](engine::GameObject* parent) {
            auto* g = engine::GameObject::Create("remains", parent);
            g->AddComponent<engine::SpriteRenderer>();
            g->AddComponent<UnitDeadSprite>();
            return g;
        });
    }
    // Remains of dead units on the field.
    static int Remains() {
        int n = 0;
        engine::World::ForEachObject([&](engine::GameObject& g) {
            // Destroyed objects are skipped, so the count is right even before the world has
            // flushed them.
            if (!g.IsDestroyed() && g.GetComponent<UnitDeadSprite>()) ++n;
        });
        return n;
    }

    // Creates a unit in the order initiation needs: component, data, position, and
    // InitiateWhenDataIsFilled last, because that call names and registers the unit and asks for
    // its first decision from the data. The lifetime of 999999 seconds keeps age from ending a
    // unit in mid-test. T may be Unit itself, to see what a kind without handlers does.
    template <class T = ProbeUnit>
    T* Spawn(Faction faction, UnitType type, engine::Vec3 pos = {0, 0, 0}, int health = 10) {
        auto* g = engine::GameObject::Create("unit");
        T* u = g->AddComponent<T>();
        u->unitData->faction = faction;
        u->unitData->unitType = type;
        u->unitData->unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(type);
        u->unitData->currentHealth = u->unitData->maxHealth = health;
        u->unitData->maxTimeOfExistanceInSeconds = 999999;
        u->unitData->SetCurrentLocalPos(pos);
        u->InitiateWhenDataIsFilled();
        return u;
    }
    // Turns seconds into whole frames of 1/60 s, so 3.5 gives 210 frames. Rounding instead of
    // truncating keeps a product just under a whole number from losing a frame.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60)), 1.f / 60.f); }

    // The gems of the gem pickables on the field.
    static std::vector<int> GemDrops() {
        std::vector<int> gems;
        for (const Pickable& p : Pickables()) {
            // A pickable of another kind, or one that flies, fails the calling test, so each call
            // also checks what lies on the field.
            EXPECT_EQ(p.type, ResourceType::GEM);
            EXPECT_FALSE(p.flies);
            gems.push_back(p.value);
        }
        return gems;
    }
};

TEST_F(UnitTest, InitiationNamesRegistersAndDecidesOnce) {
    // The next item takes this number, which makes the expected name the unit type followed by 5.
    BattleData::counterToAssignEachItemUniqueNumber = 5;
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_LOADER);
    EXPECT_EQ(u->gameObject()->name(), "ANT_LOADER_5");
    EXPECT_EQ(u->unitData->unitState(), UnitState::STARTING);
    EXPECT_EQ(u->startingCalls, 1);
    EXPECT_EQ(u->noBaseCalls, 1);  // no ANT base on the field
    const auto& ants = BattleData::GetListOfUnitsOfThisFaction(Faction::ANT);
    // Exactly one entry: initiation has to add the unit to its faction's list, and must not add it
    // twice.
    EXPECT_EQ(std::count(ants.begin(), ants.end(), Item::ObjectRef(u->gameObject())), 1);
    // Rotation speed follows the speed but never drops under 90 degrees per second.
    EXPECT_NEAR(u->unitData->rotationSpeedInDegreesPerSecond, 3 * 90 / 2.6f, 1e-3);
    // The value before was 270 / 2.6, about 103.8 and so above the floor. After a change of
    // maxSpeed, SetUnitRotationSpeed has to be called for the rotation speed to follow, and here
    // it ends on the floor.
    u->unitData->maxSpeed = 1;
    u->SetUnitRotationSpeed();
    EXPECT_FLOAT_EQ(u->unitData->rotationSpeedInDegreesPerSecond, 90.f);

    // A kind without its own handler stops and says so.
    engine::Log::Capture cap;
    // The log is being captured before the spawn because the message already appears during
    // initiation, when the first decision is asked for.
    auto* bare = Spawn<Unit>(Faction::ROBOT, UnitType::ROBOT_MINER);
    EXPECT_TRUE(cap.Contains(
        "ERROR! state switch method not overwriten, current state = STARTING, unit type = ROBOT_MINER"));
    EXPECT_FALSE(bare->movementInstructions);
}

TEST_F(UnitTest, AStateChangeCancelsThePendingDelayedReevaluation) {
    struct Case {
        float interruptAfter;  // < 0: never; else the unit is sent back to STARTING by an outside call
        // The battle ends 2 s after the order, while the delayed decision is still pending.
        bool battleStops;
        UnitState expected;
        int decisions;  // STARTING handler runs after the order
    };
    // The delay runs out between 4 and 6 s after the order. The first case sees its decision
    // within 6 s, the second is interrupted at 4 s before the decision has come, and the third
    // keeps its waiting state because the battle is over when the delay would end.
    for (const Case& c : {Case{-1, false, UnitState::STARTING, 1}, Case{4, false, UnitState::STARTING, 0},
                          Case{-1, true, UnitState::WAITING_FOR_THE_NEW_COMMANDS, 0}}) {
        BattleData::battleIsActive = true;
        ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_FIGHTER);
        u->SetUnitStateToThis(UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
        u->SwitchStateWhenTheMovementIsFinished("test");
        ASSERT_EQ(u->unitData->unitState(), UnitState::WAITING_FOR_THE_NEW_COMMANDS);
        // A unit removes its behaviour once the battle stops: read the record and counts, not the unit.
        std::shared_ptr<UnitData> data = u->unitData;
        // The spawn has already added a decision to the total, as have the earlier cases and
        // tests, so only the increase from here on counts.
        const int before = ProbeUnit::allStartingCalls;
        if (c.interruptAfter >= 0) {
            Seconds(c.interruptAfter);
            // Setting the state does not ask for a decision by itself. The second case expects
            // none at all, neither from this call nor from the cancelled delay.
            u->SetUnitStateToThis(UnitState::STARTING);
        }
        if (c.battleStops) {
            Seconds(2);
            BattleData::battleIsActive = false;
        }
        // Long enough for an uncancelled delay to show: 6 s after the order in the first case, 10
        // s in the interrupted one and 8 s in the one whose battle stops.
        Seconds(6);
        EXPECT_EQ(data->unitState(), c.expected) << c.interruptAfter << " " << c.battleStops;
        EXPECT_EQ(ProbeUnit::allStartingCalls - before, c.decisions)
            << c.interruptAfter << " " << c.battleStops;
        // Empties the field, so that the next case runs with its own unit alone.
        engine::World::Clear();
    }
}

TEST_F(UnitTest, AChangeFromInsideTheDelayedSequenceKeepsTheSequenceItStarts) {
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_FIGHTER);
    u->SetUnitStateToThis(UnitState::WAITING_AT_PATROLLING_WAYPOINT);
    u->ChangeStateAfterDelay(1);
    // With a delay of 1 s the decisions come at about 1, 2 and 3 s. Stopping at 3.5 s leaves the
    // fourth wait half done, away from any moment of firing.
    Seconds(3.5f);
    EXPECT_EQ(u->waitingCalls, 3);  // each run stopped itself and armed the next one
    // One sequence, not several: the one that fired is gone, and the one it armed has survived the
    // state change made from inside the first.
    EXPECT_EQ(u->RunningSequenceCount(), 1u);

    // The fourth wait is already running, so one more decision follows, and after it nothing is
    // left to run.
    u->rearmWhileWaiting = false;
    Seconds(3);
    EXPECT_EQ(u->waitingCalls, 4);
    EXPECT_EQ(u->RunningSequenceCount(), 0u);
}

TEST_F(UnitTest, CloudAndVisibilityChecksFollowTheBattleClock) {
    auto* clouds = engine::GameObject::Create("clouds")->AddComponent<CloudManager>();
    BattleData::cloudManager = clouds;
    clouds->InitiateAndCreateInitialClouds("test");
    // Lists the cells that are no longer full clouds, column by column and upwards within a
    // column. The expected list has to be in the same order, since the two are compared as
    // vectors.
    auto cleared = [clouds] {
        std::vector<std::pair<int, int>> out;
        for (int c = 0; c < 28; ++c)
            for (int r = 0; r < 28; ++r)
                if (clouds->cloudCellArray(c, r).cloudType != CloudCell::CloudType::FULL)
                    out.emplace_back(c, r);
        return out;
    };
    BattleData::coefficientForPingTime = 2;
    BattleData::timeSinceRoundStart = 10;
    ProbeUnit* own = Spawn(Faction::ANT, UnitType::ANT_FIGHTER);
    ProbeUnit* enemy = Spawn(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {30, 30, 0});
    ASSERT_FALSE(enemy->itemData->isCurrentlyVisibleByPlayer);

    Frames(1);
    // Under the unit at (0, 0) and three points ahead: (0, 4), (-2, 3) and (2, 3).
    const std::vector<std::pair<int, int>> around{{13, 14}, {14, 14}, {14, 15}};
    // A cell index is the local coordinate plus 56, divided by 4 and cut to a whole number. (0, 4)
    // gives (14, 15) and (-2, 3) gives (13, 14), while (0, 0) and (2, 3) both fall into (14, 14),
    // so four points clear three cells.
    EXPECT_EQ(cleared(), around);
    // The coefficient of 2 stretches the interval of 0.1 s to 0.2 s, so the next check is due at
    // 10.2 plus the unit's own shift.
    const float next = 10 + 2 * 0.1f + own->uniquePingTimerShift;
    EXPECT_FLOAT_EQ(own->unitData->timeToCheckIfStandingUnderCloud, next);
    clouds->CreateCloudCellArrayAndFillItWithDefaultValues();  // the fog again, to see the next check
    // A thousandth of a second before the due time no number of frames may trigger the check; a
    // thousandth after it, one frame is enough.
    BattleData::timeSinceRoundStart = next - 0.001f;
    Frames(3);
    EXPECT_TRUE(cleared().empty());
    BattleData::timeSinceRoundStart = next + 0.001f;
    Frames(1);
    EXPECT_EQ(cleared(), around);

    // Other units: first decision 2 s after creation, then once a second.
    clouds->cloudCellArray(21, 21) = CloudCell(CloudCell::CloudType::EMPTY, 0);  // over the enemy
    // The enemy at (30, 30) is in cell 86 / 4 = 21. Writing that cell directly, instead of
    // clearing it through the manager, leaves the enemy hidden, so its own periodic check has to
    // discover it. Created at 10, it makes that check from 12 on.
    BattleData::timeSinceRoundStart = 11.9f;
    Frames(2);
    EXPECT_FALSE(enemy->itemData->isCurrentlyVisibleByPlayer);
    BattleData::timeSinceRoundStart = 12.01f;
    Frames(2);
    EXPECT_TRUE(enemy->itemData->isCurrentlyVisibleByPlayer);
    // The next check counts from the moment this one ran, 12.01 + 1, and not from the due time of
    // 12.
    EXPECT_FLOAT_EQ(enemy->timeToCheckIfVisibilityStatusShouldBeChanged, 13.01f);

    // The shared rhythm helper of the kinds.
    float t = 0;
    BattleData::timeSinceRoundStart = 20;
    EXPECT_TRUE(own->TrueIfTimeHasComeAndScheduleNextCheck(t, 0.5f));
    // A stored time of 0 is long past, so the first call says yes and moves it to 20 + 2 * 0.5
    // plus the shift. The second call, at the same clock time, finds it in the future and says no.
    EXPECT_FLOAT_EQ(t, 21 + own->uniquePingTimerShift);
    EXPECT_FALSE(own->TrueIfTimeHasComeAndScheduleNextCheck(t, 0.5f));
}

TEST_F(UnitTest, HomeBaseIsTheClosestBaseOfTheOwnFaction) {
    BaseScript* far = MakeBase(Faction::ANT, 80, 80);
    BaseScript* near = MakeBase(Faction::ANT, 60, 60);
    MakeBase(Faction::ROBOT, 56, 56);  // closest of all, but not ours
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_LOADER, {2, 2, 0});
    EXPECT_EQ(u->homeBase.get(), near->gameObject());
    // The search at initiation succeeds, because the bases were made before the spawn.
    EXPECT_EQ(u->noBaseCalls, 0);
    u->gameObject()->transform().SetLocalPosition({24, 24, 0});
    // The home is the closest base at the moment of the search, so the search is run again after
    // the move.
    u->FindAndAssignClosestHomeBase();
    EXPECT_EQ(u->homeBase.get(), far->gameObject());
}

TEST_F(UnitTest, BuildingTargetsAreTakenOnlyByFreeFighters) {
    BaseScript* target = MakeBase(Faction::ROBOT, 70, 70);
    BaseScript* other = MakeBase(Faction::ROBOT, 30, 30);
    struct Case {
        UnitType type;
        float sinceAttack;
        bool hasTarget;
        // Lets the order replace a target the unit already has. It does not lift the waiting time
        // after an attack.
        bool override;
        bool takes;
    };
    // The waiting time is 4 s since the last attack on the unit: 3.9 refuses even with the
    // override, exactly 4 accepts. A loader refuses although it is free and long unattacked.
    for (const Case& c : {Case{UnitType::ANT_LOADER, 100, false, false, false},
                          Case{UnitType::ANT_FIGHTER, 3.9f, false, true, false},
                          Case{UnitType::ANT_FIGHTER, 100, true, false, false},
                          Case{UnitType::ANT_FIGHTER, 100, true, true, true},
                          Case{UnitType::ANT_FIGHTER, 4.f, false, false, true}}) {
        ProbeUnit* u = Spawn(Faction::ANT, c.type);
        u->unitData->timeSinceLastAttackOnThisItem = c.sinceAttack;
        if (c.hasTarget) u->targetEnemyBuilding = other->gameObject();
        u->TryToSetThisBuildingAsTarget(target->gameObject(), c.override);
        // Compared with the new target instead of with null, because a refused unit may still hold
        // its earlier one.
        EXPECT_EQ(u->targetEnemyBuilding.get() == target->gameObject(), c.takes)
            << ToString(c.type) << c.sinceAttack;
        EXPECT_EQ(u->unitData->unitState() == UnitState::MOVING_TO_TARGET_ENEMY_BUILDING, c.takes);
        if (c.takes) {
            ASSERT_TRUE(u->movementInstructions);
            EXPECT_EQ(u->movementInstructions->targetObject.get(), target->gameObject());
            EXPECT_FLOAT_EQ(u->movementInstructions->stoppingDistance, 2);
            EXPECT_EQ(u->movementInstructions->targetLocalPosition,
                      target->gameObject()->transform().localPosition());
        }
    }
}

TEST_F(UnitTest, HomeOrdersAndClearedTargetsAndRestoredTargets) {
    BaseScript* enemyBase = MakeBase(Faction::ROBOT, 70, 70);
    BaseScript* home2 = MakeBase(Faction::ANT, 20, 20);
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_FIGHTER);
    u->TryToSetThisBuildingAsTarget(enemyBase->gameObject(), false);
    const int calls = u->startingCalls;

    u->TryToSetThisBuildingAsHomeBuilding(home2->gameObject());
    EXPECT_EQ(u->homeBase.get(), home2->gameObject());
    EXPECT_FALSE(u->targetEnemyBuilding.get());
    EXPECT_EQ(u->unitData->unitState(), UnitState::STARTING);
    EXPECT_EQ(u->startingCalls, calls);  // decides only on arrival
    ASSERT_TRUE(u->movementInstructions);
    EXPECT_EQ(u->movementInstructions->targetObject.get(), home2->gameObject());

    // A unit on its way home can still be given a target, and it needs one here for
    // ClearBuildingTarget to drop.
    u->TryToSetThisBuildingAsTarget(enemyBase->gameObject(), false);
    u->ClearBuildingTarget();
    EXPECT_FALSE(u->targetEnemyBuilding.get());
    EXPECT_EQ(u->startingCalls, calls + 1);  // at once

    // A saved target number is restored at initiation; an unknown one finds nothing.
    auto* g = engine::GameObject::Create("saved");
    auto* saved = g->AddComponent<ProbeUnit>();
    saved->unitData->faction = Faction::ANT;
    // The number has to be in the data before initiation, which looks the base up by it and fills
    // the object reference.
    saved->unitData->uniqueNumberOfTargetEnemyBase = enemyBase->itemData->uniqueItemNumber;
    saved->InitiateWhenDataIsFilled();
    EXPECT_EQ(saved->targetEnemyBuilding.get(), enemyBase->gameObject());
    EXPECT_FALSE(Unit::FindBaseWIthThisNumber(987654).get());
}

TEST_F(UnitTest, DeathHappensOnceWithRemainsAndEnemyLoot) {
    ProbeUnit* u = Spawn(Faction::ROBOT, UnitType::ROBOT_DEFENDER);
    EXPECT_TRUE(u->TryToTakeDamageAndReturnTrueIfDied(100, nullptr, {0, 0}, 0));
    EXPECT_FALSE(u->TryToTakeDamageAndReturnTrueIfDied(100, nullptr, {0, 0}, 0));
    // A third attempt, this time past the damage check. Still one set of remains and at most one
    // drop may result, so the death routine itself has to guard against a repeat.
    u->DoThisWhenHealthIsZero();
    Frames(1);
    EXPECT_EQ(Remains(), 1);
    EXPECT_LE(GemDrops().size(), 1u);
    EXPECT_TRUE(BattleData::GetListOfUnitsOfThisFaction(Faction::ROBOT).empty());

    // Over many deaths: the player's units never drop, about half of the others leave a gem pickable
    // of 1 to 8 gems where they died.
    RemovePickables();
    for (int i = 0; i < 400; ++i) Spawn(Faction::ANT, UnitType::ANT_FIGHTER)->DoThisWhenHealthIsZero();
    EXPECT_TRUE(GemDrops().empty());
    for (int i = 0; i < 100; ++i)
        Spawn(Faction::BUG, UnitType::BUG_SMALL, {static_cast<float>(i % 10), 5, 0})
            ->DoThisWhenHealthIsZero();
    const std::vector<int> drops = GemDrops();
    // At a chance of about one half, 100 deaths give some 50 drops with a standard deviation of 5,
    // so these limits lie about four deviations away on either side.
    EXPECT_GT(drops.size(), 30u);
    EXPECT_LT(drops.size(), 70u);
    const std::set<int> seen(drops.begin(), drops.end());
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 8);
    // Some 50 drops should show at least six of the eight amounts, which tells a real spread from
    // a nearly fixed value.
    EXPECT_GE(seen.size(), 6u);
    for (const Pickable& p : Pickables()) EXPECT_EQ(p.position.y, 5);
}

TEST_F(UnitTest, TheSelfDestructionBlastHurtsEnemyFightersAndShowsASmallExplosion) {
    RegisterTemplate<Explosion>(PrefabsAndTextures::Paths::smallExplosionPrefab, "small explosion");
    ProbeUnit* bomb = Spawn(Faction::ROBOT, UnitType::ROBOT_PATROLLING, {3, 4, 0});  // strength 4
    // Half a unit from the blast, and with 1000 health, so it survives and the damage can be read
    // as a difference.
    ProbeUnit* enemy = Spawn(Faction::ANT, UnitType::ANT_FIGHTER, {3.5f, 4, 0}, 1000);
    bomb->ExplodeUnitAndDealDamageOrHealingToEnemies(3, 0.2f);
    EXPECT_EQ(enemy->unitData->currentHealth, 1000 - 3);  // 4 x (3 - 0.5) / 3, truncated
    engine::GameObject* blast = nullptr;
    engine::World::ForEachObject([&](engine::GameObject& g) {
        if (g.name() == "small explosion") blast = &g;
    });
    // The pointer stays null if no object of that name was made, and it is dereferenced next.
    ASSERT_NE(blast, nullptr);
    EXPECT_FLOAT_EQ(blast->transform().localPosition().x, 3);
    EXPECT_FLOAT_EQ(blast->transform().localPosition().y, 4);
}

TEST_F(UnitTest, LifeTimeAndTheHealthRuleOnTheFrame) {
    ProbeUnit* old = Spawn(Faction::ANT, UnitType::ANT_TROOPER);
    // Shortened after the spawn, which has set the long lifetime. The frames below take longer
    // than 0.01 s together.
    old->unitData->maxTimeOfExistanceInSeconds = 0.01f;
    ProbeUnit* zero =
        Spawn(Faction::ANT, UnitType::ANT_FIGHTER, {0, 0, 0}, 0);  // maxHealth 0: not a casualty
    // References are taken while both units exist. The old unit is destroyed during the frames,
    // after which its raw pointer must not be used, while the reference yields null.
    const Item::ObjectRef oldRef(old->gameObject()), zeroRef(zero->gameObject());
    Frames(2);
    EXPECT_FALSE(oldRef.get());
    // Dying of age leaves remains as other deaths do. The count of one also shows that the unit
    // without health left none.
    EXPECT_EQ(Remains(), 1);
    EXPECT_TRUE(zeroRef.get());
}

TEST_F(UnitTest, FreezingReplacesAndEndsOnTheClock) {
    // Built by hand, because Spawn would initiate a unit without sprites. The renderer and
    // AntSprites have to be on the object by initiation for unitSprites to be set.
    auto* g = engine::GameObject::Create("unit");
    auto* sprite = g->AddComponent<engine::SpriteRenderer>();
    g->AddComponent<AntSprites>();
    ProbeUnit* u = g->AddComponent<ProbeUnit>();
    u->unitData->faction = Faction::ANT;
    u->unitData->unitType = UnitType::ANT_FIGHTER;
    u->unitData->currentHealth = u->unitData->maxHealth = 10;
    u->unitData->maxTimeOfExistanceInSeconds = 999999;
    u->InitiateWhenDataIsFilled();
    ASSERT_NE(u->unitSprites, nullptr);
    BattleData::timeSinceRoundStart = 10;
    // One point of damage out of 10 keeps the unit alive, so the freezing that comes with the hit
    // can be observed. It lasts 1 s, from 10 to 11.
    u->TryToTakeDamageAndReturnTrueIfDied(1, nullptr, {0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(u->unitData->frozenPercent, 0.5f);
    EXPECT_FLOAT_EQ(u->unitData->timeWhenfrozenEffectShouldEnd, 11);
    EXPECT_LT(sprite->color.r, 0.1f) << "tinted while frozen";
    // A new effect replaces the running one even when it is weaker: 0.5 becomes 0.3 and the end
    // moves to 10 + 5 = 15. The zero strength that follows is ignored; otherwise the end would be
    // 60.
    u->ApplyFrozenEffect(0.3f, 5);
    u->ApplyFrozenEffect(0, 50);  // no effect
    EXPECT_FLOAT_EQ(u->unitData->frozenPercent, 0.3f);
    EXPECT_FLOAT_EQ(u->unitData->timeWhenfrozenEffectShouldEnd, 15);
    BattleData::timeSinceRoundStart = 14.9f;
    Frames(1);
    EXPECT_FLOAT_EQ(u->unitData->frozenPercent, 0.3f);
    BattleData::timeSinceRoundStart = 15.1f;
    Frames(1);
    EXPECT_FLOAT_EQ(u->unitData->frozenPercent, 0);
    EXPECT_FLOAT_EQ(sprite->color.r, 1) << "back to its own colours";
}

TEST_F(UnitTest, KnockBackAboveATenthMovesAndDecays) {
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_FIGHTER, {1, 1, 0});
    // Exactly a tenth is not above the limit, so the unit neither moves nor loses any of the
    // force.
    u->impactForce = {0.1f, 0};
    Frames(3);
    EXPECT_EQ(u->impactForce, (engine::Vec2{0.1f, 0}));
    EXPECT_EQ(u->LocalPosition(), (engine::Vec3{1, 1, 0}));
    u->impactForce = {0, 1};
    // One long frame of 0.05 s takes y from 1 to 2 and the force from 1 to 0.6, so moving and
    // decaying happen in the same frame.
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(u->LocalPosition().y, 2);
    EXPECT_FLOAT_EQ(u->impactForce.y, 0.6f);
}

TEST_F(UnitTest, WaypointsNearTheEdgeGoHomeAndFleeingWithoutEnemyStays) {
    BaseScript* home = MakeBase(Faction::ANT, 50, 50);
    // x = 54 is 2 short of the field's edge at 56, close enough for the waypoint to be laid
    // towards home.
    ProbeUnit* u = Spawn(Faction::ANT, UnitType::ANT_LOADER, {54, -10, 0});
    ASSERT_EQ(u->homeBase.get(), home->gameObject());
    const engine::Vec3 h = home->gameObject()->transform().localPosition();
    const engine::Vec3 p = u->LocalPosition();
    const engine::Vec3 toHome =
        engine::Vec3{h.x - p.x, h.y - p.y, 0}.Normalized() * u->unitData->waypointDistance;
    // Twenty equal answers show that chance plays no part in the choice this close to the edge.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec3 w = u->FindWayPointDependingOnDistanceFromHomeBuilding_chaotic_1();
        EXPECT_NEAR(w.x, p.x + toHome.x, 1e-4);
        EXPECT_NEAR(w.y, p.y + toHome.y, 1e-4);
    }
    // Without a target unit there is nothing to run from, so the answer is the unit's own
    // position.
    EXPECT_EQ(u->FindWayPointWhenRunningAwayFromTargetUnit(), p);
}

TEST_F(UnitTest, LevelAndParametersComeFromThePurposeLevelAndPromotions) {
    struct Case {
        Faction faction;
        UnitType type;
        int level;
        std::vector<ResourceType> promotions;
    };
    for (const Case& c : {Case{Faction::ANT, UnitType::ANT_FIGHTER, 2, {}},
                          Case{Faction::ANT, UnitType::ANT_LOADER, 1, {ResourceType::UNIT_PROMOTION}},
                          Case{Faction::ROBOT, UnitType::ROBOT_DEFENDER, 3, {ResourceType::UNIT_SPEED}},
                          Case{Faction::ROBOT, UnitType::ROBOT_LOADER, 9, {}}}) {  // past the tables
        const UnitPurpose purpose = UnitStaticData::GetUnitPurposeForThisUnitType(c.type);
        // The levels are kept per side and indexed by purpose, so the list has to match the unit's
        // faction before the unit is made.
        auto& levels = c.faction == BattleData::humanPlayerFaction ? BattleData::playerUnitPurposeLevel
                                                                   : BattleData::enemyUnitPurposeLevel;
        levels[static_cast<std::size_t>(ToIndex(purpose))] = c.level;
        ProbeUnit* u = Spawn(c.faction, c.type, {0, 0, 0}, 5);
        // Two of 5 points are missing, and the update has to keep them missing: with a new maximum
        // of 20, current health would become 3 + 20 - 5 = 18.
        u->unitData->currentHealth = 3;
        u->unitData->listOfPromotionsCurrentlyInEffectForThisUnit = c.promotions;
        u->UpdateUnitLevelAndUnitParameters();

        // The tables are read up to level 4. A purpose level of 9 uses that last entry, while
        // itemLevel still says 9.
        const int t = ToIndex(c.type), l = std::min(c.level, 4);
        const bool promo = !c.promotions.empty() && c.promotions[0] == ResourceType::UNIT_PROMOTION;
        const bool speed = !c.promotions.empty() && c.promotions[0] == ResourceType::UNIT_SPEED;
        // UNIT_PROMOTION multiplies the health by 4, adds 1 to capacity and attack and doubles the
        // visual scale. UNIT_SPEED only adds 5 to the speed.
        const int maxHealth = UnitStaticData::unitHealthArray(t, l) * (promo ? 4 : 1);
        EXPECT_EQ(u->unitData->itemLevel, c.level);
        EXPECT_EQ(u->unitData->maxHealth, maxHealth);
        EXPECT_EQ(u->unitData->currentHealth, 3 + maxHealth - 5);
        EXPECT_EQ(u->unitData->resourceStoredMax,
                  UnitStaticData::resourceCarryingCapacityArray(t, l) + (promo ? 1 : 0));
        EXPECT_EQ(u->unitData->attack, UnitStaticData::unitAttackArray(t, l) + (promo ? 1 : 0));
        EXPECT_FLOAT_EQ(u->unitData->maxSpeed,
                        UnitStaticData::unitMovementSpeedArray(t, l) + (speed ? 5 : 0));
        EXPECT_FLOAT_EQ(u->gameObject()->transform().localScale().x,
                        promo ? 2 * UnitStaticData::unitVisualScaleArray[t] : 1.f);
        // The lists are static, so this case's level would otherwise still be there for the next
        // one.
        levels.assign(levels.size(), 0);
    }
}
