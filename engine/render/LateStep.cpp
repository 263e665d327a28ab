/*
 * Installs one shared Late hook, however many components ask for it, that steps animations first,
 * then animators, then particles.
 */
#include "engine/render/LateStep.h"

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void EnsureLateStepHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddHook(World::Phase::Late, [] {
        Animation::StepAll();
        Animator::StepAll();
        ParticleSystem::StepAll();
    });
}

}  // namespace engine
