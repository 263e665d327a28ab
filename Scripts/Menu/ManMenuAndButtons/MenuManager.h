#pragma once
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

    // The one way to change screens.
    void SwitchScreenToThis(engine::GameObject* screen, bool trueIfTransitionEffect);
    // Performs the change: at once, or from the black transition at the middle of its fade.
    void SceneTransitionIsInTheMiddle();
    void TurnOffAllScreens();
    void BackOrEscapeButtonPress();

    // Shown: the object exists and is switched on.
    static bool IsShown(const engine::Ref<engine::GameObject>& object);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
