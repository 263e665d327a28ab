#pragma once
#include <vector>

#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BaseScript;
class Building;
class Unit;

// Plays the human's side, for runs with --autoplay: the balance table, the soak and anyone who wants
// to watch a whole battle. It sees what the player sees (bases and units out of the clouds, the
// accounts) and acts only through what the player's taps reach: slot choices, production slots,
// upgrades and mutations, the send-units signs, manual orders, pickables and containers. The game
// never creates it by itself.
class AutoPlayer : public engine::Behaviour {
public:
    // Battle-clock times of the next look at the field and of the slower decisions.
    float timeToThink = 0;
    float timeToConsiderAnAttack = 0;
    float timeToSendAScout = 0;
    float timeToSendHelp = 0;

    void Update() override;
    // One look at the field: everything the player might tap in one second.
    void Think();

    // --- the player's operations, each as its button does it --------------------------------------
    // The selection panel's OK: a unit kind or an artifact into an empty slot in use.
    static bool CanInstallUnit(const BaseScript* base, UnitType unitType);
    static bool CanInstallArtifact(const BaseScript* base, ArtifactType artifactType);
    static bool PutUnitIntoSlot(BaseScript* base, int slot, UnitType unitType);
    static bool PutArtifactIntoSlot(BaseScript* base, int slot, ArtifactType artifactType);
    // The buy buttons of the two upgrade panels, paid in the faction's second resource.
    static bool BuyBaseUpgrade(BaseScript* base, BaseUpgradeType upgradeType);
    static bool BuyUnitPurposeUpgrade(UnitPurpose unitPurpose);
    // The mutation panel's select button; false when the mutation is locked.
    static bool ChooseMutation(UnitType unitType, int mutation);
    // A tap on a send-units sign from one of the human's bases to a building the human can see.
    static bool SendFightersFromThisBaseToThisBuilding(BaseScript* from, Building* to);
    // Taps on every pickable and container out of the clouds.
    static int TapVisiblePickables();
    static int OpenVisibleContainers();

    static std::vector<BaseScript*> HumanBases();
    // The power choice, the base-upgrade hint or a hint whose OK shows: answered; false when none is up.
    static bool AnswerWhatStopsTheGame();

private:
    bool mutationsChosen = false;

    void ChooseMutations();
    void FillEmptySlots();
    void ArmBasesWithArtifacts();
    void QueueProduction();
    void BuyUpgrades();
    void HelpABaseUnderAttack();
    void ConsiderAnAttack();
    void SendAScout();
    bool TurretDefence() const;
};
