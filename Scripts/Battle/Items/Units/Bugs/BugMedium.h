#pragma once
#include "Battle/Items/Units/Bugs/Bug.h"

// Bursts when it dies, hurting the fighters around it.
class BugMedium : public Bug {
public:
    void DoThisWhenHealthIsZero() override;
};
