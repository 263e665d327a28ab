#pragma once
#include <string>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Turrets/Turret.h"
#include "BattleTemplates.h"
#include "EffectTemplates.h"
#include "Scripts/Battle/Items/Units/UnitKindsFixture.h"
#include "TurretTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/io/Image.h"

// A battle with the real base template (top sprite, rotating part, recoil), the turret templates and
// the effects; the human plays ANT. Bases are armed as the selection panel's OK button arms them.
class TurretsFixture : public UnitKindsFixture {
protected:
    void SetUp() override {
        UnitKindsFixture::SetUp();
        scene::RegisterBattleTemplates();
        scene::RegisterTurretTemplates();
        scene::RegisterEffectTemplates();
        // Base tops and turret tops that can be told apart.
        for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
            engine::Assets::RegisterTexture(PrefabsAndTextures::Paths::BaseSprite(f, "TOP"),
                                            engine::Image(2, 2));
        for (ArtifactType a : {ArtifactType::TURRET_CANNON, ArtifactType::TURRET_ROCKET_LAUNCHER})
            for (Faction f : {Faction::ANT, Faction::ROBOT})
                engine::Assets::RegisterTexture(PrefabsAndTextures::Paths::TurretSprite(a, f),
                                                engine::Image(3, 3));
    }

    // An empty field again, for the next case of a table.
    void FreshBattle() {
        engine::World::Clear();
        NamesHolder::ResetForTests();
        PrefabsAndTextures::ResetForTests();
        ObjectPools::ResetForTests();
        BattleData::InitiateAndNullifyData();
        BattleData::battleIsActive = true;
        BattleData::numberOfColumns = BattleData::numberOfRows = 112;
        BattleData::humanPlayerFaction = Faction::ANT;
        BattleData::enemyAIFaction = Faction::ROBOT;
        Holder(&NamesHolder::battleScreenMiscHolder, "Misc");
        Holder(&NamesHolder::battleScreenPickableResourcesHolder, "Pickables");
        NewField();
    }

    // The slot takes the artifact (and loses its unit kind), then the base's artifacts are applied.
    static void PlaceInSlot(BaseScript* base, int slot, ArtifactType artifact) {
        base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = UnitType::NULL_;
        base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = artifact;
        ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    }
    // As the remove button does.
    static void EmptySlot(BaseScript* base, int slot) {
        base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = UnitType::NULL_;
        base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = ArtifactType::NULL_;
        ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    }
    static void PlaceUnitKindInSlot(BaseScript* base, int slot, UnitType unitType) {
        base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = unitType;
        base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = ArtifactType::NULL_;
        ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    }
    // A human base at the field's centre, (0, 0), with three slots.
    BaseScript* HumanBase(int column = 56, int row = 56) {
        BaseScript* b = MakeBase(Faction::ANT, column, row);
        b->baseData->maxNumberOfButtons = 3;
        return b;
    }
    static Turret* TurretOn(const BaseScript* base) { return base->gameObject()->GetComponent<Turret>(); }
    // An enemy that stands still and is seen by the player.
    template <class T = StandingUnit>
    T* Enemy(Faction faction, UnitType type, engine::Vec3 pos) {
        T* u = Spawn<T>(faction, type, pos);
        u->itemData->isCurrentlyVisibleByPlayer = true;
        return u;
    }
};
