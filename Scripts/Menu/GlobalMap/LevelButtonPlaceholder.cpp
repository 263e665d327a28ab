/*
 * Turns a map placeholder into a working level button, passing on its level number and land. The
 * button is created under the map's holder at the placeholder's local position, so both holders
 * need matching transforms for it to land on the same spot.
 */
#include "Menu/GlobalMap/LevelButtonPlaceholder.h"

#include "Data/PrefabsAndTextures.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"

void LevelButtonPlaceholder::CreateLevelButtonAndHideThisPlaceholder(GlobalMap* globalMapScript) {
    if (!globalMapScript) return;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::levelButtonPrefab) : nullptr;
    if (!t) return;
    engine::GameObject* button = engine::Templates::Instantiate(
        t, transform().localPosition(), engine::Quaternion::Identity(), globalMapScript->buttonsHolder.get());
    if (!button) return;
    if (auto* script = button->GetComponent<LevelButton>())
        script->ShowButton(levelID, landType, globalMapScript);
    else
        engine::Log::Error("level button template has no LevelButton");
    // Only the picture is switched off; the object stays active. An early return above leaves it
    // visible.
    if (auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
}
