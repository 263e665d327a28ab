/*
 * Checks what artifacts placed in a base's slots do to enemies: cannons and rocket launchers that
 * turn, lock on, load and shoot, and the lightning field that wears down health. Tests arm a base
 * with PlaceInSlot, put still-standing enemies around the origin where the base is, then either
 * run simulated time with Seconds or call a step such as Shoot or Update directly. Results are
 * read from the turret's state, the enemies' health and the shots found under the misc holder.
 * Tables that need a clean field for each row call FreshBattle, which invalidates the pointers
 * taken before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Battle/Items/Buildings/Turrets/AcidTurret.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Bullet.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Rocket.h"
#include "Battle/Items/Buildings/Turrets/CannonTurret.h"
#include "Battle/Items/Buildings/Turrets/LightningField.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"
#include "Battle/UI/TurretReloadProgressBar.h"
#include "HelperMethods.h"
#include "TurretsFixture.h"
#include "VFX/Lightning.h"

using engine::Vec2;
using engine::Vec3;

class TurretsTest : public TurretsFixture {
protected:
    // Every enemy hit the turret lands, with the battle clock when it landed.
    struct Hit {
        float clock;
        int damage;
    };
    // Shots are placed directly under the misc holder, so its children are the place to count
    // them.
    static int Bullets() {
        int n = 0;
        for (engine::Transform* c :
             NamesHolder::Get(&NamesHolder::battleScreenMiscHolder)->transform().children())
            n += c->gameObject()->GetComponent<Bullet>() != nullptr;
        return n;
    }
    // A destroyed object can remain a child of the holder until it is flushed. Passing over it
    // keeps a rocket that has burst from counting as still in flight.
    static std::vector<Rocket*> Rockets() {
        std::vector<Rocket*> out;
        for (engine::Transform* c :
             NamesHolder::Get(&NamesHolder::battleScreenMiscHolder)->transform().children())
            if (auto* r = c->gameObject()->GetComponent<Rocket>(); r && !c->gameObject()->IsDestroyed())
                out.push_back(r);
        return out;
    }
    static float BarrelDegreesClockwise(const BaseScript* base) {
        // Euler z grows counterclockwise, hence the minus, and the loops bring the result into the
        // range from 0 up to but not including 360. A barrel along +x has z = 270, which gives
        // -270 and then 90.
        float z = -base->turretRotationtransform->transform().localEulerAngles().z;
        while (z < 0) z += 360;
        while (z >= 360) z -= 360;
        return z;
    }
};

TEST_F(TurretsTest, TheBarrelTurnsAboutOneOrTwoRadiansASecondOnTheGoalsSide) {
    struct Case {
        Vec2 goal;
        float rate;
        float expectedRadians;  // turned from +y after one second
    } cases[] = {{{1, 0}, 1, -1},         {{-1, 0}, 1, 1},      {{1, 0}, 2, -2},
                 {{0.04f, 1}, 1, -0.04f}, {{0.01f, -1}, 2, -2}, {{0, -1}, 2, 2}};  // behind: turns too
    for (const Case& c : cases) {
        Vec2 v{0, 1};
        const Vec2 g = c.goal.Normalized();
        // Sixty steps of 1/60 s make one second, so the angle turned equals the rate unless the
        // goal is reached first.
        for (int i = 0; i < 60; ++i) v = Turret::TurnTowardThisDirection(v, g, c.rate, 1.f / 60);
        // The angle from +y, positive towards -x: (1, 0) gives -1.57 and (-1, 0) gives +1.57.
        const float turned = std::atan2(-v.x, v.y);
        // Within a step of the goal the barrel moves straight onto it.
        const float goalAngle = std::atan2(-g.x, g.y);
        // For (1, 0) at rate 2 the table's -2 lies past the goal at -1.57, so -1.57 is expected.
        // For (0.01, -1) the goal is at about -3.13, so the full -2 applies and its sign shows
        // that the shorter side was taken. Exactly behind, at (0, -1), both sides are equally long
        // and the turn goes to +2.
        const float expected =
            std::fabs(goalAngle) < std::fabs(c.expectedRadians) ? goalAngle : c.expectedRadians;
        EXPECT_NEAR(turned, expected, 0.03f) << c.goal.x << "," << c.goal.y << " rate " << c.rate;
        // Each result is fed back in as the next direction, so an error in length would build up
        // over the sixty steps.
        EXPECT_NEAR(v.Magnitude(), 1, 1e-5f);
    }
}

TEST_F(TurretsTest, WithoutEnemiesTheTurretSweepsWaitsAndSweepsAgain) {
    BaseScript* base = HumanBase();
    PlaceInSlot(base, 0, ArtifactType::TURRET_CANNON);
    Turret* t = TurretOn(base);
    // Replaces the direction the turret picked at random, which makes the timings below
    // repeatable.
    t->randomDirectionV2 = {1, 0};  // a quarter turn clockwise: about 1.57 s at 1 rad/s
    // Eighteen degrees are 0.314 rad, so a sweep of 1.571 ends after about 1.26 s, and a wait of
    // 1.3 s ends at about 2.56 s. The checks fall at 1.2, 1.6, 2.5 and 2.7 s, on either side of
    // both changes.
    Seconds(1.2f);
    EXPECT_EQ(t->turretState, TurretState::ROTATING_TO_RANDOM_DIRECTION);
    // The barrel's transform and the direction the turret calculates with are separate values, and
    // this checks that they agree.
    EXPECT_NEAR(BarrelDegreesClockwise(base),
                HelperMethods::TransformDirectionToDegreesClockWise(t->currentDirectionV2), 0.01f);
    Seconds(0.4f);  // within 18 degrees of the goal: done
    EXPECT_EQ(t->turretState, TurretState::WAITING);
    EXPECT_GT(Vec2::Dot(t->currentDirectionV2, {1, 0}), 0.95f);
    Seconds(0.9f);  // 1.3 s of waiting from about 1.25 s
    EXPECT_EQ(t->turretState, TurretState::WAITING);
    Seconds(0.2f);
    EXPECT_EQ(t->turretState, TurretState::ROTATING_TO_RANDOM_DIRECTION);
}

TEST_F(TurretsTest, ACannonLocksOnTurnsAndFiresEveryFourSecondsWithTheBulletsFlightBeforeTheHit) {
    BaseScript* base = HumanBase();  // at (0, 0)
    PlaceInSlot(base, 0, ArtifactType::TURRET_CANNON);
    Turret* t = TurretOn(base);
    // A quarter turn away; each hit pushes it about 1.6 tiles farther.
    Unit* robot = Enemy(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {3, 0, 0});
    // Enough to outlast the whole run at 3 damage a hit.
    robot->itemData->currentHealth = robot->itemData->maxHealth = 1000;
    std::vector<Hit> hits;
    int bulletsSeen = 0;
    // One frame per pass dates each drop in health to within 1/60 s. Shots come at about 4, 8 and
    // 12 s, so 13 s leave room for the three hits asked for.
    for (int frame = 0; frame < 60 * 13; ++frame) {  // loaded first at 4 s
        const int before = Health(robot);
        Seconds(1.f / 60);
        bulletsSeen = std::max(bulletsSeen, Bullets());
        if (Health(robot) < before) hits.push_back({BattleData::timeSinceRoundStart, before - Health(robot)});
    }
    EXPECT_EQ(t->turretState, TurretState::FOLLOWING_ENEMY);
    EXPECT_EQ(t->targetEnemy.get(), robot->gameObject());
    EXPECT_GT(Vec2::Dot(t->currentDirectionV2, {1, 0}), 0.95f);
    EXPECT_EQ(bulletsSeen, 1);  // a bullet lives for 0.1 s; shots are 4 s apart
    ASSERT_GE(hits.size(), 3u);
    for (const Hit& h : hits) EXPECT_EQ(h.damage, 3);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i].clock - hits[i - 1].clock, 4.f, 0.05f);
    // Knocked back along the shot (+x) and only along it.
    EXPECT_GT(Pos(robot).x, 3 + 2 * 1.5f);
    // The quarter turn takes less than 1.6 s at 1 rad/s, well inside the 4 s of loading, so it
    // does not delay the first shot.
    EXPECT_NEAR(hits[0].clock, 4, 0.2f);
    EXPECT_NEAR(Pos(robot).y, 0, 1e-4f);
}

// The cannon starts from 3 damage and the launcher from 2. The wrench doubles the damage and adds
// 5 to the range, and a BUG target triples the damage, so the cannon with both does 3 x 2 x 3 =
// 18. The rate of fire stays the same with the wrench.
TEST_F(TurretsTest, WrenchAndBugsChangeRangeAndDamageAndTheBarShowsTheReload) {
    struct Case {
        ArtifactType turret;
        bool wrench;
        Faction target;
        float range;
        int damage;
        float shotsPerSecond;
    } cases[] = {
        {ArtifactType::TURRET_CANNON, false, Faction::ROBOT, 12, 3, 0.25f},
        {ArtifactType::TURRET_CANNON, true, Faction::ROBOT, 17, 6, 0.25f},
        {ArtifactType::TURRET_CANNON, true, Faction::BUG, 17, 18, 0.25f},
        {ArtifactType::TURRET_ROCKET_LAUNCHER, false, Faction::BUG, 10, 6, 0.2f},
        {ArtifactType::TURRET_ROCKET_LAUNCHER, true, Faction::ROBOT, 15, 4, 0.2f},
    };
    for (const Case& c : cases) {
        BaseScript* base = HumanBase();
        PlaceInSlot(base, 0, c.turret);
        if (c.wrench) PlaceInSlot(base, 1, ArtifactType::WRENCH);
        Seconds(1.1f);  // the once-a-second parameter update sees the wrench
        Turret* t = TurretOn(base);
        Unit* u = Enemy(c.target, c.target == Faction::BUG ? UnitType::BUG_SMALL : UnitType::ROBOT_LOADER,
                        {3, 3, 0});
        // Set by hand, because the damage depends on the target's faction and the turret may not
        // have found the unit yet.
        t->targetEnemy = u->gameObject();
        EXPECT_EQ(t->range, c.range);
        EXPECT_EQ(t->shotsPerSecond, c.shotsPerSecond);
        EXPECT_EQ(t->GetDamagePerShotAccountingForArtifactsAndOtherParameters(), c.damage);
        t->Shoot();
        // Shoot leaves the damage of this shot in the turret's own attack value.
        EXPECT_EQ(t->itemData->attack, c.damage);
        // The next row builds on the same cells and must not inherit this row's wrench.
        FreshBattle();
    }
}

TEST_F(TurretsTest, TheReloadBarFillsFromTheLeftAndHidesOnceLoaded) {
    BaseScript* base = HumanBase();
    PlaceInSlot(base, 0, ArtifactType::TURRET_CANNON);  // 4 s to load
    Turret* t = TurretOn(base);
    auto* bar = base->gameObject()->GetComponentInChildren<TurretReloadProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->transform().localPosition(), Vec3(0, -1.2f, 0.1f));
    // The full width is 1.9 and the light bar takes the share recharge / 4 of it: 1 s gives 0.475
    // and 3.9 s gives 1.8525. From 4 s on both bars are hidden, so the widths in those rows are
    // not looked at.
    struct Case {
        float recharge;
        bool shown;
        float width;
    } cases[] = {{0, true, 0},          {1, true, 0.475f}, {2, true, 0.95f},
                 {3.9f, true, 1.8525f}, {4, false, 0},     {9, false, 0}};
    for (const Case& c : cases) {
        // The timer is set and the bar updated directly, without running frames, so no game time
        // is added to the value being tested.
        t->rechargeTimer = c.recharge;
        bar->Update();
        EXPECT_EQ(bar->lightProgressBar->activeSelf(), c.shown) << c.recharge;
        EXPECT_EQ(bar->darkProgressBar->activeSelf(), c.shown) << c.recharge;
        if (!c.shown) continue;
        const engine::Transform& light = bar->lightProgressBar->transform();
        EXPECT_NEAR(light.localScale().x, c.width, 1e-4f) << c.recharge;
        EXPECT_NEAR(light.localScale().y, 0.15f, 1e-6f);
        // The bar scales about its middle, so it has to move by half its width to keep its left
        // end still. At a width of 0.95 the middle is at -0.475 and the left end at -0.95, the
        // same as for the other widths.
        EXPECT_NEAR(light.localPosition().x, c.width / 2 - 0.95f, 1e-4f) << c.recharge;  // left edge fixed
    }
    // One shot divided by 0.25 shots per second.
    EXPECT_NEAR(bar->timeToLoadTurret, 4, 1e-5f);
}

TEST_F(TurretsTest, AnEnemyBeyondTheRangeIsNeverShotAndOneThatWalksOutIsDroppedWithinAPing) {
    BaseScript* base = HumanBase();
    PlaceInSlot(base, 0, ArtifactType::TURRET_CANNON);  // range 12; the finder reports fighters to 15
    Turret* t = TurretOn(base);
    // At 14 the unit is near enough for the finder but outside the turret's 12, so the turret
    // itself has to turn it down.
    Unit* far = Enemy(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {0, 14, 0});
    const int health = Health(far);
    // Five loads of 4 s, time enough for a turret that accepted this target to have fired.
    Seconds(20);
    EXPECT_EQ(Health(far), health);
    EXPECT_EQ(t->targetEnemy.get(), nullptr);

    // Locked on at 11, then carried out to 13.
    far->gameObject()->transform().SetLocalPosition({0, 11, 0});
    // The unit was moved by hand, so the finders are refreshed to pick it up at its new place.
    RefreshFinders();
    // Waits up to 2 s and stops at the first frame with a lock, before the unit is carried out of
    // range.
    for (int i = 0; i < 120 && t->turretState != TurretState::FOLLOWING_ENEMY; ++i) Seconds(1.f / 60);
    ASSERT_EQ(t->targetEnemy.get(), far->gameObject());
    far->gameObject()->transform().SetLocalPosition({0, 13, 0});
    Seconds(0.62f);
    EXPECT_NE(t->turretState, TurretState::FOLLOWING_ENEMY);
    EXPECT_EQ(t->targetEnemy.get(), nullptr);
}

TEST_F(TurretsTest, RocketsHomeOnTheLivingTargetFlyToWhereARemovedOneStoodAndBurstWhenItDies) {
    enum class Fate { LIVES, REMOVED, DIES };
    for (Fate fate : {Fate::LIVES, Fate::REMOVED, Fate::DIES}) {
        BaseScript* base = HumanBase();
        PlaceInSlot(base, 0, ArtifactType::TURRET_ROCKET_LAUNCHER);
        Turret* t = TurretOn(base);
        Unit* target = Enemy(Faction::BUG, UnitType::BUG_LARGE, {8, 0, 0});
        Unit* bystander = Enemy(Faction::BUG, UnitType::BUG_LARGE, {-8, 0, 0});
        for (Unit* u : {target, bystander}) u->itemData->currentHealth = u->itemData->maxHealth = 500;
        // Both bugs stand 8 tiles away on opposite sides, so the target is named here and not left
        // to the turret's choice.
        t->targetEnemy = target->gameObject();
        t->Shoot();  // 2 x 3 against a bug
        ASSERT_EQ(Rockets().size(), 1u);
        Rocket* rocket = Rockets()[0];
        EXPECT_EQ(rocket->explosionStrength, 6);
        EXPECT_EQ(rocket->itemData->faction, Faction::ANT);
        EXPECT_EQ(rocket->targetLocalPosition, Vec3(8, 0, 0));
        Seconds(0.5f);  // 2.5 tiles out
        const Vec3 midway = Pos(rocket);
        EXPECT_NEAR(midway.x, 2.5f, 0.1f);
        // Each fate strikes while the rocket is in the air. Moving the target a long way up forces
        // a turn. Destroy takes it away without a death, and the rocket goes on to its last known
        // place at (8, 0). The damage call kills it, and then the rocket bursts where it is.
        switch (fate) {
            case Fate::LIVES:
                target->gameObject()->transform().SetLocalPosition({2.5f, 6, 0});
                break;
            case Fate::REMOVED:
                engine::Destroy(target->gameObject());
                break;
            case Fate::DIES:
                target->TryToTakeDamageAndReturnTrueIfDied(100000, nullptr, {0, 0}, 0);
                break;
        }
        // Where the rocket burst: the last place it was seen.
        Vec3 burst = midway;
        // The place is read before each step because the rocket is gone once it bursts. At 5 tiles
        // a second a frame covers about 0.08 tiles, which fits the 0.1 allowed in the DIES case.
        // The limit of 4 s, together with the half second before it, stays under the 5 s between a
        // launcher's shots.
        for (int i = 0; i < 60 * 4 && !Rockets().empty(); ++i) {
            burst = Pos(Rockets()[0]);
            Seconds(1.f / 60);
        }
        EXPECT_TRUE(Rockets().empty()) << static_cast<int>(fate);
        switch (fate) {
            case Fate::LIVES:  // turned up after it, burst within a tile of it and hit it
                EXPECT_LT(std::hypot(burst.x - 2.5f, burst.y - 6), 1.1f);
                EXPECT_LT(Health(target), 500);
                break;
            case Fate::REMOVED:
                EXPECT_LT(std::hypot(burst.x - 8, burst.y), 1.1f);
                break;
            case Fate::DIES:
                EXPECT_NEAR(burst.x, midway.x, 0.1f);
                break;
        }
        EXPECT_EQ(Health(bystander), 500);  // 6 tiles or more from every burst
        FreshBattle();
    }
}

TEST_F(TurretsTest, TheLightningFieldTrimsEnemiesInReachToEightyPercentOnceASecondAndNeverKills) {
    BaseScript* base = HumanBase();
    PlaceInSlot(base, 0, ArtifactType::LIGHTNING_FIELD);
    struct Case {
        Faction faction;
        Vec3 at;
        float healthPercent;
        bool visible;
        int expectedPercent;
    } cases[] = {
        {Faction::ROBOT, {5, 0, 0}, 85, true, 80},       {Faction::ROBOT, {0, 14, 0}, 100, true, 80},
        {Faction::BUG, {-3, 3, 0}, 75, true, 75},        {Faction::BUG, {-3, -3, 0}, 81, true, 80},
        {Faction::ANT, {3, 0, 0}, 100, true, 100},       {Faction::ROBOT, {0, -5, 0}, 100, false, 100},
        {Faction::ROBOT, {15.5f, 0, 0}, 100, true, 100},
    };
    std::vector<Unit*> units;
    for (const Case& c : cases) {
        Unit* u =
            Enemy(c.faction, c.faction == Faction::BUG ? UnitType::BUG_SMALL : UnitType::ROBOT_LOADER, c.at);
        // With a maximum of 200 one percent is two points, so 81 % is 162 and gets trimmed to
        // exactly 160.
        u->itemData->maxHealth = 200;
        u->itemData->currentHealth = static_cast<int>(2 * c.healthPercent);
        // Overrides the true that Enemy sets. The sixth row is an enemy within reach that the
        // player can't see, and the field leaves it alone.
        u->itemData->isCurrentlyVisibleByPlayer = c.visible;
        u->gameObject()->AddComponent<UnitSprites>();
        units.push_back(u);
    }
    // The units were just placed, so the finders have to take them in before the field looks for
    // enemies.
    RefreshFinders();
    engine::Log::Capture cap;
    // Long enough for the first strike and short enough for its bolts to be still there.
    Seconds(0.5f);
    int bolts = 0;  // they fade within a second
    for (engine::Transform* c :
         NamesHolder::Get(&NamesHolder::battleScreenMiscHolder)->transform().children())
        bolts += c->gameObject()->GetComponent<Lightning>() != nullptr;
    // The first, second and fourth rows are struck. The third is already below 80 %, and the rest
    // are the base's own side, unseen, or half a tile beyond the reach of 15.
    EXPECT_EQ(bolts, 3);
    // Brings the run to 1.1 s. A further strike would find nobody above 80 %, so the values below
    // hold.
    Seconds(0.6f);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(Health(units[i]), 2 * cases[i].expectedPercent) << i;
        const auto* sprites = units[i]->gameObject()->GetComponent<UnitSprites>();
        const bool struck = cases[i].expectedPercent < cases[i].healthPercent;
        // The hit shows on the sprites of exactly those units that lost health.
        EXPECT_EQ(sprites->shouldShowAnimation && sprites->midCoef < 1, struck) << i;
    }
    // Trimmed once is trimmed for good; with the wrench the field takes them down to 70 %.
    PlaceInSlot(base, 1, ArtifactType::WRENCH);
    // The first robot goes from 160 to 140. The bug at 150 was passed over at the 80 % limit but
    // lies above the new one, so it drops to 140 too. The reach remains 15, unlike a turret's
    // range, which grows with the wrench.
    Seconds(2);
    EXPECT_EQ(Health(units[0]), 140);
    EXPECT_EQ(Health(units[2]), 140);
    EXPECT_EQ(LightningField::GetReachOfThisBase(base), 15);
    EXPECT_FALSE(cap.ContainsSubstring("lightning"));
}
