/*
 * Shows the tutorial panels one after another. Enabling a panel hides its OK button and starts a
 * delay that brings the button back, and a click creates the next panel before destroying this
 * one. The number that CreatePanel stores in each panel decides whether another follows.
 */
#include "Tutorial/GlobalMapTutorialScript.h"

#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "engine/core/Templates.h"

using engine::GameObject;

GameObject* GlobalMapTutorialScript::CreatePanel(int k) {
    // Only templates that exist: the chain simply ends after the last one.
    const std::string path = PrefabsAndTextures::Paths::GlobalMapTutorialPrefab(k);
    if (!engine::Templates::Exists(path)) return nullptr;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetThisPrefab(path) : nullptr;
    if (!t) return nullptr;
    // On the campaign screen, so it goes when the screen goes.
    GameObject* panel = engine::Templates::Instantiate(t, {0, 0, -30}, engine::Quaternion::Identity(),
                                                       NamesHolder::Get(&NamesHolder::globalMapScreen));
    // The click handler counts on from this number, so it must be set before the button can be
    // used.
    if (panel)
        if (auto* script = panel->GetComponent<GlobalMapTutorialScript>()) script->panelNumberID = k;
    return panel;
}

void GlobalMapTutorialScript::OnEnable() {
    if (GameObject* ok = okButton.get()) ok->SetActive(false);
    StartSequence(ShowOKButtonAfterDelay());
}

engine::Sequence GlobalMapTutorialScript::ShowOKButtonAfterDelay() {
    co_await engine::WaitRealSeconds{delayBeforeOkButton};
    if (GameObject* ok = okButton.get()) ok->SetActive(true);
}

void GlobalMapTutorialScript::ClickOKButton() {
    // Panel 0 leads to 1 and 1 to 2; panel 2 only closes.
    if (panelNumberID == 0 || panelNumberID == 1) CreatePanel(panelNumberID + 1);
    engine::Destroy(gameObject());
}
