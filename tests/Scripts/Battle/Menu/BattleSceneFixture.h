/*
 * Puts up the battle scene anew for each test and gives derived fixtures the player's base, with
 * helpers for units, water and scene objects. SetUp goes from the world over templates and scene
 * to the saved values and creates the level last, because the level is built on all of these. The
 * helpers accept references whose object is gone and answer with a null pointer, false, 0 or a
 * marker text.
 */
#pragma once
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleLayout.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/SaveLoad/GameDataValues.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"

// Level 0 on the real battle screen, the human playing ANT, in English: the panels, templates and
// field as the game lays them out.
class BattleSceneFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        scene::RegisterTemplates();
        scene::BuildBattleScene();
        GameDataValues* values = GameData::LoadedValues();
        // Set before the level is created, so that the level already starts with these values.
        values->tutorialWasNotShownBefore = false;
        values->languageID = 1;
        BattleLevelCreator::Instance()->CreateLevel(0, Faction::ANT, Difficulty::MEDIUM);
        Frames(2);
        base = PlayerBase();
        // A fatal failure in SetUp keeps gtest from running the test body, so the cases can use
        // base without checking it.
        ASSERT_TRUE(base);
    }

    // References to destroyed buildings are skipped; the first live one decides.
    static BaseScript* PlayerBase() {
        for (const auto& b :
             BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Faction::ANT))
            if (engine::GameObject* g = b.get()) return g->GetComponent<BaseScript>();
        return nullptr;
    }
    engine::Vec3 BasePosition() const { return base->transform().localPosition(); }

    // A unit standing where it is put.
    static Unit* MakeUnit(Faction f, UnitType t, engine::Vec3 at) {
        engine::GameObject* g = UnitCreator::CreateUnitAtExactPosition(f, t, at);
        return g ? g->GetComponent<Unit>() : nullptr;
    }
    static void SetWater(int amount) {
        BattleData::SetResourceToThisValue(amount, ResourceType::WATER, Faction::ANT);
    }
    static int Water() { return BattleData::GetResourceValue(ResourceType::WATER, Faction::ANT); }
    static std::string TextOf(const engine::Ref<engine::TextLabel>& t) {
        // The marker lets a comparison with a missing label fail with readable text instead of a
        // null access.
        return t.get() ? t->text : "<none>";
    }
    // Also false when the object itself is active but one of its parents is not.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeInHierarchy(); }
    static int LiveChildren(const engine::Ref<engine::GameObject>& holder) {
        int n = 0;
        // Destroyed children can still hang on their parent for a while, so childCount alone would
        // be too high.
        if (engine::GameObject* h = holder.get())
            for (int i = 0; i < h->transform().childCount(); ++i)
                n += !h->transform().GetChild(i)->gameObject()->IsDestroyed();
        return n;
    }

    // Not owned: the object belongs to the scene.
    BaseScript* base = nullptr;
};
