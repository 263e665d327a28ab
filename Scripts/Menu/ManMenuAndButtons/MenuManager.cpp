/*
 * Runs the screen changes and the back key. SwitchScreenToThis records the target and its
 * callback, then calls SceneTransitionIsInTheMiddle at once or leaves that to the black fade. That
 * step switches everything off, shows the target, does the work particular to it and finally runs
 * the callback. The back key goes to open overlays first, then to the menu screen named by
 * activeScreen, and last to the battle. Because activeScreen is set before the fade, it can differ
 * from what is visible, which is why some checks use IsShown instead.
 */
#include "Menu/ManMenuAndButtons/MenuManager.h"

#include <utility>

#include "Battle/BattleDesktopControls.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/ManMenuAndButtons/CreditsPanel.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/MenuUI/PreferencesPanel.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "Tutorial/GlobalMapTutorialScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"

using engine::GameObject;
using ObjectRef = engine::Ref<GameObject>;

namespace {

// An object the scene lacks is passed over, so the lists and sequences below need no null checks
// of their own.
void SetShown(const ObjectRef& object, bool shown) {
    if (GameObject* g = object.get()) g->SetActive(shown);
}

// Every screen and panel that a screen change switches off.
constexpr ObjectRef NamesHolder::*kScreensAndPanels[] = {
    &NamesHolder::mainMenuScreen,
    &NamesHolder::globalMapScreen,
    &NamesHolder::LevelSettingsScreen,
    &NamesHolder::LoadGameOrStartNewGameScreen,
    &NamesHolder::battleScreen,
    // The battle's panels hang from the camera, not from the battle screen.
    &NamesHolder::battleScreenTopPanel,
    &NamesHolder::battleScreenBuildingUIPanel,
    &NamesHolder::battleUIPanelsHolder,
    &NamesHolder::creditsScreen,
    &NamesHolder::SandboxMapEditor1Screen,
    &NamesHolder::SandboxMapEditor2Screen,
    &NamesHolder::SandboxMapEditor3Screen,
    &NamesHolder::battleScreenQuitToMenuPanel,
    &NamesHolder::battleScreenPausePanel,
    &NamesHolder::battleScreenQuitGamePanel,
    &NamesHolder::gameOverScreen,
    &NamesHolder::levelCompletedPanel,
    &NamesHolder::levelCompletedMutationReward,
    &NamesHolder::levelCompletedArtifactReward,
    &NamesHolder::preferencesPanel,
    &NamesHolder::languagesPanel,
    &NamesHolder::rateGamePanel,
    &NamesHolder::battleScreenUnitContolPanel,
    &NamesHolder::battleScreenUpgradeBasesPanel,
    &NamesHolder::battleScreenUpgradeUnitsPanel,
    &NamesHolder::battleScreenSelectUnitMutationPanel,
    &NamesHolder::selectUnitForBasePanel,
    &NamesHolder::selectPowerPanel,
    &NamesHolder::cancelPowerOrSandboxBonusButton,
    &NamesHolder::unitOrArtifactInfoPanel,
    &NamesHolder::SandboxMapEditorNoEnemiesWarningPanel,
};

}  // namespace

bool MenuManager::IsShown(const ObjectRef& object) {
    GameObject* g = object.get();
    return g && g->activeSelf();
}

void MenuManager::Awake() {
    mainCamera = engine::Camera::main();
    // The progress record has to be loaded before Start sets the mixers from it.
    GameData::Instance()->LoadOrCreateNewGameDataIfItWasNotLoaded();
    secondsTheGameIsTurnedOn = 0;
    engine::Platform::SetTargetFrameRate(60);
    pixelHeightOfScreenForCheckingScreenRotation = engine::Screen::height();
}

void MenuManager::Start() {
    SoundAndMusic* sound = SoundAndMusic::Instance();
    // Volumes are set before the switch to the main menu below starts its music.
    sound->ChangeMusicMixerAccordingToData();
    sound->ChangeSoundMixerAccordingToData();
    TurnOffAllScreens();
    SwitchScreenToThis(NamesHolder::Get(&NamesHolder::mainMenuScreen), false);
}

