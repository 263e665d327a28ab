#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Collider2D.h"
#include "engine/render/MeshRenderer.h"

// The battle field's ground: one flat mesh of 112 x 112 tiles, each cell with four vertices of
// its own so that its texture coordinates can point at any tile of the land atlas.
class LandMeshAndUV : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> landMeshFilter;
    std::shared_ptr<engine::Mesh> landMesh;
    engine::Ref<engine::BoxCollider2D> landBoxCollider2D;  // the field's tap area
    std::vector<engine::Vec2> UVArray;
    std::vector<engine::Vec3> vertices;
    std::vector<std::int32_t> triangles;

    static constexpr const char* landAtlasPath = "Textures/Land/LandAtlas";
    static constexpr int atlasColumns = 28;
    static constexpr int atlasRows = 24;

    void GenerateAndShowLandMesh();
    void BuildMesh();
    void PlaceObjectAtCenter();
    void SetBoxColliderSize();

    void CalculateFinalCoordinateArrayBasedOnLocalArrays();
    void ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();

    void CalculateFinalCoordinateArrayForThisCell(int column, int row);
    void ChangeUVArrayAtThisPoint(int column, int row);
    void ShowNewUVs();

    // How many times the coordinates were handed to the mesh; the one-cell path hands them once.
    int NumberOfUVUploads() const { return uvUploads_; }

private:
    int Columns() const;
    int Rows() const;
    int uvUploads_ = 0;
};
