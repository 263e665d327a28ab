#pragma once

namespace scene {

// The turret reload bar, the building range circle, the cannon and acid bullets and the rocket, under
// their catalogue paths.
void RegisterTurretTemplates();

}  // namespace scene
