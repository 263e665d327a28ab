/*
 * Walks the tutorial panels in order, with number as the position and tutorialPanel as the live
 * copy. A panel's TutorialScript reports its OK to OKButtonClicked, which destroys that copy and
 * shows the next one. After the last panel the flag for a first showing is cleared and saved, and
 * the game returns to speed 1.
 */
#include "Tutorial/TutorialManager.h"

#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Camera/ScreenParameters.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "NamesHolder.h"
#include "Tutorial/TutorialScript.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using engine::GameObject;

namespace {
// In front of the battle's panels, behind the black of a screen change.
constexpr float kPanelZ = -50;
}  // namespace

void TutorialManager::ShowTutorial() {
    number = 1;
    ShowPanel(number);
}

void TutorialManager::ShowPanel(int n) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetTutorialPrefab(n) : nullptr;
    if (!t) return;
    GameObject* holder = NamesHolder::Get(&NamesHolder::battleUIPanelsHolder);
    GameObject* panel = engine::Templates::Instantiate(t, holder);
    if (!panel) return;
    if (n >= 3 && n <= 6) {
        // Over the building panel: 40 units above its place (where level creation puts it, when
        // the scene has none).
        GameObject* building = NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel);
        // A building panel at local y -300, for example, puts this one at x 0 and y -260.
        const float y =
            building
                ? building->transform().localPosition().y
                : BattleLevelCreator::buildingPanelY -
                      ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
        panel->transform().SetLocalPosition({0, y + 40, kPanelZ});
    } else {
        engine::Vec3 p = panel->transform().localPosition();
        panel->transform().SetLocalPosition({p.x, p.y, kPanelZ});
    }
    tutorialPanel = panel;
    if (auto* script = panel->GetComponent<TutorialScript>()) {
        // Set before the call, because the script builds its text id from this number after its
        // delay.
        script->tutorialPanelNumber = n;
        script->ShowThisTutorialPanel();
    }
}

void TutorialManager::OKButtonClicked() {
    if (GameObject* panel = tutorialPanel.get()) engine::Destroy(panel);
    tutorialPanel = nullptr;
    // OK on panel 6 raises number to 7 and shows the last; OK on panel 7 ends the tutorial, so
    // leaving earlier does not touch the saved flag here.
    if (number >= numberOfPanels) {
        if (GameData* store = GameData::Instance(); store && store->gameDataValues) {
            store->gameDataValues->tutorialWasNotShownBefore = false;
            store->SaveGameData1();
        }
        engine::Time::SetTimeScale(1);
        return;
    }
    number += 1;
    ShowPanel(number);
}
