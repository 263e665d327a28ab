#pragma once
#include <vector>

#include "Data/Enums.h"
#include "engine/core/GameObject.h"

class BaseScript;

// Finds artifacts in the bases' slots and keeps the behaviours three of them need (the two turrets
// and the lightning field) in line with those slots. Every other effect is applied where the
// affected thing happens, and asks here whether the artifact is present.
class ArtifactStaticData {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // --- queries ------------------------------------------------------------------------------------
    // In one of the slots in use; a missing base logs and answers false.
    static bool TrueIfThisBaseHasThisArtifact(const BaseScript* baseScript, ArtifactType artifactType);
    static bool TrueIfBaseHasTurret(const BaseScript* baseScript);
    // The first base in the building list, of any faction, holding it; none when there is no such base.
    static BaseScript* GetBaseWithThisArtifact(ArtifactType artifactType);
    static ObjectRef GetBuildingObjectWithThisArtifact(ArtifactType artifactType);
    // Some base of the human holds it.
    static bool ThisArtifactIsCurrentlyUsed(ArtifactType artifactType);
    static bool ThisArtifactTypeIsATurret(ArtifactType artifactType);
    static bool ThisArtifactNeedsScriptToWork(ArtifactType artifactType);
    static int GetPriceToRemoveArtifact(ArtifactType artifactType);

    // --- the behaviours on a base -------------------------------------------------------------------
    // Adds what the used slots want and removes what they no longer hold. Runs at base initiation and
    // after every change of a slot.
    static void AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(BaseScript* baseScript);
    // The behaviour-carrying artifacts whose behaviour is on the base, in enumeration order.
    static std::vector<ArtifactType> GetListOfArtifactsWithInstalledScriptsInThisBase(
        const BaseScript* baseScript);
    static bool ThisArtifactHasScriptInstalledInThisBaseOrItDoesNotRequireScript(
        ArtifactType artifactType, const BaseScript* baseScript);
    static void AddScriptForThisArtifact(ArtifactType artifactType, BaseScript* baseScript);
    static void RemoveScriptForThisArtifact(ArtifactType artifactTypeWithExistingScript,
                                            BaseScript* baseScript);
    static void AddTurretScriptForThisBaseAndInitiateIt(BaseScript* base1, ArtifactType turretArtifactType);
    static void RemoveTurretFromThisBase(BaseScript* baseScript);

    static constexpr int priceToRemoveArtifact = 10;
};
