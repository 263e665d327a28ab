/*
 * Opens the sandbox by asking BattleLevelSaver for a save under the sandbox level number. A save
 * leads to the screen that offers to load it, and no save leads to the first editor page. Either
 * way the switch comes first and the new screen is filled afterwards.
 */
#include "Menu/GlobalMap/Sandbox/SandboxButton.h"

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"

void SandboxButton::EnterTheSandbox() {
    // A sandbox battle left mid-way is offered first, as a campaign level's is on the map.
    constexpr int sandbox = MapDataArraysLoaderFromMapTexture::sandboxLevelID;
    if (std::shared_ptr<SerializedLevelData> save =
            BattleLevelSaver::GetThisLevelSerializedSaveData(sandbox)) {
        SandboxEditorPages::SwitchTo(&NamesHolder::LoadGameOrStartNewGameScreen);
        if (LoadGameOrStartNewScreen* screen = LoadGameOrStartNewScreen::Find())
            screen->ShowLoadOrStartNewGameScreen(save, sandbox);
        return;
    }
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor1Screen);
    if (SandboxMapEditor1* first = SandboxMapEditor1::OfTheScene()) first->Initiate();
}
