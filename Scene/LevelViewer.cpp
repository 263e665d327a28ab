/*
 * Draws one level's field as a square picture with no battle running, and can save it as a PNG.
 * RunLevelViewer checks the level number and writes the file; DrawLevelPicture loads the map into
 * BattleData's shared arrays, generates the land, sets up a land mesh, a marker mesh and a camera,
 * renders them and removes them again. The arrays must be filled before the markers are built,
 * because the markers are read from them. BattleData keeps this level's values afterwards, so a
 * call replaces whatever level was loaded there.
 */
#include "LevelViewer.h"

#include <memory>
#include <utility>

#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LandAndCloudGeneration/LandTypeArrayCreator.h"
#include "Battle/LevelCreator/LevelStaticData.h"
#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace scene {
namespace {

// Used for rows as well as columns: the field is square.
constexpr int N = FieldGeometry::numberOfColumns;
using engine::Color;
using engine::Vec3;

// The land functions the field resources give their cells when a battle starts.
void ShowFieldResourcesOnTheLand() {
    // Has to run after the land arrays are generated, or its values could be overwritten. Cells
    // with other codes keep the function they already had.
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            int code = BattleData::tempResourcesArray(c, r);
            if (code == 10 || code == 11) BattleData::landFunctionArray(c, r) = 5;
            if (code == 20) BattleData::landFunctionArray(c, r) = 9;
            if (code == 30) BattleData::landFunctionArray(c, r) = 13;
        }
}

// Takes channels from 0 to 255 and does not clamp them; 255 becomes 1 and 20 becomes about 0.078.
// Alpha is always 1.
Color Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

// A square marker centred on (x, y) in the land's own space.
void AddSquare(engine::Mesh& m, float x, float y, float half, Color colour) {
    // Indices count from the vertices already in the mesh, so many markers can share it. The
    // second square starts at 4 and adds 4, 7, 6 and 4, 6, 5, which run clockwise as the camera
    // sees them. Each vertex needs its own colour, so both lists grow together.
    auto first = static_cast<std::int32_t>(m.vertices.size());
    for (auto [dx, dy] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
        m.vertices.push_back(Vec3(x + dx * half, y + dy * half, 0));
        m.colors.push_back(colour);
    }
    for (int k : {0, 3, 2, 0, 2, 1}) m.triangles.push_back(first + k);
}

// A diamond, for the places the bugs come from.
void AddDiamond(engine::Mesh& m, float x, float y, float half, Color colour) {
    // Here half reaches from the centre to a corner, so a half of 2 makes a diamond 4 cells from
    // tip to tip. The index order is the square's.
    auto first = static_cast<std::int32_t>(m.vertices.size());
    for (auto [dx, dy] : {std::pair{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}}) {
        m.vertices.push_back(Vec3(x + dx * half, y + dy * half, 0));
        m.colors.push_back(colour);
    }
    for (int k : {0, 3, 2, 0, 2, 1}) m.triangles.push_back(first + k);
}

// Gathers all the markers in one mesh at z 0. With no depth between them, the order in which they
// are added decides what lies on top, so each dark or white rim goes in before its smaller fill.
std::shared_ptr<engine::Mesh> BuildMarkers() {
    auto m = std::make_shared<engine::Mesh>();
    const Color dark = Rgb(20, 20, 20);
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            float x = c + 0.5f, y = r + 0.5f;
            switch (BattleData::tempResourcesArray(c, r)) {
                case 10:
                    AddSquare(*m, x, y, 0.22f, Rgb(120, 240, 90));
                    break;
                case 11:
                    AddSquare(*m, x, y, 0.3f, Rgb(30, 120, 30));
                    break;
                case 20:
                    AddSquare(*m, x, y, 0.18f, Rgb(255, 230, 40));
                    break;
                case 30:
                    AddSquare(*m, x, y, 0.18f, Rgb(60, 150, 255));
                    break;
                default:
                    break;
            }
        }
    // A second pass, so that the large markers come after every resource square; in a single pass
    // a neighbouring cell's resource could land on top of a base.
    for (int c = 0; c < N; ++c)
        for (int r = 0; r < N; ++r) {
            // 99 marks a cell without a base.
            if (BattleData::tempBuildingTypeArray(c, r) != 99) {
                // The base's block as the game anchors it: rounded up to even cells.
                float ac = 2.f * ((c + 1) / 2), ar = 2.f * ((r + 1) / 2);
                Faction f = BattleData::tempArrayForBuildingFactions(c, r);
                Color fill = f == Faction::ANT     ? Rgb(230, 40, 40)
                             : f == Faction::ROBOT ? Rgb(40, 80, 230)
                                                   : Rgb(190, 190, 190);
                // Column 4 stays 4 and column 5 becomes 6 through the integer division. For 6 the
                // centre is 7 and the fill covers 6 to 8, exactly two cells, with a dark rim of
                // 0.3 around it.
                AddSquare(*m, ac + 1, ar + 1, 1.3f, dark);
                AddSquare(*m, ac + 1, ar + 1, 1.0f, fill);
            }
            if (BattleData::tempArrayForBugCreators(c, r) == 1) {
                AddDiamond(*m, c + 0.5f, r + 0.5f, 2.0f, dark);
                AddDiamond(*m, c + 0.5f, r + 0.5f, 1.4f, Rgb(250, 60, 200));
            }
            if (BattleData::tempArrayForSpecialItems(c, r) == 1) {
                AddSquare(*m, c + 0.5f, r + 0.5f, 1.0f, Rgb(255, 255, 255));
                AddSquare(*m, c + 0.5f, r + 0.5f, 0.75f, Rgb(140, 40, 160));
            }
        }
    return m;
}

}  // namespace

