#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BaseScript;
class Unit;

// The lightning-field artifact on a base: once a second it zaps every visible unit near the base that
// is not the human's, trimming it to 80 % of its maximum health (70 % with the wrench). It never
// kills. A yellow glow lies under the base while the field is on.
class LightningField : public engine::Behaviour {
public:
    float timeToCheckForNewTargets = 0;
    engine::Ref<BaseScript> parentBase;
    static constexpr float lightningRange = 10.f;
    engine::Ref<engine::GameObject> lightEffectAroundBase;
    std::shared_ptr<const engine::Sprite> whiteCircleSprite;

    static constexpr float rangeWhileTheBaseCarriesTheField = 15.f;
    static constexpr engine::Color glowColor{0.95686275f, 0.9764706f, 0.4509804f, 0.5f};

    void Initiate1(BaseScript* base);
    void DestroyLightningEffectAroundBase();
    void Update() override;
    void CheckForNewTargets();
    void TryToDealLightningDamageToThisUnit(Unit* unit);

    // How far the strikes reach from this base; the range circle shows the same.
    static float GetReachOfThisBase(const BaseScript* base);
};
