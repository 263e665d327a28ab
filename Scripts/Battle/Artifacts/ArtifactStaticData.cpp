/*
 * Answers which base holds which artifact and keeps the components on a base in step with its
 * artifact slots. The slots in baseData are the source:
 * AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray compares them with the
 * installed components, removes what is no longer wanted and then adds what is missing. Only
 * turrets and the lightning field need a component; other artifacts work through the slot queries
 * alone. A base carries at most one turret, and removing it also restores the look of the
 * building.
 */
#include "Battle/Artifacts/ArtifactStaticData.h"

#include <algorithm>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Turrets/CannonTurret.h"
#include "Battle/Items/Buildings/Turrets/LightningField.h"
#include "Battle/Items/Buildings/Turrets/RocketLauncherTurret.h"
#include "Data/BattleData.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {
// A type added here also needs its case in the installed check and in the add and remove methods.
// Without the first it would never count as installed, and every pass over the slots would try to
// add it again.
constexpr ArtifactType artifactsWithScripts[] = {
    ArtifactType::TURRET_CANNON, ArtifactType::TURRET_ROCKET_LAUNCHER, ArtifactType::LIGHTNING_FIELD};

// Asks for the common class Turret, so the caller need not know which kind the base carries.
Turret* TurretOf(const BaseScript* base) {
    return base ? base->gameObject()->GetComponent<Turret>() : nullptr;
}
}  // namespace

// --- queries ---------------------------------------------------------------------------------------

bool ArtifactStaticData::TrueIfThisBaseHasThisArtifact(const BaseScript* baseScript,
                                                       ArtifactType artifactType) {
    if (!baseScript || !baseScript->baseData) {
        Log::Write("ERROR! base script is null");
        return false;
    }
    return baseScript->baseData->HoldsThisArtifactInAUsedSlot(artifactType);
}

bool ArtifactStaticData::TrueIfBaseHasTurret(const BaseScript* baseScript) {
    return TrueIfThisBaseHasThisArtifact(baseScript, ArtifactType::TURRET_CANNON) ||
           TrueIfThisBaseHasThisArtifact(baseScript, ArtifactType::TURRET_ROCKET_LAUNCHER);
}

// Searches the buildings of all factions and returns the first holder in list order; further
// holders are not seen. Entries without a usable base are skipped, so one broken entry does not
// end the search.
BaseScript* ArtifactStaticData::GetBaseWithThisArtifact(ArtifactType artifactType) {
    for (const ObjectRef& b : BattleData::GetBuildingList()) {
        engine::GameObject* g = b.get();
        if (!g) {
            Log::Write("ERROR! base = null");
            continue;
        }
        BaseScript* base = g->GetComponent<BaseScript>();
        if (!base || !base->baseData) {
            // Once the battle is over the bases retire their scripts, so the last frame finds none.
            if (BattleData::battleIsActive) Log::Write("ERROR! baseScript = null");
            continue;
        }
        if (base->baseData->HoldsThisArtifactInAUsedSlot(artifactType)) return base;
    }
    return nullptr;
}

// Gives an empty reference when no base holds the artifact.
ArtifactStaticData::ObjectRef ArtifactStaticData::GetBuildingObjectWithThisArtifact(
    ArtifactType artifactType) {
    BaseScript* base = GetBaseWithThisArtifact(artifactType);
    return base ? ObjectRef(base->gameObject()) : ObjectRef();
}

// Unlike GetBaseWithThisArtifact, this counts only bases of the human player, so an artifact on an
// opponent's base does not make it used. Unusable entries are passed over without a log line.
bool ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType artifactType) {
    for (const ObjectRef& b : BattleData::GetBuildingList()) {
        engine::GameObject* g = b.get();
        const BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        if (base && base->baseData && base->baseData->faction == BattleData::humanPlayerFaction &&
            base->baseData->HoldsThisArtifactInAUsedSlot(artifactType))
            return true;
    }
    return false;
}

bool ArtifactStaticData::ThisArtifactTypeIsATurret(ArtifactType artifactType) {
    return artifactType == ArtifactType::TURRET_CANNON ||
           artifactType == ArtifactType::TURRET_ROCKET_LAUNCHER;
}

bool ArtifactStaticData::ThisArtifactNeedsScriptToWork(ArtifactType artifactType) {
    return std::find(std::begin(artifactsWithScripts), std::end(artifactsWithScripts), artifactType) !=
           std::end(artifactsWithScripts);
}

// The price is the same for every artifact, so the type is ignored.
int ArtifactStaticData::GetPriceToRemoveArtifact(ArtifactType) {
    return priceToRemoveArtifact;
}

// --- the behaviours on a base ----------------------------------------------------------------------

bool ArtifactStaticData::ThisArtifactHasScriptInstalledInThisBaseOrItDoesNotRequireScript(
    ArtifactType artifactType, const BaseScript* baseScript) {
    // Comes before the null check: an artifact that needs no component counts as ready even
    // without a base.
    if (!ThisArtifactNeedsScriptToWork(artifactType)) return true;
    if (!baseScript) return false;
    const engine::GameObject* g = baseScript->gameObject();
    switch (artifactType) {
        case ArtifactType::TURRET_ROCKET_LAUNCHER:
            return g->GetComponent<RocketLauncherTurret>() != nullptr;
        case ArtifactType::TURRET_CANNON:
            return g->GetComponent<CannonTurret>() != nullptr;
        case ArtifactType::LIGHTNING_FIELD:
            return g->GetComponent<LightningField>() != nullptr;
        // Reached only by a type listed in artifactsWithScripts that has no case here.
        default:
            return false;
    }
}

