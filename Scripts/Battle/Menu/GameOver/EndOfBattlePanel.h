#pragma once
#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "Data/BattleData.h"
#include "NamesHolder.h"
#include "engine/core/GameObject.h"

// A panel of the end of a battle: found through its entry in the names holder, drawn in the colours
// of the player's side.
template <class T, NamesHolder::ObjectRef NamesHolder::*entry>
class EndOfBattlePanel : public BattlePanel {
public:
    panel_texts::FactionTints tints;

    static T* OnScene() {
        engine::GameObject* g = NamesHolder::Get(entry);
        return g ? g->GetComponent<T>() : nullptr;
    }

    void RedrawPanel() override {
        BattlePanel::RedrawPanel();
        tints.Apply(BattleData::humanPlayerFaction);
    }
};
