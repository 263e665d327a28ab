#include "Menu/GlobalMap/Sandbox/SandboxButton.h"

#include "Battle/LevelCreator/MapDataArraysLoaderFromMapTexture.h"
#include "Data/BattleLinks.h"
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"

void SandboxButton::EnterTheSandbox() {
    if (BattleLinks::offerToContinueThisLevelIfItHasASave &&
        BattleLinks::offerToContinueThisLevelIfItHasASave(MapDataArraysLoaderFromMapTexture::sandboxLevelID))
        return;
    SandboxEditorPages::SwitchTo(&NamesHolder::SandboxMapEditor1Screen);
    if (SandboxMapEditor1* first = SandboxMapEditor1::OfTheScene()) first->Initiate();
}
