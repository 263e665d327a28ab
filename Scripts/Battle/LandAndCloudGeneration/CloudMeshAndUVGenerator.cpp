/*
 * Draws the cloud grid by giving each cell's quad the texture coordinates of one atlas tile. The
 * first ShowCorrectSky call reads the field sizes, builds the mesh and centres it; each call then
 * rewrites the coordinates from the grid's types and rotations. BuildMesh and SetUVs must walk the
 * cells in the same order, columns outside and rows inside, since a cell's place in UVArray is
 * known only from that order.
 */
#include "Battle/LandAndCloudGeneration/CloudMeshAndUVGenerator.h"

#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Vec2;
using engine::Vec3;

void CloudMeshAndUVGenerator::ShowCorrectSky(const engine::Grid2D<CloudCell>& cloudCellArray) {
    if (!isInitialized) InitializeScript();
    SetUVs(cloudCellArray);
}

// The sizes must be read before the mesh is built and centred, as both steps use them. The flag is
// set last and keeps later calls from building again.
void CloudMeshAndUVGenerator::InitializeScript() {
    sizeOfOneCloudTileInGameUnits = FieldGeometry::cloudCellSize;
    numberOfCloudColumns = FieldGeometry::numberOfCloudColumns;
    numberOfCloudRows = FieldGeometry::numberOfCloudRows;
    meshObject = gameObject();
    BuildMesh(mesh, meshFilter);
    PlaceObjectAtCenter(meshObject);
    isInitialized = true;
}

void CloudMeshAndUVGenerator::BuildMesh(std::shared_ptr<engine::Mesh>& mesh1,
                                        engine::Ref<engine::MeshRenderer>& meshFilter1) {
    const float s = sizeOfOneCloudTileInGameUnits;
    const std::size_t cells = static_cast<std::size_t>(numberOfCloudColumns) * numberOfCloudRows;
    vertices.clear();
    triangles.clear();
    vertices.reserve(cells * 4);
    triangles.reserve(cells * 6);
    for (int c = 0; c < numberOfCloudColumns; ++c)
        for (int r = 0; r < numberOfCloudRows; ++r) {
            // Index of the quad's first corner. Corners go lower left, lower right, upper right,
            // upper left; with 28 rows, cell (1, 0) starts at vertex 112. Both triangles share the
            // diagonal from corner 0 to corner 2 and run clockwise as seen with x to the right and
            // y up.
            auto first = static_cast<std::int32_t>(vertices.size());
            const float x = c * s, y = r * s;
            vertices.push_back(Vec3(x, y, 0));
            vertices.push_back(Vec3(x + s, y, 0));
            vertices.push_back(Vec3(x + s, y + s, 0));
            vertices.push_back(Vec3(x, y + s, 0));
            for (int k : {0, 3, 2, 0, 2, 1}) triangles.push_back(first + k);
        }
    // Gives SetUVs one slot for each vertex, which it fills by index without growing the array.
    UVArray.assign(vertices.size(), Vec2{});
    mesh1 = std::make_shared<engine::Mesh>();
    mesh1->vertices = vertices;
    mesh1->triangles = triangles;
    mesh1->uv = UVArray;
    engine::MeshRenderer* renderer = meshFilter1.get();
    if (!renderer && gameObject()) {
        renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
        meshFilter1 = renderer;
    }
    if (!renderer) return;
    renderer->mesh = mesh1;
    // The coordinates already keep a pixel inside each tile.
    renderer->quadUvInsetTexels = 0;
    // A texture already on the renderer is kept; the atlas is only the default.
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance(); catalogue && !renderer->texture)
        renderer->texture = catalogue->GetThisTexture(cloudAtlasPath);
}

// The mesh grows from its lower left corner, so it is moved back by half its size: 28 cells of
// size 4 give -56 on x and y. The depth is kept.
void CloudMeshAndUVGenerator::PlaceObjectAtCenter(engine::GameObject* landMeshObject) {
    if (!landMeshObject) return;
    const Vec3 p = landMeshObject->transform().localPosition();
    landMeshObject->transform().SetLocalPosition({-numberOfCloudColumns * sizeOfOneCloudTileInGameUnits / 2.f,
                                                  -numberOfCloudRows * sizeOfOneCloudTileInGameUnits / 2.f,
                                                  p.z});
}

