/*
 * Checks how units turn, accelerate, slow down and arrive under the ant, truck and wheeled
 * movement styles. Units are built by hand at the origin facing +y, put into the movement test
 * state and given an order, after which frames of fixed length are played. Position, facing and
 * speed are then compared with values worked out from speed, turning rate and elapsed time.
 * Arrival is seen through a counter on the test unit, which leaves its state unchanged, so a
 * repeated arrival would show up as a second count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/TruckMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/WheeledMovement.h"
#include "Data/UnitStaticData.h"
#include "Scripts/Battle/Items/Buildings/BuildingsFixture.h"

namespace {
// With this step 6 frames make 0.1 s, 15 make 0.25 s and 60 make one second; the expected angles
// and distances below rest on that.
constexpr float kDt = 1.f / 60.f;

// Counts arrivals; stays in the movement test state.
class MovingUnit : public Unit {
public:
    int arrivals = 0;
    // Left empty so that starting up does not pick a state of its own; Spawn sets the movement
    // test state afterwards.
    void SwitchStateWhenStarting() override {}
    void SwitchStateWhenMovementTest() override { ++arrivals; }
};

enum class Style { ANT, TRUCK, WHEELED };

// Labels failures in the trace. A value that is neither ANT nor TRUCK comes out as "wheeled", even
// one outside the enum.
const char* Name(Style s) {
    return s == Style::ANT ? "ant" : s == Style::TRUCK ? "truck" : "wheeled";
}
}  // namespace

class MovementTest : public BuildingsFixture {
protected:
    void SetUp() override {
        BuildingsFixture::SetUp();
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::deadUnitSpritePrefab, "remains");
    }

    // A unit standing at the origin facing +y, in the movement test state, with the given style.
    MovingUnit* Spawn(Style style, UnitType type = UnitType::ANT_FIGHTER, Faction faction = Faction::ANT) {
        auto* g = engine::GameObject::Create("unit");
        MovingUnit* u = g->AddComponent<MovingUnit>();
        // The three tests are independent, so a style outside the enum adds no movement component
        // and the unit ends up with a null unitMovement.
        if (style == Style::ANT) g->AddComponent<AntMovement>();
        if (style == Style::TRUCK) g->AddComponent<TruckMovement>();
        if (style == Style::WHEELED) g->AddComponent<WheeledMovement>();
        u->unitData->faction = faction;
        u->unitData->unitType = type;
        // The purpose is derived from the type, because BaseSpeed looks up the upgrade level by
        // purpose; a mismatch would compare against the wrong level.
        u->unitData->unitPurpose = UnitStaticData::GetUnitPurposeForThisUnitType(type);
        u->unitData->currentHealth = u->unitData->maxHealth = 10;
        // Far longer than a test plays, so a unit does not reach the end of its lifetime in the
        // middle of a measurement.
        u->unitData->maxTimeOfExistanceInSeconds = 999999;
        u->unitData->SetCurrentLocalPos({0, 0, 0});
        // Faction, type, purpose, health and position must be in place before this call, and the
        // state is set after it, once the movement component has been found.
        u->InitiateWhenDataIsFilled();
        u->SetUnitStateToThis(UnitState::MOVEMENT_TEST, "test");
        return u;
    }
    // Orders a fixed point: the null object means there is nothing to follow.
    // FollowsAMovingTargetObject passes an object in that place instead.
    static void Order(Unit* u, engine::Vec3 target, float stoppingDistance) {
        u->SetNewMovementInstructios(
            std::make_shared<MovementInstructions>(target, nullptr, stoppingDistance));
    }
    static engine::Vec3 Pos(Unit* u) { return u->gameObject()->transform().localPosition(); }
    // Needs a unit with a movement component, so it cannot be used on the bare unit from the
    // initiation test.
    static engine::Vec2 Facing(Unit* u) { return u->unitMovement->FacingDirection(); }
    // Angle turned away from the starting +y facing, radians.
    static float Turned(Unit* u) { return std::acos(std::clamp(Facing(u).y, -1.f, 1.f)); }
    // Gives the table speed for the unit's type and its side's upgrade level, before state,
    // promotion and freezing are applied. Tests multiply it by the factors they expect.
    static float BaseSpeed(const Unit* u) {
        const UnitData& d = *u->unitData;
        // Keeps the level within the columns 0 to 4: a level of 6 would read column 4.
        const int level = std::clamp(BattleData::GetUnitPurposeLevel(d.unitPurpose, d.faction), 0, 4);
        return UnitStaticData::unitMovementSpeedArray(ToIndex(d.unitType), level);
    }
};

TEST_F(MovementTest, InitiationFindsTheStyle) {
    MovingUnit* wheeled = Spawn(Style::WHEELED, UnitType::ROBOT_ATTACKER, Faction::ROBOT);
    ASSERT_NE(wheeled->unitMovement, nullptr);
    EXPECT_NE(dynamic_cast<WheeledMovement*>(wheeled->unitMovement), nullptr);
    EXPECT_TRUE(wheeled->unitMovement->isInitiated);
    EXPECT_FLOAT_EQ(wheeled->unitMovement->_rotationSpeed, 4.f);  // robot attacker row
    // A unit without a movement component stands still and keeps its speed.
    MovingUnit* bare = Spawn(static_cast<Style>(99));
    // The cast value 99 matches none of the styles, so initiation finds no component and must cope
    // with that.
    EXPECT_EQ(bare->unitMovement, nullptr);
    // The speed rule runs on every state change, whichever unit started first.
    wheeled->SetUnitStateToThis(UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT, "test");
    EXPECT_FLOAT_EQ(wheeled->unitData->maxSpeed, BaseSpeed(wheeled) * 2.5f);
}

TEST_F(MovementTest, ArrivesWithinStoppingDistanceInTheTimeItsSpeedGives) {
    struct Case {
        Style style;
        float distance, stopping;
    };
    for (const Case c :
         {Case{Style::ANT, 10, 0.5f}, Case{Style::TRUCK, 10, 0.5f}, Case{Style::WHEELED, 8, 1}}) {
        SCOPED_TRACE(Name(c.style));
        MovingUnit* u = Spawn(c.style);
        const float s = u->unitData->maxSpeed;
        ASSERT_GT(s, 0);
        // Full speed at once gives (10 - 0.5) / s, which is 4.75 s for a speed of 2. A steady
        // climb to full speed over one second covers half the ground that full speed would, so
        // vehicles need 0.5 s more whatever s is.
        Order(u, {0, c.distance, 0}, c.stopping);
        // Legs are at full speed at once; vehicles lose half a second of ramp at acceleration 1.
        const float expected = (c.distance - c.stopping) / s + (c.style == Style::ANT ? 0 : 0.5f);
        int frames = 0;
        // The cap of 3000 frames, or 50 s, ends the loop for a unit that never arrives; the count
        // below then fails instead of the test hanging.
        while (u->arrivals == 0 && frames < 3000) {
            Frames(1, kDt);
            ++frames;
        }
        EXPECT_EQ(u->arrivals, 1);
        // Three frames, 0.05 s, are allowed for rounding to whole frames.
        EXPECT_NEAR(frames * kDt, expected, 3 * kDt);
        EXPECT_LE(std::abs(c.distance - Pos(u).y), c.stopping + 1e-4f);
        EXPECT_NEAR(Pos(u).x, 0, 1e-4);
        // Arrival drops the order. Wheels keep their current speed at that moment, while legs and
        // trucks drop to zero.
        EXPECT_EQ(u->movementInstructions, nullptr);
        EXPECT_FLOAT_EQ(u->unitData->currentSpeed, c.style == Style::WHEELED ? s : 0.f);
        // Half a second more without an order must not count a second arrival.
        Frames(30, kDt);
        EXPECT_EQ(u->arrivals, 1);
        // The next case spawns at the same origin, so the finished unit is switched off first.
        u->gameObject()->SetActive(false);
    }
}

TEST_F(MovementTest, TurningRateTriplesCloseInAndScalesWithFreezing) {
    struct Case {
        float targetX, frozen, factor;
    };
    // ANT_FIGHTER turns at 3 rad/s.
    for (const Case c : {Case{10, 0, 1}, Case{2, 0, 3}, Case{10, 0.5f, 0.5f}, Case{10, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.targetX) + " frozen " + std::to_string(c.frozen));
        MovingUnit* u = Spawn(Style::ANT);
        if (c.frozen > 0) u->ApplyFrozenEffect(c.frozen, 100);
        Order(u, {c.targetX, 0, 0}, 0.3f);
        Frames(6, kDt);
        // Six frames at 3 rad/s turn 0.3 rad; the near target at 2 makes that 0.9, half freezing
        // 0.15 and full freezing 0. The target lies a quarter turn away, about 1.57 rad, so no
        // case reaches its line and cuts the angle short.
        EXPECT_NEAR(Turned(u), 3.f * 0.1f * c.factor, 1e-3);
        if (c.factor > 0) {
            EXPECT_GT(Facing(u).x, 0);  // toward the target's side, +x
        }
        // Full freezing stops travel as well as turning.
        if (c.frozen == 1) {
            EXPECT_NEAR(std::hypot(Pos(u).x, Pos(u).y), 0, 1e-6);
        }
        u->gameObject()->SetActive(false);
    }
}

TEST_F(MovementTest, FrozenUnitsMoveSlower) {
    MovingUnit* warm = Spawn(Style::ANT);
    MovingUnit* cold = Spawn(Style::ANT);
    cold->ApplyFrozenEffect(0.5f, 100);
    EXPECT_FLOAT_EQ(cold->unitData->maxSpeed, warm->unitData->maxSpeed * 0.5f);
    // The target lies straight ahead and too far to reach in one second, so neither turning nor
    // arriving disturbs the distance. Legs start at full speed, so after 60 frames y equals the
    // speed itself.
    Order(warm, {0, 50, 0}, 0.3f);
    Order(cold, {0, 50, 0}, 0.3f);
    Frames(60, kDt);
    EXPECT_NEAR(Pos(warm).y, warm->unitData->maxSpeed, 1e-3);
    EXPECT_NEAR(Pos(cold).y, Pos(warm).y * 0.5f, 1e-3);
}

TEST_F(MovementTest, SpeedLimitFollowsStatePromotionAndFreezing) {
    struct Case {
        UnitState state;
        bool speedPromotion;
        float frozen, factor, bonus;
    };
    // One unit serves the whole table. Its type and upgrade level stay the same, so the base speed
    // is read once.
    MovingUnit* u = Spawn(Style::ANT, UnitType::ANT_LOADER);
    const float base = BaseSpeed(u);
    for (const Case c : {Case{UnitState::MOVING_TO_PATROLLING_WAYPOINT, false, 0, 1, 0},
                         Case{UnitState::MOVING_TO_TARGET_RESOURCE, false, 0, 1.25f, 0},
                         Case{UnitState::BRINGING_RESOURCE_TO_BUILDING, false, 0, 0.75f, 0},
                         Case{UnitState::RUNNING_AWAY_FROM_ENEMY_UNIT, false, 0, 2.5f, 0},
                         Case{UnitState::RUNNING_AWAY_FROM_ENEMY_BUILDING, false, 0.5f, 2.5f, 0},
                         Case{UnitState::MOVING_TO_TARGET_ENEMY_UNIT, true, 0, 1, 2.3f},
                         Case{UnitState::MOVING_TO_TARGET_RESOURCE, true, 0.25f, 1.25f, 2.3f}}) {
        SCOPED_TRACE(ToString(c.state));
        // Cleared for each row, or a promotion pushed for an earlier row would carry over.
        u->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.clear();
        if (c.speedPromotion)
            u->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.push_back(ResourceType::UNIT_SPEED);
        // Freezing and state are written straight into the data and the rule is then called by
        // hand, so the result depends on these inputs and not on what a state change does besides.
        u->unitData->frozenPercent = c.frozen;
        u->unitData->SetUnitState(c.state);
        u->unitMovement->SetCorrectUnitSpeedDependingOnStateAndFrozenPercent();
        // The promotion bonus is added before the factors apply. For a base of 2 the last row
        // gives (2 + 2.3) * 1.25 * 0.75 = 4.03125; adding the bonus last would give 4.175.
        EXPECT_NEAR(u->unitData->maxSpeed, (base + c.bonus) * c.factor * (1 - c.frozen), 1e-5);
    }
}

TEST_F(MovementTest, TruckTurnsOnTheSpotWheelsDriveACurve) {
    MovingUnit* truck = Spawn(Style::TRUCK, UnitType::ROBOT_ATTACKER, Faction::ROBOT);
    MovingUnit* wheels = Spawn(Style::WHEELED, UnitType::ROBOT_ATTACKER, Faction::ROBOT);
    Order(truck, {10, 0, 0}, 0.3f);
    Order(wheels, {10, 0, 0}, 0.3f);
    // One radian of the 1.57 is turned, leaving about 33 degrees, so the truck is still turning on
    // the spot.
    Frames(15, kDt);  // 0.25 s at 4 rad/s: still more than 26 degrees off the target line
    const float truckMoved = std::hypot(Pos(truck).x, Pos(truck).y);
    const float wheelsMoved = std::hypot(Pos(wheels).x, Pos(wheels).y);
    EXPECT_LT(truckMoved, 0.01f);
    EXPECT_FLOAT_EQ(truck->unitData->currentSpeed, 0.f);
    EXPECT_GT(wheelsMoved, 0.04f);
    EXPECT_GT(wheelsMoved, 5 * truckMoved);
    EXPECT_GT(Pos(wheels).x, 0);  // bending toward the target
    // Both turn at the same rate; the difference lies in whether they travel meanwhile.
    EXPECT_NEAR(Turned(truck), Turned(wheels), 1e-3);
}

TEST_F(MovementTest, TargetStraightBehindTurnsToThePreferredSide) {
    for (const bool right : {true, false}) {
        MovingUnit* u = Spawn(Style::ANT);
        // A target exactly opposite is equally far round either way, so this flag decides. It is
        // set before the order, as turning starts with the first frame.
        u->unitMovement->trueIfRotatingRightFalseIfLeft = right;
        Order(u, {0, -10, 0}, 0.3f);
        Frames(6, kDt);
        EXPECT_NEAR(Turned(u), 0.3f, 1e-3);
        EXPECT_EQ(Facing(u).x > 0, right);  // right of +y is +x
        u->gameObject()->SetActive(false);
    }
}

TEST_F(MovementTest, TargetOnTheUnitNeverArrives) {
    MovingUnit* u = Spawn(Style::ANT);
    // Zero distance gives no direction to turn or move in. Although it lies within the stopping
    // distance of 0.3, it does not count as arrival: the order stays and the unit keeps its place
    // and facing for two seconds.
    Order(u, {0, 0, 0}, 0.3f);
    Frames(120, kDt);
    EXPECT_EQ(u->arrivals, 0);
    EXPECT_NE(u->movementInstructions, nullptr);
    EXPECT_FLOAT_EQ(Pos(u).y, 0.f);
    EXPECT_FLOAT_EQ(Turned(u), 0.f);
}

TEST_F(MovementTest, FollowsAMovingTargetObject) {
    MovingUnit* u = Spawn(Style::ANT);
    auto* target = engine::GameObject::Create("target");
    target->transform().SetLocalPosition({0, 3, 0});
    u->SetNewMovementInstructios(std::make_shared<MovementInstructions>(engine::Vec3{}, target, 0.5f));
    // Moved after the order but before the first frame. Had the order kept the position at y = 3,
    // the unit would have arrived near 2.5; going beyond 3 without arriving shows that it reads
    // the object's position as it goes.
    target->transform().SetLocalPosition({0, 30, 0});
    Frames(120, kDt);
    EXPECT_EQ(u->arrivals, 0);
    EXPECT_GT(Pos(u).y, 3.f);
}
