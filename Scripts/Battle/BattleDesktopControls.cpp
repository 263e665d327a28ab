/*
 * Polls the keyboard and mouse once a frame and turns them into panel calls and map moves. Update
 * keeps a fixed order: an end-of-battle panel silences everything, then the back key and Space are
 * read, and only while the game clock runs do the speed, zoom, pan and drag handlers follow.
 * Panels are looked up through NamesHolder or TopPanel and count as open only while active in the
 * hierarchy. The map is moved and zoomed through BattleInputAndMapMovementAndZoom, which applies
 * the limits. The drag flag and the last pointer position are the only state kept between frames.
 */
#include "Battle/BattleDesktopControls.h"

#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/UI/TopPanel/MiscResourcesInfoPanel.h"
#include "Battle/UI/TopPanel/PausePanel.h"
#include "Battle/UI/TopPanel/QuitToMenuPanel.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Camera/ScreenParameters.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "NamesHolder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Input;
using engine::Key;

namespace {
// Gives the object only while it is active in the hierarchy, so a panel under an inactive parent
// reads as closed and callers can test and use it in one condition.
GameObject* Shown(engine::Ref<GameObject> NamesHolder::*field) {
    GameObject* g = NamesHolder::Get(field);
    return g && g->activeInHierarchy() ? g : nullptr;
}

BattleInputAndMapMovementAndZoom* BattleInput() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleInputAndMapMovementAndZoom.get() : nullptr;
}

// Reads the global time scale, so whatever stops the clock counts as a pause, not just the pause
// panel.
bool Paused() {
    return engine::Time::GetTimeScale() <= 0;
}

// The battle is over behind these: only their own buttons act.
bool AnEndOfBattlePanelIsShown() {
    return Shown(&NamesHolder::levelCompletedPanel) || Shown(&NamesHolder::levelCompletedArtifactReward) ||
           Shown(&NamesHolder::levelCompletedMutationReward) || Shown(&NamesHolder::gameOverScreen);
}

// With no values loaded the answer is false, and the zoom keys work.
bool TutorialIsPending() {
    const GameDataValues* values = GameData::LoadedValues();
    return values && values->tutorialWasNotShownBefore;
}
}  // namespace

// Every branch for an open panel ends in a return, so one press closes one layer and the next
// press meets the layer below.
void BattleDesktopControls::BackOutOfTheOpenPanelOrTheBattle() {
    if (AnEndOfBattlePanelIsShown()) return;
    if (GameObject* preferences = Shown(&NamesHolder::preferencesPanel)) {
        // The languages panel is looked for only while the preferences are shown, and takes the
        // press before them.
        if (GameObject* languages = Shown(&NamesHolder::languagesPanel)) {
            if (auto* l = languages->GetComponent<LanguagePanel>()) l->BackButonClicked();
        } else if (auto* p = preferences->GetComponent<PreferencesPanel>()) {
            p->BackButtonPressed();
        }
        // Returns even if the panel's behaviour was not found, so the press never falls through to
        // the battle panels.
        return;
    }
    if (GameObject* control = Shown(&NamesHolder::battleScreenUnitContolPanel)) {
        NamesHolder* names = NamesHolder::Instance();
        // The script's own close is preferred; merely hiding the object is the fallback when there
        // is no script.
        if (UnitControlPanel* panel = names ? names->battleScreenUnitContolPanelScript.get() : nullptr)
            panel->ClickClose();
        else
            control->SetActive(false);
        return;
    }
    // May be null. It is kept for the last step, where the quit panel is opened directly if there
    // is no top panel.
    TopPanel* top = TopPanel::Current();
    if (GameObject* info = top ? top->miscResourcesInfoPanel.get() : nullptr;
        info && info->activeInHierarchy()) {
        if (auto* panel = info->GetComponent<MiscResourcesInfoPanel>())
            panel->ClickOK();
        else
            info->SetActive(false);
        return;
    }
    if (GameObject* pause = Shown(&NamesHolder::battleScreenPausePanel)) {
        if (auto* panel = pause->GetComponent<PausePanel>())
            panel->PausePlayButtonPressed();
        else
            pause->SetActive(false);
        return;
    }
    if (GameObject* quit = Shown(&NamesHolder::battleScreenQuitToMenuPanel)) {
        if (auto* panel = quit->GetComponent<QuitToMenuPanel>())
            panel->CancelClicked();
        else
            quit->SetActive(false);
        return;
    }
    if (top) {
        top->ClickOnQuitButton();
    } else if (GameObject* quit = NamesHolder::Get(&NamesHolder::battleScreenQuitToMenuPanel)) {
        quit->SetActive(true);
    }
}