void CloudMeshAndUVGenerator::SetUVs(const engine::Grid2D<CloudCell>& cloudCellArray) {
    // Another grid size would break the match between cells and vertices and could index outside
    // either array, so the old picture stays.
    if (cloudCellArray.Columns() != numberOfCloudColumns || cloudCellArray.Rows() != numberOfCloudRows) {
        engine::Log::Write("ERROR! cloud cell array is " + std::to_string(cloudCellArray.Columns()) + " x " +
                           std::to_string(cloudCellArray.Rows()) + ", the cloud mesh " +
                           std::to_string(numberOfCloudColumns) + " x " + std::to_string(numberOfCloudRows));
        return;
    }
    std::size_t v = 0;
    for (int c = 0; c < numberOfCloudColumns; ++c)
        for (int r = 0; r < numberOfCloudRows; ++r) {
            const auto uv = GetTileUVFromTypeAndRotationData(cloudCellArray(c, r), c, r);
            for (const Vec2& p : uv) UVArray[v++] = p;
        }
    // Counts each accepted grid, even when there is no mesh to take the coordinates.
    ++uvUploads_;
    if (mesh) mesh->uv = UVArray;
}

int CloudMeshAndUVGenerator::AtlasColumnOfThisType(CloudCell::CloudType cloudType) {
    using T = CloudCell::CloudType;
    switch (cloudType) {
        case T::EMPTY:
            return 0;
        case T::FULL:
            return 1;
        case T::ONE_SIDE:
            return 2;
        case T::TWO_SIDES:
            return 3;
        case T::THREE_SIDES:
            return 4;
        case T::OPPOSITE_SIDES:
            return 5;
        case T::FOUR_SIDES:
            return 6;
    }
    return 1;  // an unknown value stays clouded rather than showing what lies under it
}

int CloudMeshAndUVGenerator::VariantOfThisCell(int column, int row) {
    const engine::Random::State saved = engine::Random::GetState();
    // Gives each cell its own seed as long as there are fewer than 1000 rows: column 3, row 5
    // gives 3005.
    engine::Random::InitState(row + 1000 * column);
    const int k = engine::Random::Range(0, 3);
    engine::Random::SetState(saved);
    return k;
}

std::array<Vec2, 4> CloudMeshAndUVGenerator::GetTileUVFromTypeAndRotationData(const CloudCell& cloudCell,
                                                                              int column, int row) {
    const int k = VariantOfThisCell(column, row);
    const int t = AtlasColumnOfThisType(cloudCell.cloudType);
    // A tile is 130 x 130 pixels, and each side is drawn in by one pixel so that neighbouring
    // tiles do not bleed in. Atlas column 2 gives u from 261/910 to 389/910; variant 1 gives v
    // from 131/390 to 259/390.
    const float uL = t / 7.f + 1.f / atlasWidthInPixels;
    const float uR = t / 7.f + 1.f / 7.f - 1.f / atlasWidthInPixels;
    const float vB = k / 3.f + 1.f / atlasHeightInPixels;
    const float vT = k / 3.f + 1.f / 3.f - 1.f / atlasHeightInPixels;
    // The double modulo brings negative rotations into 0 to 3, so -1 becomes 3. Each step starts
    // the cycle of tile corners one place later while the vertices stay put, which turns the
    // picture a quarter clockwise.
    switch (((cloudCell.cloudRotation % 4) + 4) % 4) {
        case 1:
            return {Vec2{uR, vB}, Vec2{uR, vT}, Vec2{uL, vT}, Vec2{uL, vB}};
        case 2:
            return {Vec2{uR, vT}, Vec2{uL, vT}, Vec2{uL, vB}, Vec2{uR, vB}};
        case 3:
            return {Vec2{uL, vT}, Vec2{uL, vB}, Vec2{uR, vB}, Vec2{uR, vT}};
        default:
            return {Vec2{uL, vB}, Vec2{uR, vB}, Vec2{uR, vT}, Vec2{uL, vT}};
    }
}
