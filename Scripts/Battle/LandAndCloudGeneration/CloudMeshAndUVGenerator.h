#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Battle/LandAndCloudGeneration/CloudCell.h"
#include "engine/core/Component.h"
#include "engine/core/Grid2D.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

// Draws the cloud grid as one mesh over the land: four vertices of its own per cloud cell, so that
// each cell can show any tile of the cloud atlas at any rotation. Built once; afterwards only the
// texture coordinates change.
class CloudMeshAndUVGenerator : public engine::Behaviour {
public:
    engine::GameObject* meshObject = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshRenderer> meshFilter;
    int numberOfCloudColumns = 28;
    int numberOfCloudRows = 28;
    float sizeOfOneCloudTileInGameUnits = 4;
    bool isInitialized = false;
    std::vector<engine::Vec2> UVArray;
    std::vector<engine::Vec3> vertices;
    std::vector<std::int32_t> triangles;

    static constexpr const char* cloudAtlasPath = "Textures/Clouds/CloudAtlas";
    static constexpr int atlasColumns = 7;
    static constexpr int atlasRows = 3;
    static constexpr float atlasWidthInPixels = 910;
    static constexpr float atlasHeightInPixels = 390;

    void ShowCorrectSky(const engine::Grid2D<CloudCell>& cloudCellArray);
    void InitializeScript();
    void BuildMesh(std::shared_ptr<engine::Mesh>& mesh1, engine::Ref<engine::MeshRenderer>& meshFilter1);
    void PlaceObjectAtCenter(engine::GameObject* landMeshObject);
    void SetUVs(const engine::Grid2D<CloudCell>& cloudCellArray);
    std::array<engine::Vec2, 4> GetTileUVFromTypeAndRotationData(const CloudCell& cloudCell, int column,
                                                                 int row);

    // The atlas column of a type: the tiles are not in the order of the type values.
    static int AtlasColumnOfThisType(CloudCell::CloudType cloudType);
    // The cell's tile variant (atlas row), fixed by its place so that it never changes in a battle or
    // across saves. Leaves the shared generator as it found it.
    static int VariantOfThisCell(int column, int row);

    // How many times the coordinates were handed to the mesh.
    int NumberOfUVUploads() const { return uvUploads_; }

private:
    int uvUploads_ = 0;
};
