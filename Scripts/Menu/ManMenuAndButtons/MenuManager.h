#pragma once
#include <functional>

#include "Singleton/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

// Owns the program's screens: starts the program, switches screens (at once or behind the black
// fade), does what each screen needs when shown, handles the back key and notices a turned screen.
class MenuManager : public SingletonMono<MenuManager> {
public:
    engine::Ref<engine::GameObject> activeScreen;  // is, or is becoming, the shown screen
    float secondsTheGameIsTurnedOn = 0;            // scaled time since start
    int pixelHeightOfScreenForCheckingScreenRotation = 0;
    engine::Ref<engine::Camera> mainCamera;

    // The one way to change screens. whenShown runs once the new screen is live (at the middle of the
    // fade): what a screen's objects need from a live screen, such as a level being made, waits for it.
    void SwitchScreenToThis(engine::GameObject* screen, bool trueIfTransitionEffect,
                            std::function<void()> whenShown = {});
    // Performs the change: at once, or from the black transition at the middle of its fade.
    void SceneTransitionIsInTheMiddle();
    void TurnOffAllScreens();
    void BackOrEscapeButtonPress();

    // Shown: the object exists and is switched on.
    static bool IsShown(const engine::Ref<engine::GameObject>& object);

private:
    std::function<void()> whenShown_;
    // The back key on the menu side; false when it is left to the battle.
    bool BackOnMenuScreens();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
