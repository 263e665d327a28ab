/*
 * Runs a turret that lives on a base's object and works on the base's own record.
 * InitiateTurretForThisBase links the two and must succeed before Update does anything. Update
 * then moves between sweeping, waiting and following: PingForEnemies picks a target, the turning
 * methods swing currentDirectionV2 toward a goal, and RotateToEnemyDuringUpdate calls Shoot once
 * the barrel is lined up and loaded. The base Shoot only stores the damage, so a kind adds its own
 * projectile, for which FireBulletFromThisPrefab is a ready helper.
 */
#include "Battle/Items/Buildings/Turrets/Turret.h"

#include <cmath>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Turrets/Bullets/Bullet.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/UI/TurretReloadProgressBar.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

// --- initiation ------------------------------------------------------------------------------------

void Turret::CreateItemDataAndSetItToDefaultValues() {
    // With a BaseScript on the same object the record is shared, not copied, so whatever the
    // turret writes to itemData is written to the base too. Without one the turret gets an
    // ordinary default record.
    if (const BaseScript* base = gameObject()->GetComponent<BaseScript>(); base && base->baseData)
        itemData = base->baseData;
    else
        Item::CreateItemDataAndSetItToDefaultValues();
}

void Turret::InitiateTurretForThisBase(engine::GameObject* baseObject) {
    // Both failure exits leave isInitiated2 as it was, so a turret that was never linked to a base
    // stays idle in Update.
    if (!baseObject) {
        Log::Write("ERROR! base object is null");
        return;
    }
    BaseScript* base = baseObject->GetComponent<BaseScript>();
    if (!base || !base->baseData) {
        Log::Write("ERROR! base script is null");
        return;
    }
    parentBaseScript = base;
    itemData = base->baseData;
    turretArtifactType = base->baseData->turretType;
    cannonRotationHolderTransform = base->turretRotationtransform;
    recoilAnimation = base->recoilAnimation;
    targetEnemy = nullptr;
    rangeCircleObject = nullptr;
    currentDirectionV2 = {0, 1};
    randomDirectionV2 = GetNormalizedRandomVector2();
    turretState = TurretState::ROTATING_TO_RANDOM_DIRECTION;
    ShowTurretSprite();
    // Needs parentBaseScript, set above, because the wrench is looked up on the base. The kind's
    // own InitiateWhenDataIsFilled follows and can already rely on itemData, range and
    // shotsPerSecond.
    UpdateTurretParameters();
    InitiateWhenDataIsFilled();
    CreateProgressBar();
    HideBaseNumberAfterTurretCreation();
    timeToUpdateTurretParameters = BattleData::timeSinceRoundStart + 1.f;
    if (engine::SpriteRenderer* top = base->topSpriteRenderer.get())
        top->gameObject()->transform().SetLocalEulerAngles({0, 0, 0});
    if (engine::GameObject* holder = cannonRotationHolderTransform.get())
        holder->transform().SetLocalEulerAngles({0, 0, 0});
    // Set last, so Update cannot run on a half-linked turret.
    isInitiated2 = true;
}

void Turret::ShowTurretSprite() {
    BaseScript* base = parentBaseScript.get();
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    engine::SpriteRenderer* top = base ? base->topSpriteRenderer.get() : nullptr;
    if (!top || !catalogue) return;
    // Without its picture (the catalogue logs it) the base keeps its own top rather than none.
    if (auto sprite = catalogue->GetTurretSprite(turretArtifactType, base->baseData->faction))
        top->sprite = sprite;
}

void Turret::HideBaseNumberAfterTurretCreation() {
    BaseScript* base = parentBaseScript.get();
    if (!base) return;
    for (engine::TextLabel* label : {base->baseNumber.get(), base->baseNumberShadow.get()})
        if (label) label->gameObject()->SetActive(false);
}

void Turret::CreateProgressBar() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::turretReloadProgressBarPrefab)
                  : nullptr;
    if (!t) return;
    engine::GameObject* bar = engine::Templates::Instantiate(t, gameObject());
    if (!bar) return;
    bar->transform().SetLocalPosition({0, -1.2f, 0.1f});
    bar->transform().SetLocalScale({1, 1, 1});
    reloadProgressBar = bar;
    if (auto* script = bar->GetComponent<TurretReloadProgressBar>()) script->Initiate(this);
}