void MenuManager::Update() {
    secondsTheGameIsTurnedOn += engine::Time::deltaTime;
    if (engine::Input::backKeyPressed()) BackOrEscapeButtonPress();
    if (engine::Screen::height() != pixelHeightOfScreenForCheckingScreenRotation) {
        // Storing the new height makes this block run once per change rather than on each
        // following frame.
        pixelHeightOfScreenForCheckingScreenRotation = engine::Screen::height();
        ScreenParameters::RefreshOnGameStartOrWhenTheScreenTurns();
        if (auto* aspect = engine::World::FindObjectOfType<CameraAspectScript>(true))
            aspect->SetCorrectCameraSize();
        // The battle's panels are placed after the screen parameters and camera size have been
        // brought up to date, and only while the battle is visible.
        if (IsShown(NamesHolder::Instance()->battleScreen)) BattleLevelCreator::PlaceTopAndBottomPanels();
    }
}

void MenuManager::SwitchScreenToThis(GameObject* screen, bool trueIfTransitionEffect,
                                     std::function<void()> whenShown) {
    // Refused before anything is touched: the current screen stays as it is, and whenShown is
    // dropped without running.
    if (!screen) {
        engine::Log::Write("ERROR! MenuManager was asked to switch to a screen that the scene does not have");
        return;
    }
    NamesHolder* names = NamesHolder::Instance();
    if (GameObject* shake = names->cameraHolderForAnimations.get())
        if (auto* a = shake->GetComponent<engine::Animation>()) a->Stop();
    // A pause or changed speed on the old screen must not carry over to the new one.
    engine::Time::SetTimeScale(1);
    GameObject* black = names->cameraBlackObjectForTransitions.get();
    // Ends a fade still under way, so that a new switch starts from a clean state.
    if (black) black->SetActive(false);
    activeScreen = screen;
    // A switch made during another's fade replaces both target and callback; the earlier callback
    // then never runs.
    whenShown_ = std::move(whenShown);
    if (Messages* messages = Messages::Instance()) messages->ResetMessageQueue();

    if (!trueIfTransitionEffect) {
        SceneTransitionIsInTheMiddle();
        return;
    }
    engine::Animation* fade = black ? black->GetComponent<engine::Animation>() : nullptr;
    if (!fade || !fade->GetClip("BlackScreenTransition")) {
        // Without the fade the change still happens, only without the black cover.
        engine::Log::Write(
            "WARNING! no \"BlackScreenTransition\" clip on the black transition object; switching at once");
        SceneTransitionIsInTheMiddle();
        return;
    }
    // From here the change waits for the clip. Until its middle the old screen stays on, although
    // activeScreen already names the new one.
    black->SetActive(true);
    fade->Play("BlackScreenTransition");
}

void MenuManager::TurnOffAllScreens() {
    NamesHolder* names = NamesHolder::Instance();
    // A new screen or panel must be added to this list, or it would stay on underneath the next
    // screen.
    for (auto field : kScreensAndPanels) SetShown(names->*field, false);
    // The message strip stays on; only its animated part is hidden.
    SetShown(names->messagePanel, true);
    SetShown(names->messagePanelObjectForAnimation, false);
}

void MenuManager::SceneTransitionIsInTheMiddle() {
    NamesHolder* names = NamesHolder::Instance();
    // Everything goes off before the target goes on, because the target is itself in the list.
    TurnOffAllScreens();
    SetShown(activeScreen, true);
    GameObject* screen = activeScreen.get();
    if (!screen) return;
    if (screen != names->mainMenuScreen.get()) SetShown(names->menuDustParticles, false);

    if (screen == names->mainMenuScreen.get()) {
        SoundAndMusic* sound = SoundAndMusic::Instance();
        sound->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sound->menuMusicObject);
        if (MainMenu* menu = engine::World::FindObjectOfType<MainMenu>(true)) menu->RefreshScreen();
        SetShown(names->menuDustParticles, true);
        SetShown(names->mainMenuScreen, true);
    } else if (screen == names->globalMapScreen.get()) {
        GameDataValues* data = GameData::Instance()->gameDataValues.get();
        // The size checks come first because they guard the indexes: with three completion
        // entries, index 3 does not exist and the tutorial is skipped. Otherwise it appears once,
        // while levels 2 and 3 are both uncompleted, and the flag set below keeps it from
        // returning.
        if (data && data->generalBoolArray.size() > 1 && data->thisLevelIsCompleted.size() > 3 &&
            !data->generalBoolArray[1] && !data->thisLevelIsCompleted[2] && !data->thisLevelIsCompleted[3]) {
            data->generalBoolArray[1] = true;
            GlobalMapTutorialScript::CreatePanel(0);
        }
        if (GlobalMap* map = GlobalMap::Find()) map->ShowGlobalMapAndFillGlobalMapParameters();
    } else if (screen == names->battleScreen.get()) {
        SoundAndMusic* sound = SoundAndMusic::Instance();
        sound->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sound->battleMusicObject);
        SetShown(names->battleScreen, true);
        // These panels are not children of the battle screen, so switching that on does not bring
        // them along.
        SetShown(names->battleScreenTopPanel, true);
        SetShown(names->battleScreenBuildingUIPanel, true);
        SetShown(names->battleUIPanelsHolder, true);
    } else if (screen == names->creditsScreen.get()) {
        GameData::Instance()->SaveGameData2();
    }
    // The member is emptied before the call, so the callback runs once and may itself call
    // SwitchScreenToThis. Clearing it afterwards would wipe out the callback stored by that nested
    // switch.
    if (whenShown_) std::exchange(whenShown_, nullptr)();
}

