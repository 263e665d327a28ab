/*
 * Turns the editor's base grid and spawn grid into sprites under one holder object. Redraw clears
 * the holder, then walks both grids and places a marker on each cell that holds a base or spawn
 * value. Nothing is remembered between calls, so an edit shows up once Redraw runs again with the
 * current grids.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapMarkers.h"

#include <string>

#include "Data/PrefabsAndTextures.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kCellsPerSide = 112;
constexpr float kPictureSide = 14;

// Maps 0..112 onto -7..7, so one cell is 0.125 units: cell 0 gives -7, cell 56 gives 0 and cell
// 111 gives 6.875.
float PictureCoordinate(float cell) {
    return cell / kCellsPerSide * kPictureSide - kPictureSide / 2;
}

void Marker(engine::GameObject* holder, const std::string& sprite, float scale, engine::Vec3 at) {
    engine::GameObject* g = engine::GameObject::Create("Marker", holder);
    g->transform().SetLocalPosition(at);
    g->transform().SetLocalScale({scale, scale, 1});
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        r->sprite = catalogue->GetThisSprite(sprite);
}
}  // namespace

engine::Vec3 SandboxMapMarkers::MarkerPosition(int column, int row) {
    return {PictureCoordinate(static_cast<float>(column)), PictureCoordinate(static_cast<float>(row)), 0};
}

void SandboxMapMarkers::Redraw(engine::GameObject* holder, const engine::Grid2D<int>& buildingFactionArray,
                               const engine::Grid2D<int>& bugSpawnArray) {
    if (!holder) return;
    engine::Transform& t = holder->transform();
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // list at once.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
    using V = SandboxGridValues;
    for (int c = 0; c < buildingFactionArray.Columns(); ++c)
        for (int r = 0; r < buildingFactionArray.Rows(); ++r) {
            const int v = buildingFactionArray(c, r);
            if (v == V::antBase) Marker(holder, "Textures/UI/AntsIcon", 1.3f, MarkerPosition(c, r));
            if (v == V::robotBase) Marker(holder, "Textures/UI/RobotsIcon", 1.3f, MarkerPosition(c, r));
            if (v == V::neutralBase)
                Marker(holder, "Textures/Buildings/Base/Base_BUG_TOP", 0.65f, MarkerPosition(c, r));
        }
    // Any value below noSpawn counts as a spawn point, not only the value spawn.
    for (int c = 0; c < bugSpawnArray.Columns(); ++c)
        for (int r = 0; r < bugSpawnArray.Rows(); ++r)
            if (bugSpawnArray(c, r) < V::noSpawn)
                Marker(holder, "Textures/UI/BugIcon2", 1.3f, MarkerPosition(c, r));
}
