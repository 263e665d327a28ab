/*
 * Edits volumes and orientation directly in the loaded game data and redraws the controls from it,
 * so what the panel shows follows the stored values. Pressing a slider sets a flag; while it is
 * set, Update turns the pointer position into a volume, has the mixer follow and redraws the
 * slider and its percentage. Changes stay in memory until LeavePreferences saves them. That method
 * also decides whether to return to the battle, rewriting its texts first, or to the main menu.
 */
#include "Menu/MenuUI/PreferencesPanel.h"

#include <algorithm>
#include <string>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Data/SaveLoad/GameData.h"
#include "Menu/LanguageScreen/LanguagePanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/ManMenuAndButtons/MainMenu.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;

namespace {

// The result may be null, so callers test it before they touch a setting.
GameDataValues* Data() {
    return GameData::LoadedValues();
}

void PlayClick() {
    if (SoundAndMusic* s = SoundAndMusic::Instance())
        if (s->MenuClick) s->MenuClick->PlayAttachedSound(1, 1);
}

void MoveSliderTo(const engine::Ref<GameObject>& slider, float volume) {
    if (!slider) return;
    engine::Vec3 p = slider->transform().localPosition();
    // Maps 0 to 1 onto -6 to 6: a volume of 0.75 gives 0.75 * 12 - 6 = 3. This is the inverse of
    // VolumeForWorldX, so the two must change together or the slider will jump away from the
    // pointer.
    p.x = volume * 2 * PreferencesPanel::kSliderHalfLength - PreferencesPanel::kSliderHalfLength;
    slider->transform().SetLocalPosition(p);
}

// Off and on again, so that its translated labels read the language anew.
void Reshow(GameObject* g) {
    // A hidden object is left alone, because the second SetActive would otherwise bring it on
    // screen.
    if (!g || !g->activeSelf()) return;
    g->SetActive(false);
    g->SetActive(true);
}

}  // namespace

float PreferencesPanel::VolumeForWorldX(float x) {
    // Limiting x first lets a pointer dragged past an end hold the volume there: x 3 gives 9 / 12
    // = 0.75, and x 9 gives 1.
    x = std::clamp(x, -kSliderHalfLength, kSliderHalfLength);
    return std::clamp((x + kSliderHalfLength) / (2 * kSliderHalfLength), 0.f, 1.f);
}

std::string PreferencesPanel::PercentText(float volume) {
    // The cast cuts the fraction off instead of rounding, so 0.999 shows as 99% and only a full 1
    // reaches 100%.
    return std::to_string(static_cast<int>(volume * 100)) + "%";
}

float PreferencesPanel::PointerXAlong(const engine::Ref<GameObject>& slider) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return 0;
    const engine::Vec3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    GameObject* s = slider.get();
    // The slider's local x is relative to its parent, so the pointer is converted into the
    // parent's space. The slider's own space would not do, since it moves with every step of the
    // drag. Without a parent, world x is already the right measure.
    engine::Transform* row = s ? s->transform().parent() : nullptr;
    return row ? row->InverseTransformPoint(world).x : world.x;
}

// A drag is polled rather than driven by move events: it follows the pointer, even off the slider,
// until the unclick handler or LeavePreferences clears the flag.
void PreferencesPanel::Update() {
    if (soundIsChanging) ConvertMousePositionToSoundVolumeDataAndMoveSlider();
    if (musicIsChanging) ConvertMousePositionToMusicVolumeDataAndMoveSlider();
}

// Only reads the data: it neither changes the mixers nor saves.
void PreferencesPanel::RefreshScreen() {
    MoveSoundSliderAccordingToData();
    ShowSoundPercentsTextAccordingToData();
    MoveMusicSliderAccordingToData();
    ShowMusicPercentsTextAccordingToData();
    ShowSelectedScreenOrienation();
}

void PreferencesPanel::MoveSoundSliderAccordingToData() {
    if (GameDataValues* d = Data()) MoveSliderTo(soundSlider, d->soundLevelFromZeroToOne);
}