void MenuManager::BackOrEscapeButtonPress() {
    NamesHolder* names = NamesHolder::Instance();
    // Preferences are checked before any screen, so while they are open the key never reaches what
    // lies beneath, even if the panel's component is not found.
    if (IsShown(names->preferencesPanel)) {
        // The language list lies over the preferences: it is closed first.
        if (IsShown(names->languagesPanel)) {
            if (auto* languages = names->languagesPanel->GetComponent<LanguagePanel>())
                languages->BackButonClicked();
        } else if (auto* preferences = names->preferencesPanel->GetComponent<PreferencesPanel>()) {
            preferences->BackButtonPressed();
        }
        return;
    }
    if (IsShown(names->creditsScreen)) {
        if (auto* credits = names->creditsScreen->GetComponentInChildren<CreditsPanel>(true))
            credits->BackButtonClicked();
        else
            SwitchScreenToThis(names->mainMenuScreen.get(), true);
        return;
    }
    // The menu side is asked first; true means the press is used up.
    if (BackOnMenuScreens()) return;
    // Also stops a press during the fade into battle: activeScreen is already the battle, but the
    // battle is not yet visible, so nothing happens.
    if (!IsShown(names->battleScreen)) return;
    BattleDesktopControls::BackOutOfTheOpenPanelOrTheBattle();
}

bool MenuManager::BackOnMenuScreens() {
    NamesHolder* names = NamesHolder::Instance();
    // One modal panel at a time: the key closes the one on top.
    if (IsShown(names->rateGamePanel)) {
        SetShown(names->rateGamePanel, false);
        return true;
    }
    GameObject* screen = activeScreen.get();
    if (screen && screen == names->mainMenuScreen.get()) {
        // A toggle: the first press opens the quit panel, the next closes it.
        SetShown(names->battleScreenQuitGamePanel, !IsShown(names->battleScreenQuitGamePanel));
        return true;
    }
    // A screen still fading in answers as the one it is becoming.
    if (!screen || screen == names->battleScreen.get()) return false;
    // During a fade from battle to the map, activeScreen is already the map, so the key acts as
    // the map's back button and not as the battle's.
    if (screen == names->globalMapScreen.get()) {
        if (GlobalMap* map = GlobalMap::Find())
            map->ClickBackButton();
        else
            SwitchScreenToThis(names->mainMenuScreen.get(), true);
    } else if (screen == names->LevelSettingsScreen.get()) {
        if (LevelSettingsScreen* settings = LevelSettingsScreen::Find()) settings->ClickOnBackButton();
    } else if (screen == names->LoadGameOrStartNewGameScreen.get()) {
        if (LoadGameOrStartNewScreen* load = LoadGameOrStartNewScreen::Find()) load->BackButtonPressed();
    } else if (screen == names->SandboxMapEditor1Screen.get() ||
               screen == names->SandboxMapEditor2Screen.get() ||
               screen == names->SandboxMapEditor3Screen.get()) {
        SwitchScreenToThis(names->mainMenuScreen.get(), true);
    } else {
        // Other screens are left to the caller, for example the credits while they are still
        // fading in and not yet caught by its IsShown check.
        return false;
    }
    // The press counts as used even when the screen's own script was not found, so it does not
    // fall through to the battle.
    return true;
}