void Turret::OnDestroy() {
    // Both parts are children of the base's object, and the turret can be destroyed as a component
    // while that object stays. Without this they would remain on the base.
    for (ObjectRef* part : {&reloadProgressBar, &rangeCircleObject})
        if (engine::GameObject* g = part->get()) engine::Destroy(g);
    Item::OnDestroy();
}

// --- parameters ------------------------------------------------------------------------------------

void Turret::UpdateTurretParameters() {
    // Range is taken afresh from the kind on each call, so the wrench bonus does not pile up: 10
    // becomes 15 and stays 15 at the next refresh.
    range = GetTurretRange();
    shotsPerSecond = GetShotsPerSecond();
    if (ArtifactStaticData::TrueIfThisBaseHasThisArtifact(parentBaseScript.get(), ArtifactType::WRENCH))
        range += 5;
}

// Depends on the target held at the moment of the call. A kind with 2 damage deals 6 to a BUG
// unit, and 12 if the base also has the wrench. A missing target just gets no BUG bonus.
int Turret::GetDamagePerShotAccountingForArtifactsAndOtherParameters() {
    int damage = GetDamagePerShotWithoutArtifacts();
    engine::GameObject* target = targetEnemy.get();
    if (const Unit* unit = target ? target->GetComponent<Unit>() : nullptr;
        unit && unit->itemData && unit->itemData->faction == Faction::BUG)
        damage *= 3;
    if (ArtifactStaticData::TrueIfThisBaseHasThisArtifact(parentBaseScript.get(), ArtifactType::WRENCH))
        damage *= 2;
    return damage;
}

void Turret::ShowRangeCircle() {
    // The circle is created once and reused. Its scale is set from range on each call, so a later
    // change of range shows only when this is called again.
    if (!rangeCircleObject.get()) {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        const engine::Template* t =
            catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::buildingRangeCirclePrefab)
                      : nullptr;
        if (!t) return;
        rangeCircleObject = engine::Templates::Instantiate(t, gameObject());
        if (!rangeCircleObject.get()) return;
    }
    engine::Transform& c = rangeCircleObject.get()->transform();
    c.SetLocalPosition({0, 0, -1});
    c.SetLocalScale({range, range, 1});
    rangeCircleObject.get()->SetActive(true);
}

// --- per frame -------------------------------------------------------------------------------------

void Turret::StepAsTurret() {
    // As every item: the battle is over, stop ticking from the next frame.
    if (!BattleData::battleIsActive) engine::Destroy(this);
}

void Turret::Update() {
    if (!isInitiated || !isInitiated2 || !parentBaseScript.get()) return;
    StepAsTurret();
    const float dt = engine::Time::deltaTime;
    // Loading goes on in every state, so a turret that has idled long enough can fire as soon as
    // it faces an enemy. The surplus is not saved up, since a shot sets the timer back to zero.
    rechargeTimer += dt;
    switch (turretState) {
        case TurretState::ROTATING_TO_RANDOM_DIRECTION:
            PingForEnemies();
            // The ping may just have switched to FOLLOWING_ENEMY. Without this second look the
            // barrel would sweep for one more frame and could fall back to WAITING, losing the new
            // state.
            if (turretState == TurretState::ROTATING_TO_RANDOM_DIRECTION)
                RotateToRandomDirectionDuringUpdate();
            break;
        case TurretState::WAITING:
            PingForEnemies();
            if (turretState != TurretState::WAITING) break;
            waitingTimer += dt;
            if (waitingTimer > secondsOfWaiting) {
                waitingTimer = 0;
                randomDirectionV2 = GetNormalizedRandomVector2();
                turretState = TurretState::ROTATING_TO_RANDOM_DIRECTION;
            }
            break;
        case TurretState::FOLLOWING_ENEMY:
            CheckIfTargetIsStillValid();
            if (turretState == TurretState::FOLLOWING_ENEMY) FollowTheTarget();
            break;
    }
    // Refreshing once a second of round time lets a wrench gained or lost by the base reach range
    // without a call from outside.
    if (BattleData::timeSinceRoundStart > timeToUpdateTurretParameters) {
        timeToUpdateTurretParameters = BattleData::timeSinceRoundStart + 1.f;
        UpdateTurretParameters();
    }
}

