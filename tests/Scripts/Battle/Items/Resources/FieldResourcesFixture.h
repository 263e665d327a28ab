/*
 * Sets up a battle on a 112 by 112 map of plain ground with a FieldResources manager that has no
 * resources loaded yet. A test first writes resource codes into BattleData::tempResourcesArray,
 * then calls StartField, and then reads the outcome through Data, LandFunction, Plant and
 * PlantFrame. The map layers and the manager pointers are static members of BattleData, so they
 * are shared with the code under test and are set anew by each SetUp.
 */
#pragma once
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "FieldResourceTemplates.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/assets/Assets.h"
#include "engine/io/Image.h"

// A battle with land layers, a land mesh, the energy-source and pickable holders, the field-resource
// templates and 1-pixel-wide fake sheets (a sprite's x in its sheet is its frame number).
class FieldResourcesFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::Assets::RegisterTexture(PrefabsAndTextures::Paths::plantSpriteSheet, engine::Image(64, 1),
                                        100, 1, 1);
        engine::Assets::RegisterTexture(PrefabsAndTextures::Paths::pickableResourceSheet,
                                        engine::Image(21, 1), 100, 1, 1);
        scene::RegisterFieldResourceTemplates();
        RegisterEmptyTemplate(PrefabsAndTextures::Paths::resourceRewardTextPrefab, "RewardText");
        using Grid = engine::Grid2D<int>;
        BattleData::biomeTypeArray = Grid(112, 112, 1);
        BattleData::landFunctionArray = Grid(112, 112, 2);  // ground variant: resources must overwrite it
        BattleData::landVisualStyle = Grid(112, 112, 0);
        BattleData::landLightOrDarkArrayInAChessPattern = Grid(112, 112, 0);
        BattleData::landLightOrDarkVariationArray = Grid(112, 112, 0);
        BattleData::finalLandTextureCoordinateArray = engine::Grid2D<engine::Vec2>(112, 112);
        // A cell left at 99 holds no resource: after loading it has type NULL_, value 0 and its
        // old land function 2.
        BattleData::tempResourcesArray = Grid(112, 112, 99);
        land = engine::GameObject::Create("Land")->AddComponent<LandMeshAndUV>();
        // The mesh is built while the whole map is still variant 2, so a resource tile found in it
        // later was put there by the field's own redraw.
        land->GenerateAndShowLandMesh();
        BattleData::landMeshAndUVScript = land;
        plants = Holder(&NamesHolder::battleScreenItemsEnergySourcesHolder, "EnergySources");
        pickables = Holder(&NamesHolder::battleScreenPickableResourcesHolder, "Pickables");
        Holder(&NamesHolder::battleScreenItemsHolder, "Items");
        field = engine::GameObject::Create("FieldResources")->AddComponent<FieldResources>();
        BattleData::fieldResources = field;
    }
    void TearDown() override {
        for (const char* k : {"ENERGY", "ORE", "WATER", "GEM", "UNIT_PROMOTION", "UNIT_SPEED", "UNIT_DOUBLE"})
            engine::Templates::Unregister(std::string("Prefabs/PickableResources/") + k);
        engine::Templates::Unregister(PrefabsAndTextures::Paths::plantPrefab);
        // Drops the fake sheets, so that a later test asking for the same paths doesn't get them
        // from the cache.
        engine::Assets::ClearCache();
        BattleFixture::TearDown();
    }

    // The field made from the resources layer as level creation does it.
    void StartField() {
        // Loading turns the codes into the record, and the second call works from that filled
        // record, so the order matters. Codes written after this point are not picked up.
        field->LoadFieldResourcesFromTempDataArray();
        field->InitiateWhenFieldResourceDataIsFilled();
    }
    FieldResourcesData& Data() { return *field->fieldResourcesData; }
    static int LandFunction(int c, int r) { return BattleData::landFunctionArray(c, r); }
    // Gives null for a cell without a plant, be it ore, water, plain ground or a destroyed plant.
    engine::GameObject* Plant(int c, int r) { return field->dictionaryOfPlantObjects[{c, r}].get(); }
    // The frame a plant shows (its x in the fake sheet).
    int PlantFrame(int c, int r) {
        auto* s = field->dictionaryOfPlantSprites[{c, r}].get();
        // Minus one means that no sprite is shown, which can't be mistaken for a frame because
        // those start at 0.
        return s && s->sprite ? static_cast<int>(s->sprite->rect.x) : -1;
    }

    // A pickable of that kind from its template, filled as every creator does.
    ManuallyPickableResource* MakePickable(ResourceType type, int value, engine::Vec3 pos, bool fly = false) {
        // If the template or its component is missing, nothing is filled in and the caller gets
        // null.
        auto* g = engine::Templates::Instantiate(PrefabsAndTextures::Paths::PickableResourcePrefab(type));
        auto* p = g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
        if (p) p->CreatePickableResourceWithThisValue(type, value, pos, fly);
        return p;
    }
    static BattleData::ObjectList& ListOf(ResourceType t) {
        // The numeric value of the kind is the index of its list, so the enum's order and the
        // array must agree.
        return BattleData::arrayOfListsOfManuallyPickableResources[static_cast<std::size_t>(t)];
    }

    // Raw pointers filled by SetUp and not used by TearDown, so a test may destroy the field
    // object as long as it doesn't go through the pointer again.
    LandMeshAndUV* land = nullptr;
    FieldResources* field = nullptr;
    engine::GameObject* plants = nullptr;
    engine::GameObject* pickables = nullptr;
};
