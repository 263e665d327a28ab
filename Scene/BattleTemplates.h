#pragma once

namespace scene {

// The templates a battle instantiates: bases, units of every kind and faction, and the remains.
void RegisterBattleTemplates();

}  // namespace scene