std::optional<engine::Image> DrawLevelPicture(int level, int sizeInPixels) {
    // Clears what an earlier level left, so it must come before anything below that writes to
    // BattleData.
    BattleData::InitiateAndNullifyData();
    BattleData::currentLevelID = level;
    BattleData::numberOfColumns = BattleData::numberOfRows = N;
    // One cell is one unit, which lets the markers use cell numbers as coordinates and the camera
    // take its size from N.
    BattleData::sizeOfOneTileInGameUnits = 1.0f;
    BattleData::levelLandType = LevelStaticData::GetLandTypeForThisLevel(level);
    BattleData::battleType = MapDataArraysLoaderFromMapTexture::ReturnBattleTypeByAnalyzingTheMapFile(level);
    MapDataArraysLoaderFromMapTexture::LoadMapDataArraysFromMapTexturesToTempArrays(level);
    LandTypeArrayCreator::GenerateAndModifyLandArraysForThisLevelID(level);
    ShowFieldResourcesOnTheLand();

    auto* landObject = engine::GameObject::Create("LandMeshObject");
    // Behind the markers, which are at z 0; the camera looks from z -10.
    landObject->transform().SetLocalPosition({0, 0, 1});
    auto* land = landObject->AddComponent<LandMeshAndUV>();
    land->GenerateAndShowLandMesh();
    land->CalculateFinalCoordinateArrayBasedOnLocalArrays();
    land->ChangeUVsAccordingToCurrentCoordinateArrayAndShowThem();
    // A missing atlas is only logged; the picture is still rendered, markers included.
    if (!land->landMeshFilter || !land->landMeshFilter->texture)
        engine::Log::Warning(std::string("no land atlas at ") + LandMeshAndUV::landAtlasPath);

    // Markers in the land's own cell space, just in front of it.
    auto* markers = engine::GameObject::Create("LevelViewerMarkers");
    // Marker coordinates run from 0 to N, so half the field is taken off to centre them on the
    // origin, where the camera is.
    markers->transform().SetLocalPosition({-N / 2.f, -N / 2.f, 0});
    markers->AddComponent<engine::MeshRenderer>()->mesh = BuildMarkers();

    auto* cameraObject = engine::GameObject::Create("LevelViewerCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    // The size is half the view's height. With a square picture the width matches, so the field
    // fills the view exactly.
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = N / 2.f;

    auto picture = engine::Backend::RenderOffscreen(sizeInPixels, sizeInPixels);
    // Destruction waits for the flush, which therefore runs before returning; otherwise a second
    // call could find this level's objects still in the world.
    engine::Destroy(cameraObject);
    engine::Destroy(markers);
    engine::Destroy(landObject);
    engine::World::FlushDestroyed();
    return picture;
}

int RunLevelViewer(int level, const std::string& pngPath) {
    bool campaign = level >= 0 && level < LevelStaticData::numberOfLevels;
    // The sandbox has an ID outside the campaign's range and is accepted separately. Any other
    // number returns 2, while a picture that cannot be drawn or saved returns 1.
    if (!campaign && level != MapDataArraysLoaderFromMapTexture::sandboxLevelID) {
        engine::Log::Error("no level " + std::to_string(level) + " to view (campaign 0-" +
                           std::to_string(LevelStaticData::numberOfLevels - 1) + ", sandbox " +
                           std::to_string(MapDataArraysLoaderFromMapTexture::sandboxLevelID) + ")");
        return 2;
    }
    auto picture = DrawLevelPicture(level);
    // Stays as it is when there is no picture, since the test below then stops before SavePng can
    // replace it.
    std::string error = "nothing drawn";
    if (!picture || !picture->SavePng(pngPath, &error)) {
        engine::Log::Error("could not write the level picture " + pngPath + ": " + error);
        return 1;
    }
    engine::Log::Write("level " + std::to_string(level) + " picture written to " + pngPath);
    return 0;
}

}  // namespace scene
