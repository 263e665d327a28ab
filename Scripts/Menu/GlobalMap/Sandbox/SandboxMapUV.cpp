/*
 * Draws a grid as one mesh whose shape is built once and whose texture coordinates are rewritten
 * on each DrawMesh. BuildMesh lays out four vertices per cell, column by column, and DrawMesh
 * fills UVArray in exactly that order, so the two loops must change together. TileOfValue picks
 * the atlas tile for a cell.
 */
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"

#include "engine/core/Log.h"

// For example, land value 3 starts at u = 3 / 5 = 0.6, is 0.2 wide and takes v from 0.5 to 1.
engine::RectF SandboxMapUV::TileOfValue(int value, bool trueIfLandFalseIfResource) {
    const float u0 = static_cast<float>(value) / atlasColumns;
    return {u0, trueIfLandFalseIfResource ? 0.5f : 0.f, 1.f / atlasColumns, 0.5f};
}

void SandboxMapUV::BuildMesh() {
    engine::GameObject* g = meshObject.get();
    if (!g) {
        // The picture draws on this object when the layout gave it no child of its own.
        g = gameObject();
        meshObject = g;
    }
    if (!meshFilter) meshFilter = g->GetComponent<engine::MeshRenderer>();
    if (!meshFilter) meshFilter = g->AddComponent<engine::MeshRenderer>();
    layerMesh = std::make_shared<engine::Mesh>();
    vertices.clear();
    std::vector<std::int32_t> triangles;
    // 12544 cells need 50176 vertices and 75264 indices, so reserving avoids repeated growth.
    vertices.reserve(static_cast<std::size_t>(cells) * cells * 4);
    triangles.reserve(static_cast<std::size_t>(cells) * cells * 6);
    const float s = sizeOfOneTileInGameUnits;
    for (int c = 0; c < cells; ++c)
        for (int r = 0; r < cells; ++r) {
            // Index of this cell's lower left vertex; the quad's two triangles share the diagonal
            // from it to the upper right one.
            const auto first = static_cast<std::int32_t>(vertices.size());
            const float x = static_cast<float>(c) * s, y = static_cast<float>(r) * s;
            vertices.push_back({x, y, 0});
            vertices.push_back({x + s, y, 0});
            vertices.push_back({x + s, y + s, 0});
            vertices.push_back({x, y + s, 0});
            for (std::int32_t k : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + k);
        }
    layerMesh->vertices = vertices;
    layerMesh->triangles = std::move(triangles);
    UVArray.assign(vertices.size(), {});
    meshFilter->mesh = layerMesh;
    // Centred on where the picture stands.
    const float half = s * cells * 0.5f;
    // With the default tile size half is 0.125 * 112 / 2 = 7, so a separate mesh object moves to
    // (-7, -7) and keeps its z. This component's own object is not moved.
    const engine::Vec3 p = g == gameObject() ? engine::Vec3{} : g->transform().localPosition();
    if (g != gameObject()) g->transform().SetLocalPosition({-half, -half, p.z});
    isInitialized = true;
}

void SandboxMapUV::DrawMesh(const engine::Grid2D<int>& landOrResourceData, bool trueIfLandFalseIfResource) {
    // A smaller grid would be read out of range below, so the previous picture stays. A larger one
    // passes, and only its first 112 columns and rows are shown.
    if (landOrResourceData.Columns() < cells || landOrResourceData.Rows() < cells) {
        engine::Log::Write("ERROR! the sandbox picture was given a grid of " +
                           std::to_string(landOrResourceData.Columns()) + " x " +
                           std::to_string(landOrResourceData.Rows()));
        return;
    }
    if (!isInitialized) BuildMesh();
    std::size_t i = 0;
    for (int c = 0; c < cells; ++c)
        for (int r = 0; r < cells; ++r) {
            const engine::RectF t = TileOfValue(landOrResourceData(c, r), trueIfLandFalseIfResource);
            UVArray[i++] = {t.x, t.y};
            UVArray[i++] = {t.x + t.w, t.y};
            UVArray[i++] = {t.x + t.w, t.y + t.h};
            UVArray[i++] = {t.x, t.y + t.h};
        }
    // UVArray is a working copy; the mesh shows the new tiles only after this assignment.
    layerMesh->uv = UVArray;
}
