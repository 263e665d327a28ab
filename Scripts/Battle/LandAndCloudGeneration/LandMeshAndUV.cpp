/*
 * Builds the ground mesh with its tap area and picks an atlas tile for each cell. Texture
 * coordinates pass through two stages: the land arrays in BattleData give one lower left corner
 * per cell in finalLandTextureCoordinateArray, and that corner is spread over the cell's four
 * vertices in UVArray. ShowNewUVs then hands UVArray to the mesh. BuildMesh has to come before
 * both stages, because it sizes the two arrays they write to. A single cell can be changed through
 * the per-cell methods followed by one ShowNewUVs.
 */
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"

#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// Lets a land array that is still empty or too small read as the fallback instead of being indexed
// out of range.
int At(const engine::Grid2D<int>& g, int c, int r, int fallback) {
    return g.InRange(c, r) ? g(c, r) : fallback;
}
}  // namespace

int LandMeshAndUV::Columns() const {
    return FieldGeometry::numberOfColumns;
}
int LandMeshAndUV::Rows() const {
    return FieldGeometry::numberOfRows;
}

// The mesh starts with all texture coordinates at zero, so the land shows its proper tiles only
// after the coordinates have been calculated and uploaded.
void LandMeshAndUV::GenerateAndShowLandMesh() {
    BuildMesh();
    PlaceObjectAtCenter();
    SetBoxColliderSize();
}

void LandMeshAndUV::BuildMesh() {
    const int columns = Columns(), rows = Rows();
    const float tile = BattleData::sizeOfOneTileInGameUnits;
    const std::size_t cells = static_cast<std::size_t>(columns) * rows;
    vertices.clear();
    triangles.clear();
    vertices.reserve(cells * 4);
    triangles.reserve(cells * 6);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            // Columns are outside and rows inside, which places a cell's first vertex at 4 * (rows
            // * column + row). ChangeUVArrayAtThisPoint relies on this order.
            auto first = static_cast<std::int32_t>(vertices.size());
            float x = static_cast<float>(c), y = static_cast<float>(r);
            vertices.push_back(engine::Vec3(x, y, 0) * tile);
            vertices.push_back(engine::Vec3(x + 1, y, 0) * tile);
            vertices.push_back(engine::Vec3(x + 1, y + 1, 0) * tile);
            vertices.push_back(engine::Vec3(x, y + 1, 0) * tile);
            for (int k : {0, 3, 2, 0, 2, 1}) triangles.push_back(first + k);
        }
    UVArray.assign(vertices.size(), engine::Vec2{});
    // Replaced only when the size differs, so coordinates that were calculated earlier survive a
    // rebuild of the mesh.
    if (BattleData::finalLandTextureCoordinateArray.Columns() != columns ||
        BattleData::finalLandTextureCoordinateArray.Rows() != rows)
        BattleData::finalLandTextureCoordinateArray = engine::Grid2D<engine::Vec2>(columns, rows);
    landMesh = std::make_shared<engine::Mesh>();
    landMesh->vertices = vertices;
    landMesh->triangles = triangles;
    landMesh->uv = UVArray;
    engine::MeshRenderer* renderer = landMeshFilter.get();
    if (!renderer && gameObject()) {
        renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
        landMeshFilter = renderer;
        // Texture coordinates sit on tile borders; half a texel in keeps filtering inside the tile.
        renderer->quadUvInsetTexels = 0.5f;
    }
    if (renderer) {
        renderer->mesh = landMesh;
        // A texture set beforehand is kept. If loading fails the error is logged and the mesh
        // stays on the renderer.
        if (!renderer->texture) renderer->texture = engine::Assets::LoadTexture(landAtlasPath);
        if (!renderer->texture) engine::Log::Error(std::string("land atlas missing: ") + landAtlasPath);
    }
}

void LandMeshAndUV::PlaceObjectAtCenter() {
    if (!gameObject()) return;
    const float tile = BattleData::sizeOfOneTileInGameUnits;
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({-Columns() * tile / 2.f, -Rows() * tile / 2.f, p.z});
}

