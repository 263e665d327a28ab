/*
 * Fills the mutation panel with one button for each mutation of a single unit kind. ShowPanel
 * stores the kind first, because CreateMutationButton reads it from the field, then destroys the
 * buttons of the previous showing and builds new ones. A button that can't be created comes back
 * as null and is left out of the list.
 */
#include "Battle/Menu/Units/UnitMutationPanel.h"

#include "Battle/Menu/Units/UnitMutationButton.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

UnitMutationPanel* UnitMutationPanel::OnScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenSelectUnitMutationPanel);
    return g ? g->GetComponent<UnitMutationPanel>() : nullptr;
}

void UnitMutationPanel::RedrawPanel() {
    tints.Apply(BattleData::humanPlayerFaction);
}

void UnitMutationPanel::ShowPanel(UnitType type) {
    unitType = type;
    ClearPanel();
    CreateMutationButtons();
}

void UnitMutationPanel::ClearPanel() {
    // References that no longer give a button are skipped; clearing the list afterwards keeps a
    // later call from destroying the same objects again.
    for (const auto& b : buttons)
        if (UnitMutationButton* button = b.get()) engine::Destroy(button->gameObject());
    buttons.clear();
}

void UnitMutationPanel::CreateMutationButtons() {
    for (int m = 0; m < numberOfMutations; ++m)
        if (UnitMutationButton* b = CreateMutationButton(m)) buttons.emplace_back(b);
}

UnitMutationButton* UnitMutationPanel::CreateMutationButton(int imutation) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::unitMutationButtonPrefab) : nullptr;
    engine::GameObject* holder = mutationButtonsHolder.get();
    if (!prefab || !holder) return nullptr;
    engine::GameObject* g = engine::Templates::Instantiate(prefab, holder);
    auto* button = g ? g->GetComponent<UnitMutationButton>() : nullptr;
    if (!button) {
        engine::Log::Write("ERROR! mutation button template without its behaviour");
        if (g) engine::Destroy(g);
        return nullptr;
    }
    // Buttons stack downwards 6.6 apart: mutation 0 sits at y 9.5, 1 at 2.9 and 2 at -3.7.
    g->transform().SetLocalPosition({0, 9.5f - 6.6f * static_cast<float>(imutation), -2});
    button->ShowUnitTypeAndMutation(unitType, imutation);
    return button;
}

void UnitMutationPanel::ClickClose() {
    gameObject()->SetActive(false);
}
