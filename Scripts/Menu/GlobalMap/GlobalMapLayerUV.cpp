/*
 * Draws one land layer as a single mesh of square tiles. The first draw builds the geometry once;
 * every draw then rewrites only the texture coordinates, choosing for each tile an atlas column
 * from the four samples at its corners and a random row among the layer's variants. Both passes
 * walk columns first, then rows, and must keep that same order, since vertices are matched to
 * tiles by position alone.
 */
#include "Menu/GlobalMap/GlobalMapLayerUV.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

std::uint8_t GlobalMapLayerUV::TileShapeForSamples(bool a, bool b, bool c, bool d) {
    // Indexed by a + 2b + 4c + 8d.
    static constexpr std::uint8_t shapes[16] = {0, 8, 7, 3, 6, 14, 2, 10, 9, 4, 15, 11, 5, 12, 13, 1};
    // With only a set the index is 1 and the shape 8; with a and b it is 3 and shape 3; with all
    // four it is 15 and shape 1.
    return shapes[(a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0) | (d ? 8 : 0)];
}

void GlobalMapLayerUV::BuildMesh() {
    mesh = std::make_shared<engine::Mesh>();
    const float s = sizeOfOneTileInGameUnits;
    const std::size_t quads =
        static_cast<std::size_t>(numberOfColumns) * static_cast<std::size_t>(numberOfRows);
    mesh->vertices.reserve(quads * 4);
    mesh->triangles.reserve(quads * 6);
    for (int c = 0; c < numberOfColumns; ++c)
        for (int r = 0; r < numberOfRows; ++r) {
            const auto first = static_cast<std::int32_t>(mesh->vertices.size());
            const auto x = static_cast<float>(c), y = static_cast<float>(r);
            mesh->vertices.push_back({x * s, y * s, 0});
            mesh->vertices.push_back({(x + 1) * s, y * s, 0});
            mesh->vertices.push_back({(x + 1) * s, (y + 1) * s, 0});
            mesh->vertices.push_back({x * s, (y + 1) * s, 0});
            // Corners run bottom left, bottom right, top right, top left, so both triangles are
            // wound clockwise.
            for (std::int32_t i : {0, 3, 2, 0, 2, 1}) mesh->triangles.push_back(first + i);
        }
    mesh->uv.assign(mesh->vertices.size(), {0, 0});
    engine::Vec3 p = transform().localPosition();
    const float half = static_cast<float>(numberOfColumns) * s / 2;
    // Centres the grid on its old position: 64 tiles of 0.625 are 40 units, so it moves by -20 on
    // both axes. A second run would shift it again, which isInitialized prevents.
    transform().SetLocalPosition({p.x - half, p.y - static_cast<float>(numberOfRows) * s / 2, p.z});
    if (!meshRenderer) meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
    meshRenderer->mesh = mesh;
    isInitialized = true;
}

void GlobalMapLayerUV::ShowLayerByCalculatingUVs(const engine::Grid2D<bool>& layerData, int landType) {
    if (!isInitialized) BuildMesh();
    // Samples off the grid, such as column -1 for the first column, count as no land.
    auto at = [&](int c, int r) { return layerData.InRange(c, r) && layerData(c, r); };
    if (landTextureTypeArray.Columns() != numberOfColumns || landTextureTypeArray.Rows() != numberOfRows)
        landTextureTypeArray = engine::Grid2D<std::uint8_t>(numberOfColumns, numberOfRows, 0);

    // Seeded with the layer, so the map looks the same every time it is drawn.
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::InitState(landType);
    constexpr float tileU = 0.0625f, insetU = 0.0052083335f, insetV = 0.004166667f;
    std::size_t v = 0;
    for (int c = 0; c < numberOfColumns; ++c)
        for (int r = 0; r < numberOfRows; ++r, v += 4) {
            const std::uint8_t shape =
                TileShapeForSamples(at(c, r), at(c - 1, r), at(c - 1, r - 1), at(c, r - 1));
            landTextureTypeArray(c, r) = shape;
            const int variant = engine::Random::Range(0, 4);
            const float left = static_cast<float>(shape) * tileU + insetU;
            const float right = static_cast<float>(shape) * tileU + tileU - insetU;
            // Each layer owns a fifth of the atlas height, cut into four variants of a twentieth.
            // Layer 2 with variant 3 spans 0.55 to 0.60, less the inset that keeps neighbouring
            // tiles from bleeding in.
            const float bottom =
                static_cast<float>(landType) / 5.f + static_cast<float>(variant) / 20.f + insetV;
            const float top =
                static_cast<float>(landType) / 5.f + static_cast<float>(variant) / 20.f + 0.05f - insetV;
            mesh->uv[v] = {left, bottom};
            mesh->uv[v + 1] = {right, bottom};
            mesh->uv[v + 2] = {right, top};
            mesh->uv[v + 3] = {left, top};
        }
    // Puts the shared generator back, so drawing the map does not disturb other users of random
    // numbers.
    engine::Random::SetState(saved);
}
