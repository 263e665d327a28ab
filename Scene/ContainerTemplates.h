#pragma once

namespace scene {

// The four crates, the light of an opened light crate and the bug spawn-point mark.
void RegisterContainerTemplates();

}  // namespace scene
