#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Battle/Powers/PowersHolderData.h"
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

// The player's two power buttons (on NamesHolder::powersPanel): gems bring power choices, each slot
// charges on the battle clock, a tap on a charged one arms it and the next tap on the field applies it.
class PowersHolder : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int numberOfSlots = 2;
    // The charge bar's x scale when full.
    static constexpr float chargeBarFullScale = 2.14f;
    static constexpr const char* pulseClip = "PlayButtonPulsing1";

    std::vector<ObjectRef> powerGroupArray = std::vector<ObjectRef>(numberOfSlots);
    std::vector<engine::Ref<engine::Animation>> powerPopAnimationArray =
        std::vector<engine::Ref<engine::Animation>>(numberOfSlots);
    std::vector<ObjectRef> powerWhiteFillingBackground = std::vector<ObjectRef>(numberOfSlots);
    std::vector<engine::Ref<engine::SpriteRenderer>> powerSprite =
        std::vector<engine::Ref<engine::SpriteRenderer>>(numberOfSlots);
    bool initiated = false;
    std::shared_ptr<PowersHolderData> powersHolderData;
    int thisPowerIDWasClickedLast = 0;

    // The holder on the scene's powers panel, or null when the layout has none.
    static PowersHolder* OnPowersPanel();

    void InitiateOnLevelStart();
    // A resumed battle: the saved slots, the display rebuilt from the power levels.
    void LoadSavedPowers(std::shared_ptr<PowersHolderData> savedData);
    void UpdatePowerArraysBasedOnCurrentPowerLevels();
    void UpdatePowerCharge();
    void ShowThisPowerCharging(int slot);
    void AddOrLevelUpThisPowerType(PowerType powerType);

    // --- gems -----------------------------------------------------------------------------------------
    // The battle state calls this whenever the player's gem stock is set.
    void UpdatePowerAmountAndShowPowerText(int currentGemValue);
    static int GetHowMuchPowerUpdatesShouldHaveHappened(int gems);
    static int HowMuchGemsNeededForNextUpdate(int update);
    static int HowMuchGemsAlreadyCompletedForNextUpdate(int update, int gems);
    // "gems: 9/10", or the max-level text once every threshold is passed.
    static std::string GemProgressText(int gems);
    void ShowPowerSelectPanelIfEnoughGemsWereCollected();

    // --- arming and using -----------------------------------------------------------------------------
    void ClickOnPower0() { ClickOnPower(0); }
    void ClickOnPower1() { ClickOnPower(1); }
    void ClickOnPower(int powerID);
    void SelectPower(int powerID);
    void ShowCancelPowerButton(engine::Vec3 globalPowerPos);
    // Virtual for the tests that watch the input states.
    virtual void DeselectPower(int powerID);
    void DoThisAfterPowerWasUsed(int powerButton);
    // A tap on the field while a power waits: the point in local field coordinates, the item (a
    // building preferred) or null.
    virtual void ClickHereWhenPowerIsSelected(engine::Vec3 tapLocalPos, engine::GameObject* item);

    bool SlotIsCharged(int slot) const;
    bool SlotIsFilled(int slot) const;

    void Update() override;

protected:
    void OnEnable() override;

private:
    void PlayPulse(int slot);
    void StopPulseAndResetScale(int slot);
};