void PreferencesPanel::ShowSoundPercentsTextAccordingToData() {
    if (GameDataValues* d = Data(); d && soundPercentTextObject)
        soundPercentTextObject->text = PercentText(d->soundLevelFromZeroToOne);
}

void PreferencesPanel::MoveMusicSliderAccordingToData() {
    if (GameDataValues* d = Data()) MoveSliderTo(musicSlider, d->musicLevelFromZeroToOne);
}

void PreferencesPanel::ShowMusicPercentsTextAccordingToData() {
    if (GameDataValues* d = Data(); d && musicPercentTextObject)
        musicPercentTextObject->text = PercentText(d->musicLevelFromZeroToOne);
}

void PreferencesPanel::ShowSelectedScreenOrienation() {
    GameDataValues* d = Data();
    if (!d || !orientationBackground) return;
    GameObject* button = nullptr;
    switch (d->screenOrientation) {
        case ScreenOrient::PORTRAIT:
            button = portraitOrientation.get();
            break;
        case ScreenOrient::LANDSCAPE_TO_LEFT:
            button = landscapeOrientationLeft.get();
            break;
        case ScreenOrient::LANDSCAPE_TO_RIGHT:
            button = landscapeOrientationRight.get();
            break;
        case ScreenOrient::AUTO_ROTATION:
            button = freeOrientation.get();
            break;
    }
    if (!button) button = portraitOrientation.get();  // an unknown stored value shows the default
    if (!button) return;
    engine::Vec3 p = button->transform().position();
    // The marker takes the button's world position with a small step in z, so that the two do not
    // share one depth.
    p.z -= 0.1f;
    orientationBackground->transform().SetPosition(p);
}

void PreferencesPanel::ConvertMousePositionToSoundVolumeDataAndMoveSlider() {
    GameDataValues* d = Data();
    if (!d) return;
    // The volume must be stored before the calls below, because the slider and the text read it
    // back from the data instead of receiving it as an argument.
    d->soundLevelFromZeroToOne = VolumeForWorldX(PointerXAlong(soundSlider));
    if (SoundAndMusic* s = SoundAndMusic::Instance()) s->ChangeSoundMixerAccordingToData();
    MoveSoundSliderAccordingToData();
    ShowSoundPercentsTextAccordingToData();
}

void PreferencesPanel::ConvertMousePositionToMusicVolumeDataAndMoveSlider() {
    GameDataValues* d = Data();
    if (!d) return;
    // Stored first for the same reason as the sound volume.
    d->musicLevelFromZeroToOne = VolumeForWorldX(PointerXAlong(musicSlider));
    if (SoundAndMusic* s = SoundAndMusic::Instance()) s->ChangeMusicMixerAccordingToData();
    MoveMusicSliderAccordingToData();
    ShowMusicPercentsTextAccordingToData();
}

void PreferencesPanel::PreferencesSoundSliderClicked() {
    soundIsChanging = true;
}

void PreferencesPanel::PreferencesSoundSliderUnClicked() {
    // A release that did not begin with a press on this slider is ignored, so it makes no click
    // sound.
    if (!soundIsChanging) return;
    soundIsChanging = false;
    PlayClick();
}

void PreferencesPanel::PreferencesMusicSliderClicked() {
    musicIsChanging = true;
}

void PreferencesPanel::PreferencesMusicSliderUnClicked() {
    if (!musicIsChanging) return;
    musicIsChanging = false;
    PlayClick();
}

namespace {
// Stores the choice first, since the marker is placed from the stored value. Without loaded data
// the marker stays where it is, but the platform is still asked to turn the screen.
void ChooseOrientation(PreferencesPanel* panel, ScreenOrient o, engine::Platform::Orientation request) {
    if (GameDataValues* d = Data()) d->screenOrientation = o;
    panel->ShowSelectedScreenOrienation();
    engine::Platform::RequestOrientation(request);
}
}  // namespace