void BattleDesktopControls::Update() {
    if (AnEndOfBattlePanelIsShown()) {
        // Forgetting the drag here means a button still held when the panel goes away cannot
        // resume it from an old pointer position; a new press is needed.
        dragging_ = false;
        return;
    }
    // With the menus in the scene their manager answers the back key, and sends the battle's here.
    if (Input::backKeyPressed() && !engine::World::FindObjectOfType<MenuManager>(false))
        BackOutOfTheOpenPanelOrTheBattle();
    // Must come before the paused test, because Space also has to end a pause.
    PauseKey();
    if (Paused()) {
        dragging_ = false;
        return;
    }
    SpeedKeys();
    ZoomKeys();
    PanKeys();
    DragWithTheOtherButtons();
}

void BattleDesktopControls::PauseKey() {
    if (!Input::GetKeyDown(Key::Space)) return;
    // Tested before the clock, which a shown pause panel would normally have stopped: the other
    // way round, Space could not play on.
    if (GameObject* pause = Shown(&NamesHolder::battleScreenPausePanel)) {
        if (auto* panel = pause->GetComponent<PausePanel>()) panel->PausePlayButtonPressed();
        return;
    }
    if (Paused()) return;  // another panel holds the game
    if (TopPanel* top = TopPanel::Current()) top->ClickPauseButton();
}

void BattleDesktopControls::SpeedKeys() {
    SpeedButtonsGroup* speeds = SpeedButtonsGroup::Instance();
    if (!speeds) return;
    if (Input::GetKeyDown(Key::Digit1)) speeds->pressSpeedX1Button();
    if (Input::GetKeyDown(Key::Digit2)) speeds->pressSpeedX2Button();
    if (Input::GetKeyDown(Key::Digit3)) speeds->pressSpeedX3Button();
}

void BattleDesktopControls::ZoomKeys() {
    BattleInputAndMapMovementAndZoom* input = BattleInput();
    if (!input || TutorialIsPending()) return;
    if (Input::GetKeyDown(Key::Plus)) input->ZoomAroundTheViewCentre(zoomFactorForOneKeyPress);
    // The reciprocal makes one press of each key cancel out: 1 * 1.15 / 1.15 = 1.
    if (Input::GetKeyDown(Key::Minus)) input->ZoomAroundTheViewCentre(1 / zoomFactorForOneKeyPress);
}

void BattleDesktopControls::PanKeys() {
    // Each axis becomes 1, 0 or -1. Opposite keys cancel, so Right with A gives 0.
    const auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.f : 0.f; };
    const engine::Vec2 direction{held(Key::Right, Key::D) - held(Key::Left, Key::A),
                                 held(Key::Up, Key::W) - held(Key::Down, Key::S)};
    if (direction.x == 0 && direction.y == 0) return;
    // Normalising keeps diagonals as fast as straight moves: {1, 1} becomes about {0.71, 0.71}.
    // Unscaled time keeps the pan independent of the battle speed; a frame of 1/60 s moves the map
    // 18 / 60 = 0.3 points.
    if (BattleInputAndMapMovementAndZoom* input = BattleInput())
        // The view moves the key's way, so the map moves the other.
        input->PanMapByThisManyWorldPoints(direction.Normalized() *
                                           (-keyPanSpeed * engine::Time::unscaledDeltaTime));
}

void BattleDesktopControls::DragWithTheOtherButtons() {
    BattleInputAndMapMovementAndZoom* input = BattleInput();
    const bool held = Input::GetMouseButton(1) || Input::GetMouseButton(2);
    if (!input || !held) {
        dragging_ = false;
        return;
    }
    const engine::Vec3 pointer = Input::mousePosition();
    if (!dragging_) {
        // Needs a press in this very frame, so a button pressed elsewhere and then carried onto
        // the field starts nothing.
        if (!Input::GetMouseButtonDown(1) && !Input::GetMouseButtonDown(2)) return;
        // Only a drag that starts on the field, not on a panel over it.
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        engine::Collider2D* front = engine::Collider2D::FrontMostAt(cam->ScreenToWorldPoint(pointer).xy());
        if (!front || front->gameObject() != input->gameObject()) return;
        dragging_ = true;
        // The first frame only records the pointer; movement starts with the next one.
        lastDragPixels_ = pointer;
        return;
    }
    // Uses the step since the last frame, not since the start of the drag, so a map stopped at its
    // limit moves back as soon as the pointer turns round.
    const engine::Vec3 d = (pointer - lastDragPixels_) * ScreenParameters::numberOfWorldPointsInOnePixel();
    lastDragPixels_ = pointer;
    input->PanMapByThisManyWorldPoints({d.x, d.y});
}
