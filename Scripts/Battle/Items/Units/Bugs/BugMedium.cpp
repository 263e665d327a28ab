/*
 * Sets off the blast before the shared bug death, so it needs its own check against dying twice.
 */
#include "Battle/Items/Units/Bugs/BugMedium.h"

void BugMedium::DoThisWhenHealthIsZero() {
    if (IsDead()) return;
    ExplodeUnitAndDealDamageOrHealingToEnemies(6, 0.4f);
    Bug::DoThisWhenHealthIsZero();
}