void Turret::PingForEnemies() {
    enemyPingTimer += engine::Time::deltaTime;
    // The timer is shared with CheckIfTargetIsStillValid, so searching and checking together
    // happen at most once per 0.6 seconds.
    if (enemyPingTimer <= secondsBetweenPings) return;
    enemyPingTimer = 0;
    BaseScript* base = parentBaseScript.get();
    ClosestUnitsFinder* finder = base ? base->closestUnits.get() : nullptr;
    if (!finder) return;
    const Faction faction = base->baseData->faction;
    // The finder reaches farther than the turret. An answer out of range is not taken: dropped by
    // the next check and taken again by the next ping, with the barrel still on it, a lone enemy
    // beyond the range would be shot at every reload.
    auto inRange = [this](ObjectRef candidate) {
        engine::GameObject* g = candidate.get();
        return g && PlaneDistanceTo(g) < range ? candidate : ObjectRef();
    };
    // Military units come first even when a civilian is nearer. Only the closest of each sort is
    // considered, and a civilian is taken only when the closest military unit is missing or out of
    // range.
    targetEnemy =
        inRange(finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(faction));
    if (!targetEnemy.get())
        targetEnemy =
            inRange(finder->GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(faction));
    if (targetEnemy.get()) turretState = TurretState::FOLLOWING_ENEMY;
}

void Turret::SwitchToWaitingAndPing() {
    targetEnemy = nullptr;
    // The state must be set before the ping: a ping that finds an enemy replaces WAITING with
    // FOLLOWING_ENEMY, and the other order would overwrite that.
    turretState = TurretState::WAITING;
    PingForEnemies();
}

void Turret::CheckIfTargetIsStillValid() {
    enemyPingTimer += engine::Time::deltaTime;
    // Range is checked only at this interval, while death is noticed each frame through
    // FollowTheTarget.
    if (enemyPingTimer <= secondsBetweenPings) return;
    enemyPingTimer = 0;
    engine::GameObject* target = targetEnemy.get();
    if (!target) {
        SwitchToWaitingAndPing();
        return;
    }
    const Unit* unit = target->GetComponent<Unit>();
    if (!unit || !unit->itemData) return;
    if (PlaneDistanceTo(target) >= range || unit->itemData->currentHealth <= 0) SwitchToWaitingAndPing();
}

void Turret::FollowTheTarget() {
    if (LivingTargetUnit())
        RotateToEnemyDuringUpdate();
    else
        SwitchToWaitingAndPing();
}

// Returns null for a vanished target, an object without a Unit or record, zero health, or a unit
// that reports itself dead. FollowTheTarget then gives the target up.
Unit* Turret::LivingTargetUnit() const {
    engine::GameObject* target = targetEnemy.get();
    Unit* unit = target ? target->GetComponent<Unit>() : nullptr;
    if (!unit || !unit->itemData || unit->itemData->currentHealth <= 0 || unit->IsDead()) return nullptr;
    return unit;
}

// --- turning ---------------------------------------------------------------------------------------

Vec2 Turret::TurnTowardThisDirection(Vec2 c, Vec2 g, float rate, float dt) {
    // For unit vectors this is the sine of the angle from barrel to goal, positive when the goal
    // lies anticlockwise. The 0.05 limit below is about 3 degrees.
    const float cross = c.x * g.y - c.y * g.x;
    // A goal behind the barrel turns it too: a step straight toward it would only shorten the
    // barrel, and the normalising would undo the step, so a turret could never face an enemy
    // straight behind it.
    if (std::fabs(cross) > 0.05f || Vec2::Dot(c, g) < 0) {
        // Along the barrel's perpendicular, on the goal's side (anticlockwise when exactly behind).
        const Vec2 side = cross >= 0 ? Vec2{-c.y, c.x} : Vec2{c.y, -c.x};
        // With c (0, 1), g (1, 0), rate 2 and dt 0.02, cross is -1, side is (1, 0) and c becomes
        // (0.04, 1): about 0.04 radians clockwise once normalised.
        c += side * (dt * rate);
    } else {
        // Nearly lined up, the step goes toward the goal itself. It closes part of the remaining
        // angle and cannot swing past, where a sideways step could make the barrel jitter.
        c += g * (dt * rate);
    }
    const Vec2 n = c.Normalized();
    return n.SqrMagnitude() > 0 ? n : g;
}

