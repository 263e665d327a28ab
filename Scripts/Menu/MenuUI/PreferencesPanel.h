#pragma once
#include <string>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel;
}

// Sound and music volumes on two sliders, the screen orientation, and the way to the languages.
// Opened over the main menu or over a battle; BackButtonPressed leaves to whichever it came from.
class PreferencesPanel : public SingletonMono<PreferencesPanel> {
public:
    engine::Ref<engine::GameObject> soundSlider;
    engine::TextLabel* soundPercentTextObject = nullptr;
    bool soundIsChanging = false;
    engine::Ref<engine::GameObject> musicSlider;
    engine::TextLabel* musicPercentTextObject = nullptr;
    bool musicIsChanging = false;
    engine::Ref<engine::GameObject> portraitOrientation;
    engine::Ref<engine::GameObject> landscapeOrientationLeft;
    engine::Ref<engine::GameObject> landscapeOrientationRight;
    engine::Ref<engine::GameObject> freeOrientation;
    engine::Ref<engine::GameObject> orientationBackground;  // the marker behind the chosen orientation

    // A slider's x for a volume: 0 at -6, 1 at +6.
    static constexpr float kSliderHalfLength = 6.f;

    void RefreshScreen();
    void MoveSoundSliderAccordingToData();
    void ShowSoundPercentsTextAccordingToData();
    void MoveMusicSliderAccordingToData();
    void ShowMusicPercentsTextAccordingToData();
    void ShowSelectedScreenOrienation();
    void ConvertMousePositionToSoundVolumeDataAndMoveSlider();
    void ConvertMousePositionToMusicVolumeDataAndMoveSlider();

    void PreferencesSoundSliderClicked();
    void PreferencesSoundSliderUnClicked();
    void PreferencesMusicSliderClicked();
    void PreferencesMusicSliderUnClicked();
    void ClickOnPortraitOrientation();
    void ClickOnLandscapeOrientationLeft();
    void ClickOnLandscapeOrientationRight();
    void ClickOnAutoOrientation();
    void LanguageButtonPressed();
    // The back key: clicks, then leaves. The on-screen button clicks by itself and only leaves.
    void BackButtonPressed();
    void LeavePreferences();
    // The top panel's difficulty, level and resource texts, in the language now chosen.
    static void RewriteTopPanelTexts();

    // Volume for a pointer world x: limited to the slider's ends.
    static float VolumeForWorldX(float x);
    // "57%" for 0.579.
    static std::string PercentText(float volume);

protected:
    void Update() override;

private:
    // The pointer's x along a slider's track: its world x while the track's row stands unscaled at
    // the centre, as in portrait; a landscape layout may move and scale the row.
    static float PointerXAlong(const engine::Ref<engine::GameObject>& slider);
};
