#pragma once
#include <string>

#include "Battle/Items/Buildings/Turrets/TurretState.h"
#include "Battle/Items/Item.h"
#include "Data/Enums.h"
#include "engine/render/Animation.h"

class BaseScript;

// The gun a turret artifact makes of a base's top. It shares the base's record (its health is the
// base's), sweeps while idle, locks on enemies the base's unit finder reports, turns toward them and
// fires once loaded. The kinds say how far, how hard, how often and with what.
class Turret : public Item {
public:
    engine::Ref<BaseScript> parentBaseScript;
    ArtifactType turretArtifactType = ArtifactType::NULL_;
    engine::Ref<engine::Animation> recoilAnimation;
    ObjectRef cannonRotationHolderTransform;
    ObjectRef rangeCircleObject;
    ObjectRef targetEnemy;
    engine::Vec2 randomDirectionV2{0, 1};
    engine::Vec2 currentDirectionV2{0, 1};
    float range = 0;
    float shotsPerSecond = 0;
    float rechargeTimer = 0;
    float enemyPingTimer = 0;
    float waitingTimer = 0;
    TurretState turretState = TurretState::ROTATING_TO_RANDOM_DIRECTION;
    bool isInitiated2 = false;
    float timeToUpdateTurretParameters = 0;

    static constexpr float secondsBetweenPings = 0.6f;
    static constexpr float secondsOfWaiting = 1.3f;
    static constexpr float sweepTurnRate = 1.f;
    static constexpr float enemyTurnRate = 2.f;
    static constexpr float facingDotProduct = 0.95f;

    // --- Item overrides -----------------------------------------------------------------------------
    // The base's record when the turret joins a base: the turret is no new item on the field.
    void CreateItemDataAndSetItToDefaultValues() override;
    void Update() override;
    // The base stays where it stands and keeps its own scale: the turret only borrows its record.
    void AssignParentObjectAtStart() override {}
    void SetCorrectPositionAndRotationAndScaleAccordingToDataVectors() override {}

    // --- virtual operations added by turrets, in slot order -----------------------------------------
    virtual void InitiateTurretForThisBase(engine::GameObject* baseObject);
    virtual void ShowTurretSprite();
    virtual void HideBaseNumberAfterTurretCreation();
    virtual float GetTurretRange() { return 10; }
    virtual int GetDamagePerShotWithoutArtifacts() { return 1; }
    virtual float GetShotsPerSecond() { return 0.2f; }
    virtual void CreateProgressBar();
    virtual void RotateToRandomDirectionDuringUpdate();
    virtual void RotateToEnemyDuringUpdate();
    virtual void Shoot();

    // --- other operations ---------------------------------------------------------------------------
    void UpdateTurretParameters();
    int GetDamagePerShotAccountingForArtifactsAndOtherParameters();
    void ShowRangeCircle();
    void SwitchToWaiting();

    // Turns the unit vector `current` toward `goal` by one frame at `rate` (about radians per second).
    static engine::Vec2 TurnTowardThisDirection(engine::Vec2 current, engine::Vec2 goal, float rate,
                                                float dt);

protected:
    // Lets the base's own step do the record's timers; a second step would age the shared record twice.
    void StepAsTurret();
    engine::Vec2 PlanePosition() const;
    float PlaneDistanceTo(const engine::GameObject* other) const;
    // The unit the turret aims at, when it is alive.
    class Unit* LivingTargetUnit() const;
    // A cannon-like shot: the bullet flies the sight line at 90 tiles a second, the damage lands
    // when it arrives, pushing the target along the shot.
    void FireBulletFromThisPrefab(const engine::Template* bulletPrefab, float knockBack);
    void PlayTheRecoil();
    float VolumeInFocusOrNot(float inFocus, float outOfFocus) const;

    // The reload bar and the range circle go with the turret.
    void OnDestroy() override;

private:
    ObjectRef reloadProgressBar;
    void PingForEnemies();
    void CheckIfTargetIsStillValid();
    void FollowTheTarget();
    void ShowBarrelDirection();
    void SwitchToWaitingAndPing();
};
