#pragma once

namespace engine {

// Animations, animators and particles advance once a frame on the World's Late hook; the hook is
// put in place the first time any of them becomes live.
void EnsureLateStepHook();

}  // namespace engine
