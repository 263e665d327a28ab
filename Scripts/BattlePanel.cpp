#include "BattlePanel.h"

#include <algorithm>

#include "Data/BattleData.h"

void BattlePanel::Start() {
    RedrawPanel();
    auto& list = BattleData::listOfBattlePanels;
    engine::Ref<BattlePanel> self(this);
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}
