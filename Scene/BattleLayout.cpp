/*
 * Builds the battle scene: the camera on its holders, then the battle screen with the map's
 * layers, the manager scripts and the panels. BuildBattleScene loads the game data and sets up the
 * camera first, because BuildBattleScreen hangs the panels holder from the camera and the panels
 * are then built on that holder. The map lives under a scale holder and a shift holder, while the
 * panels stay with the camera. A small behaviour on the screen watches for a turned display and
 * fits the camera and panels again.
 */
#include "BattleLayout.h"

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/Items/Buildings/BuildingAutoSelectionManager.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/LandAndCloudGeneration/LandMeshAndUV.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "BattleHudLayout.h"
#include "BuildingPanelLayout.h"
#include "Camera/CameraAspectScript.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "EndOfBattleLayout.h"
#include "NamesHolder.h"
#include "PowersLayout.h"
#include "PreferencesLayout.h"
#include "SandboxLayout.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "UnitControlPanelLayout.h"
#include "UpgradePanelsLayout.h"
#include "ZPositions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace scene {
namespace {

GameObject* Child(const char* name, GameObject* parent, Vec3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// A turn of the screen while the battle runs: the camera takes the new shape and the panels their
// places, with or without the menus' manager (which does the same for the scene it runs). Entering
// the battle places them already, through the level's creation or its loading.
class FollowTheScreenDuringTheBattle : public Behaviour {
public:
    // Starts from the screen as it is now, so that the first Update after switching on does not
    // take it for a turn.
    void OnEnable() override { Remember(); }
    void Update() override {
        // The insets are compared along with the size, because a half turn can swap them while
        // width and height stay the same.
        if (Screen::width() == w_ && Screen::height() == h_ && Screen::safeInsetTop() == top_ &&
            Screen::safeInsetBottom() == bottom_)
            return;
        // The new values are stored before the work, so one change is handled once. The camera
        // comes before the panels, which have to be placed in the view it now shows.
        Remember();
        if (auto* aspect = World::FindObjectOfType<CameraAspectScript>(true)) aspect->SetCorrectCameraSize();
        BattleLevelCreator::PlaceTopAndBottomPanels();
    }

private:
    void Remember() {
        w_ = Screen::width(), h_ = Screen::height();
        top_ = Screen::safeInsetTop(), bottom_ = Screen::safeInsetBottom();
    }
    int w_ = 0, h_ = 0;
    float top_ = 0, bottom_ = 0;
};

}  // namespace

GameObject* BuildBattleScreen(NamesHolder* names, GameObject* cameraObject) {
    GameObject* screen = GameObject::Create("BattleScreen");
    names->battleScreen = screen;
    GameObject* scale = Child("MapScale", screen);
    names->battleScreenHolderForMapScale = scale;
    // The shift holder is inside the scale holder, so a zoom scales the shift along with
    // everything on the map, and an offset set here counts in unzoomed map units.
    GameObject* shift = Child("MapShift", scale);
    names->battleScreenHolderForMapShift = shift;

    GameObject* land = Child("LandMeshObject", shift, {0, 0, ZPositions::landZ});
    auto* landMesh = land->AddComponent<LandMeshAndUV>();
    landMesh->landMeshFilter = land->AddComponent<MeshRenderer>();
    landMesh->landBoxCollider2D = land->AddComponent<BoxCollider2D>();
    names->LandMeshObject = land;
    names->landMeshAndUVScript = landMesh;
    names->battleInputAndMapMovementAndZoom = land->AddComponent<BattleInputAndMapMovementAndZoom>();

    GameObject* clouds = Child("Clouds", shift, {-56, -56, ZPositions::clouds});
    clouds->AddComponent<MeshRenderer>();
    names->battleScreenCloudObject = clouds;
    GameObject* cloudManager = Child("CloudManager", screen);
    cloudManager->AddComponent<CloudManager>();
    names->cloudManagerHolder = cloudManager;

    // Siblings, not nested: tearing a level down empties each holder of its children.
    names->battleScreenItemsHolder = Child("Items", shift);
    names->battleScreenItemsBuildingsHolder = Child("Buildings", shift);
    names->battleScreenItemsEnergySourcesHolder = Child("EnergySources", shift);
    names->battleScreenPickableResourcesHolder = Child("PickableResources", shift);
    names->battleScreenItemsBugsHolder = Child("Bugs", shift);
    names->battleScreenItemsRobotsHolder = Child("Robots", shift);
    names->battleScreenItemsAntsHolder = Child("Ants", shift);
    names->battleScreenItemsSignsHolder = Child("Signs", shift);
    names->battleScreenContainersHolder = Child("Containers", shift);
    names->battleScreenMiscHolder = Child("Misc", shift);

    GameObject* managers = Child("BattleManagers", screen);
    names->fieldResources = managers->AddComponent<FieldResources>();
    managers->AddComponent<BuildingAutoSelectionManager>();
    managers->AddComponent<BattleLevelCreator>();
    managers->AddComponent<EnemyPlayerAI>();
    managers->AddComponent<BugWaveGenerator>();
    screen->AddComponent<FollowTheScreenDuringTheBattle>();

    // Panels hang from the camera, a fixed distance in front of the field.
    if (cameraObject) names->battleUIPanelsHolder = Child("BattleUIPanels", cameraObject, {0, 0, 100});
    BuildUnitControlPanel(names);
    BuildBuildingPanels(names);
    BuildUpgradePanels(names, NamesHolder::Get(&NamesHolder::battleUIPanelsHolder));
    BuildPowersPanels(names, NamesHolder::Get(&NamesHolder::battleUIPanelsHolder));
    BuildBattleHud(names, screen);
    BuildSandboxBattlePanel(names);
    BuildEndOfBattlePanels(names, NamesHolder::Get(&NamesHolder::battleUIPanelsHolder));
    return screen;
}

void BuildBattleScene() {
    // The one holder, whoever asked for it first.
    NamesHolder* names = NamesHolder::Instance();
    GameData::Instance()->LoadOrCreateNewGameDataIfItWasNotLoaded();
    SoundAndMusic::Instance();
    GameObject* holder = GameObject::Create("CameraHolder");
    // The animated object sits between the holder and the camera, so its clips and the position
    // set on the holder do not overwrite each other.
    GameObject* shake = Child("CameraHolderForAnimations", holder);
    shake->AddComponent<Animation>();
    GameObject* camObject = Child("Main Camera", shake);
    auto* cam = camObject->AddComponent<Camera>();
    cam->backgroundColor = {0.09f, 0.11f, 0.10f, 1};
    auto* aspect = camObject->AddComponent<CameraAspectScript>();
    aspect->cameraHolderTransform = holder;
    aspect->camera1 = cam;
    // The size is set only after the holder and the camera are assigned, since the script is given
    // both to work on.
    aspect->SetCorrectCameraSize();
    holder->transform().SetPosition({0, 0, -100});
    names->cameraHolder = holder;
    names->cameraHolderForAnimations = shake;
    BuildBattleScreen(names, camObject);
    // The battle's preferences button opens them; the menus' scene builds its own.
    BuildPreferencesAndLanguagePanels(names);
}

}  // namespace scene
