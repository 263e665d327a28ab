#pragma once

// On the hard difficulty, calls every homed fighter of the opponent home to a base that was just hit,
// at most once every ninety seconds.
class EnemyAttackedBaseHelper {
public:
    // Battle-clock time of the last call home. Kept for the whole run, neither reset nor saved.
    static inline float lastTimeTheUnitsWereSentToHelpSomeBase = 0;

    static void SendUnitsToHelpAttackedBaseIfNeeded();
};
