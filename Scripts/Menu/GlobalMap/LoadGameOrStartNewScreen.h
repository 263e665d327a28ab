#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel;
}
struct SerializedLevelData;

// Shown instead of the level settings when the level has a battle save: continue it or start anew.
class LoadGameOrStartNewScreen : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef backgroundWithTexture;
    engine::Ref<engine::TextLabel> levelTitleText, levelTitleShadowText;
    ObjectRef normalBackgroundHolder;
    ObjectRef sandboxBackgroundHolder;

    std::shared_ptr<SerializedLevelData> serializedLevelData;  // the save read for the level
    int levelID = 0;

    void ShowLoadOrStartNewGameScreen(std::shared_ptr<SerializedLevelData> save, int levelID);
    void ShowLevelTextAndProperBackground();
    void LoadButtonPressed();
    void NewButtonPressed();
    void BackButtonPressed();

    static LoadGameOrStartNewScreen* Find();
};
