#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

// One land layer of the campaign map: a grid of 64 x 64 square tiles, each showing the atlas tile
// whose shape fits the layer's four samples around the tile's corners.
class GlobalMapLayerUV : public engine::Behaviour {
public:
    int numberOfColumns = 64;
    int numberOfRows = 64;
    float sizeOfOneTileInGameUnits = 0.625f;
    engine::Grid2D<std::uint8_t> landTextureTypeArray{64, 64, 0};  // tile shape per cell
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool isInitialized = false;

    // landType: the layer number, 0 water, 1 sand, 2 grass, 3 stone, 4 snow (its rows of the atlas).
    void ShowLayerByCalculatingUVs(const engine::Grid2D<bool>& layerData, int landType);

    // The shape for the samples a = [c, r], b = [c - 1, r], c = [c - 1, r - 1], d = [c, r - 1].
    static std::uint8_t TileShapeForSamples(bool a, bool b, bool c, bool d);

private:
    void BuildMesh();
};
