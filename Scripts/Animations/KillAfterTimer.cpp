#include "Animations/KillAfterTimer.h"

#include "engine/core/GameObject.h"

// The engine's delayed destroy counts game time and, unlike a sequence, survives the object being
// hidden in between.
void KillAfterTimer::Start() {
    engine::Destroy(gameObject(), seconds);
}