std::vector<ArtifactType> ArtifactStaticData::GetListOfArtifactsWithInstalledScriptsInThisBase(
    const BaseScript* baseScript) {
    std::vector<ArtifactType> installed;
    // The loop runs over types that need a component, so a true answer here does mean that one is
    // installed.
    for (ArtifactType a : artifactsWithScripts)
        if (ThisArtifactHasScriptInstalledInThisBaseOrItDoesNotRequireScript(a, baseScript))
            installed.push_back(a);
    return installed;
}

// Compares two lists, so a component that is both installed and wanted is left untouched and keeps
// its state. Calling this again with unchanged slots does not rebuild it.
void ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(
    BaseScript* baseScript) {
    if (!baseScript || !baseScript->baseData) {
        Log::Write("ERROR! base script is null");
        return;
    }
    const std::vector<ArtifactType> installed = GetListOfArtifactsWithInstalledScriptsInThisBase(baseScript);
    std::vector<ArtifactType> wanted;
    const BaseData& d = *baseScript->baseData;
    // Only slots within the base's button count are used. With two buttons and three stored
    // artifacts the third is ignored, and its component is removed if it was installed.
    const int used =
        std::min<int>(d.maxNumberOfButtons, static_cast<int>(d.arrayOfChosenArtifactTypes.size()));
    for (int i = 0; i < used; ++i) {
        const ArtifactType a = d.arrayOfChosenArtifactTypes[static_cast<std::size_t>(i)];
        if (ThisArtifactNeedsScriptToWork(a)) wanted.push_back(a);
    }
    auto holds = [](const std::vector<ArtifactType>& list, ArtifactType a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    };
    // Removal goes first because a base takes one turret: when a cannon gives way to a rocket
    // launcher, adding first would meet the cannon and be refused.
    for (ArtifactType a : installed)
        if (!holds(wanted, a)) RemoveScriptForThisArtifact(a, baseScript);
    for (ArtifactType a : wanted)
        if (!holds(installed, a)) AddScriptForThisArtifact(a, baseScript);
}

void ArtifactStaticData::AddScriptForThisArtifact(ArtifactType artifactType, BaseScript* baseScript) {
    if (!baseScript) return;
    if (ThisArtifactTypeIsATurret(artifactType)) {
        AddTurretScriptForThisBaseAndInitiateIt(baseScript, artifactType);
    } else if (artifactType == ArtifactType::LIGHTNING_FIELD) {
        // Once per base, however often the slots are applied.
        if (baseScript->gameObject()->GetComponent<LightningField>()) return;
        baseScript->gameObject()->AddComponent<LightningField>()->Initiate1(baseScript);
    }
}

void ArtifactStaticData::RemoveScriptForThisArtifact(ArtifactType artifactTypeWithExistingScript,
                                                     BaseScript* baseScript) {
    if (!baseScript) return;
    // Either turret type leads to the same call, which removes whichever turret the base carries.
    if (ThisArtifactTypeIsATurret(artifactTypeWithExistingScript)) {
        RemoveTurretFromThisBase(baseScript);
    } else if (artifactTypeWithExistingScript == ArtifactType::LIGHTNING_FIELD) {
        if (auto* field = baseScript->gameObject()->GetComponent<LightningField>()) {
            // The effect is taken down while the field component still exists to do it.
            field->DestroyLightningEffectAroundBase();
            engine::Destroy(field);
        }
    }
}

void ArtifactStaticData::AddTurretScriptForThisBaseAndInitiateIt(BaseScript* base1,
                                                                 ArtifactType turretArtifactType) {
    if (!base1 || !base1->baseData) return;
    // A base has one top to turn: a second turret would fight the first for it.
    if (TurretOf(base1)) {
        Log::Write("ERROR! the base already carries a turret; " + ToString(turretArtifactType) +
                   " not added");
        return;
    }
    // Written only after the check above, so a refused turret leaves the type of the one already
    // carried.
    base1->baseData->turretType = turretArtifactType;
    Turret* turret = nullptr;
    // Whatever is not a rocket launcher becomes a cannon here; AddScriptForThisArtifact passes on
    // only the two turret types.
    if (turretArtifactType == ArtifactType::TURRET_ROCKET_LAUNCHER)
        turret = base1->gameObject()->AddComponent<RocketLauncherTurret>();
    else
        turret = base1->gameObject()->AddComponent<CannonTurret>();
    // The new component gets its base only through this call, so it must directly follow the
    // creation.
    turret->InitiateTurretForThisBase(base1->gameObject());
}

// Clears the stored type even when no component is found, so baseData does not go on naming a
// turret that is not there. The steps that restore the look run only if there was a turret to
// remove.
void ArtifactStaticData::RemoveTurretFromThisBase(BaseScript* baseScript) {
    if (!baseScript || !baseScript->baseData) return;
    baseScript->baseData->turretType = ArtifactType::NULL_;
    Turret* turret = TurretOf(baseScript);
    if (!turret) return;
    engine::Destroy(turret);
    baseScript->ShowBuildingSprite();
    // Brings back the number of the base and its shadow; a label that is missing is skipped.
    for (engine::TextLabel* label : {baseScript->baseNumber.get(), baseScript->baseNumberShadow.get()})
        if (label) label->gameObject()->SetActive(true);
    // Turns the top back to its neutral angle, or the plain building would stay at the angle where
    // the turret last pointed.
    if (engine::SpriteRenderer* top = baseScript->topSpriteRenderer.get())
        top->gameObject()->transform().SetLocalEulerAngles({0, 0, 0});
    // The holder has a rotation of its own, separate from the top sprite's, and so is reset as
    // well.
    if (engine::GameObject* holder = baseScript->turretRotationtransform.get())
        holder->transform().SetLocalEulerAngles({0, 0, 0});
}