void PreferencesPanel::ClickOnPortraitOrientation() {
    ChooseOrientation(this, ScreenOrient::PORTRAIT, engine::Platform::Orientation::Portrait);
}
void PreferencesPanel::ClickOnLandscapeOrientationLeft() {
    ChooseOrientation(this, ScreenOrient::LANDSCAPE_TO_LEFT, engine::Platform::Orientation::LandscapeLeft);
}
void PreferencesPanel::ClickOnLandscapeOrientationRight() {
    ChooseOrientation(this, ScreenOrient::LANDSCAPE_TO_RIGHT, engine::Platform::Orientation::LandscapeRight);
}
void PreferencesPanel::ClickOnAutoOrientation() {
    ChooseOrientation(this, ScreenOrient::AUTO_ROTATION, engine::Platform::Orientation::Auto);
}

void PreferencesPanel::LanguageButtonPressed() {
    GameObject* languages = NamesHolder::Get(&NamesHolder::languagesPanel);
    if (!languages) {
        engine::Log::Write("WARNING! the language panel is missing; the language stays as it is");
        return;
    }
    // The language panel is activated before it is refreshed, and this panel stays open beneath
    // it.
    languages->SetActive(true);
    if (auto* panel = languages->GetComponent<LanguagePanel>()) panel->RefreshPanel();
}

void PreferencesPanel::BackButtonPressed() {
    PlayClick();
    LeavePreferences();
}

void PreferencesPanel::RewriteTopPanelTexts() {
    // The language may have changed: the top panel sets its texts up again, and so does what the
    // battle writes itself: the coming wave's name, the names on the slots, the steered unit's.
    if (TopPanel* top = TopPanel::Current()) top->SetUpTopPanel();
    if (auto* waves = engine::World::FindObjectOfType<BugWaveGenerator>(); waves && waves->isInitiated)
        waves->ShowTheComingWaveInTheTopPanel();
    GameObject* selected = BattleData::selectedBuilding.get();
    BaseScript* base = selected ? selected->GetComponent<BaseScript>() : nullptr;
    // The strip is rebuilt only while it is shown for a selected base. The base's flag tells which
    // set of buttons is up, so the same set is created again and the player's view does not
    // switch.
    if (BuildingUIPanel* strip = BuildingUIPanel::OfScene(); base && strip && strip->panelIsShown) {
        if (base->trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons)
            base->ClearPanelAndCreateUnitOrArtifactButtons();
        else
            base->ClearPanelAndCreateUnitDestroyButtons();
    }
    // The unit control panel is shown again only if it is already visible, so a language change
    // does not open it.
    GameObject* control = NamesHolder::Get(&NamesHolder::battleScreenUnitContolPanel);
    if (auto* panel =
            control && control->activeInHierarchy() ? control->GetComponent<UnitControlPanel>() : nullptr)
        panel->ShowPanel();
}

void PreferencesPanel::LeavePreferences() {
    // Ends any drag in progress. A flag left set would make the slider follow the pointer as soon
    // as the panel is shown again.
    soundIsChanging = musicIsChanging = false;
    NamesHolder* names = NamesHolder::Instance();
    // The battle screen being shown is what tells the two ways out apart; the panel keeps no
    // record of where it was opened from.
    if (names && MenuManager::IsShown(names->battleScreen)) {
        // Rebuild the battle's panel texts in the language that may have just changed.
        RewriteTopPanelTexts();
        Reshow(names->battleScreenTopPanel.get());
        Reshow(names->battleScreenBuildingUIPanel.get());
        // Puts back the battle's chosen speed: 2 is restored as 2, while 0 or less becomes 1 so
        // that time runs again.
        engine::Time::SetTimeScale(BattleData::timeScale > 0 ? BattleData::timeScale : 1.f);
        if (GameObject* p = names->preferencesPanel.get()) p->SetActive(false);
    } else {
        if (MainMenu* menu = MainMenu::Instance()) menu->RefreshScreen();
        if (MenuManager* m = MenuManager::Instance())
            m->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::mainMenuScreen), false);
        engine::Time::SetTimeScale(1);
    }
    // Both ways out reach this save, which covers the volume and orientation changes made while
    // the panel was open.
    if (GameData* g = GameData::Instance()) g->SaveGameData1();
}