void Turret::ShowBarrelDirection() {
    if (engine::GameObject* holder = cannonRotationHolderTransform.get())
        holder->transform().SetLocalEulerAngles(
            {0, 0, -HelperMethods::TransformDirectionToDegreesClockWise(currentDirectionV2)});
}

void Turret::RotateToRandomDirectionDuringUpdate() {
    currentDirectionV2 = TurnTowardThisDirection(currentDirectionV2, randomDirectionV2, sweepTurnRate,
                                                 engine::Time::deltaTime);
    ShowBarrelDirection();
    // The limit of 0.95 is the cosine of about 18 degrees, so the sweep ends near the random
    // direction, not exactly on it.
    if (Vec2::Dot(currentDirectionV2, randomDirectionV2) > facingDotProduct) SwitchToWaiting();
}

void Turret::SwitchToWaiting() {
    waitingTimer = 0;
    turretState = TurretState::WAITING;
}

void Turret::RotateToEnemyDuringUpdate() {
    engine::GameObject* target = targetEnemy.get();
    if (!target) return;
    const Vec3 t = target->transform().localPosition();
    const Vec2 goal = (Vec2{t.x, t.y} - PlanePosition()).Normalized();
    if (goal.SqrMagnitude() == 0) return;  // standing on the turret: no direction to aim in
    currentDirectionV2 =
        TurnTowardThisDirection(currentDirectionV2, goal, enemyTurnRate, engine::Time::deltaTime);
    ShowBarrelDirection();
    // Firing does not test the range: a target that just left it still gets the loaded shot.
    if (Vec2::Dot(currentDirectionV2, goal) > facingDotProduct && shotsPerSecond > 0 &&
        rechargeTimer > 1.f / shotsPerSecond) {
        rechargeTimer = 0;
        Shoot();
    }
}

// --- firing ----------------------------------------------------------------------------------------

void Turret::Shoot() {
    // Worked out anew for each shot because the target and the artifacts may have changed since
    // the last. An override has to call this before it reads itemData->attack.
    if (itemData) itemData->attack = GetDamagePerShotAccountingForArtifactsAndOtherParameters();
}

void Turret::PlayTheRecoil() {
    if (engine::Animation* a = recoilAnimation.get()) a->Play("CannonRecoil");
}

float Turret::VolumeInFocusOrNot(float inFocus, float outOfFocus) const {
    return TrueIfItemIsInFocus() ? inFocus : outOfFocus;
}

void Turret::FireBulletFromThisPrefab(const engine::Template* bulletPrefab, float knockBack) {
    engine::GameObject* target = targetEnemy.get();
    if (!target) return;
    const Vec3 t = target->transform().localPosition();
    const Vec2 from = PlanePosition();
    const Vec2 d = Vec2{t.x, t.y} - from;
    const float length = d.Magnitude();
    const float flightTime = length / Bullet::speedInTilesPerSecond;
    if (bulletPrefab) {
        if (engine::GameObject* b = engine::Templates::Instantiate(
                bulletPrefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))) {
            b->transform().SetLocalPosition({from.x, from.y, 0});
            b->transform().SetLocalEulerAngles(
                {0, 0, -HelperMethods::TransformDirectionToDegreesClockWise(d)});
            if (auto* bullet = b->GetComponent<Bullet>()) bullet->InitiateBullet({t.x, t.y, 0}, flightTime);
        }
    }
    // The damage is started here whether or not a bullet was created, timed by the same flightTime
    // so that both arrive together. The bullet itself is given just an end point and a duration.
    DealDamageToTargetEnemyAfterDelayCoroutine(targetEnemy, flightTime, d.Normalized() * knockBack);
}

Vec2 Turret::PlanePosition() const {
    const Vec3 p = gameObject()->transform().localPosition();
    return {p.x, p.y};
}

// Compares local positions and ignores depth, so both objects must sit under parents that share
// one coordinate frame.
float Turret::PlaneDistanceTo(const engine::GameObject* other) const {
    const Vec3 o = other->transform().localPosition();
    return Vec2::Distance(PlanePosition(), {o.x, o.y});
}
