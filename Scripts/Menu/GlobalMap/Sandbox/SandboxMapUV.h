#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

// The editor's picture of one grid: 112 x 112 quads of 0.125 units (14 x 14 units, centred on this
// object), each showing the atlas tile of its cell's value. The atlas has 5 columns and 2 rows: land
// values in the upper row, resources in the lower one, the last lower tile empty.
class SandboxMapUV : public engine::Behaviour {
public:
    static constexpr int cells = 112;
    static constexpr int atlasColumns = 5;

    engine::Ref<engine::GameObject> meshObject;
    std::shared_ptr<engine::Mesh> layerMesh;
    engine::MeshRenderer* meshFilter = nullptr;
    bool isInitialized = false;
    std::vector<engine::Vec2> UVArray;
    std::vector<engine::Vec3> vertices;
    float sizeOfOneTileInGameUnits = 0.125f;

    void DrawMesh(const engine::Grid2D<int>& landOrResourceData, bool trueIfLandFalseIfResource);

    // The texture rectangle of a value: u from v / 5 to (v + 1) / 5, the upper half for land and the
    // lower one for resources. A value past the last column samples the atlas's right edge.
    static engine::RectF TileOfValue(int value, bool trueIfLandFalseIfResource);

private:
    void BuildMesh();
};