void LandMeshAndUV::SetBoxColliderSize() {
    // A margin around the field so that a drag starting just outside it still moves the map.
    const float tile = BattleData::sizeOfOneTileInGameUnits;
    float w = Columns() * tile, h = Rows() * tile;
    engine::BoxCollider2D* box = landBoxCollider2D.get();
    if (!box && gameObject()) {
        box = gameObject()->GetComponent<engine::BoxCollider2D>();
        if (!box) box = gameObject()->AddComponent<engine::BoxCollider2D>();
        landBoxCollider2D = box;
    }
    if (!box) return;
    // The factor 1.3 adds 15% of the field's size on each side: a width of 112 becomes 145.6,
    // which is 16.8 more at either end. The offset is half the field because the object's origin
    // is the field's corner, not its middle.
    box->size = {w * 1.3f, h * 1.3f};
    box->offset = {w / 2.f, h / 2.f};
}

// Changes only the coordinate grid; nothing is seen until the UVs are rewritten and uploaded.
void LandMeshAndUV::CalculateFinalCoordinateArrayBasedOnLocalArrays() {
    for (int c = 0; c < Columns(); ++c)
        for (int r = 0; r < Rows(); ++r) CalculateFinalCoordinateArrayForThisCell(c, r);
}

// All cells are written first and uploaded together, so a full refresh costs one upload.
void LandMeshAndUV::ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem() {
    for (int c = 0; c < Columns(); ++c)
        for (int r = 0; r < Rows(); ++r) ChangeUVArrayAtThisPoint(c, r);
    ShowNewUVs();
}

void LandMeshAndUV::CalculateFinalCoordinateArrayForThisCell(int column, int row) {
    auto& coords = BattleData::finalLandTextureCoordinateArray;
    if (!coords.InRange(column, row)) {
        engine::Log::Error("land coordinate outside the field: " + std::to_string(column) + ", " +
                           std::to_string(row));
        return;
    }
    int function = At(BattleData::landFunctionArray, column, row, 0);
    int style = At(BattleData::landVisualStyle, column, row, 0);
    int landClass = At(BattleData::biomeTypeArray, column, row, 99);
    int chess = At(BattleData::landLightOrDarkArrayInAChessPattern, column, row, 0);
    int variation = At(BattleData::landLightOrDarkVariationArray, column, row, 0);
    // The 28 atlas columns are two halves of 14, one for each style: function 3 in style 1 gives
    // 17/28.
    float u = static_cast<float>(function + 14 * style) / atlasColumns;
    // Each land class takes 6 of the 24 atlas rows; chess moves up by one row and variation by
    // two. Class 2, chess 1 and variation 2 give row 12 + 1 + 4 = 17, so v is 17/24.
    float v = landClass * 0.25f + chess / 24.f + variation / 12.f;
    coords(column, row) = {u, v};
}

void LandMeshAndUV::ChangeUVArrayAtThisPoint(int column, int row) {
    const auto& coords = BattleData::finalLandTextureCoordinateArray;
    std::size_t first = 4 * (static_cast<std::size_t>(Rows()) * column + row);
    // UVArray is empty until BuildMesh has run, and the second test catches that. A negative
    // column or row makes "first" meaningless, but the range test refuses it before "first" is
    // used.
    if (!coords.InRange(column, row) || first + 3 >= UVArray.size()) {
        engine::Log::Error("land texture coordinates outside the mesh: " + std::to_string(column) + ", " +
                           std::to_string(row));
        return;
    }
    engine::Vec2 uv = coords(column, row);
    const float du = 1.f / atlasColumns, dv = 1.f / atlasRows;
    // Same corner order as the vertices: lower left, lower right, upper right, upper left. With
    // 112 rows, cell (2, 5) writes entries 916 to 919.
    UVArray[first] = uv;
    UVArray[first + 1] = {uv.x + du, uv.y};
    UVArray[first + 2] = {uv.x + du, uv.y + dv};
    UVArray[first + 3] = {uv.x, uv.y + dv};
}

void LandMeshAndUV::ShowNewUVs() {
    // Edits to UVArray stay unseen until this hands them over. The count rises even when there is
    // no mesh yet.
    ++uvUploads_;
    if (landMesh) landMesh->uv = UVArray;
}
