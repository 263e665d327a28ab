/*
 * Declares the ant's frame choice and the walk state it keeps between frames.
 */
#pragma once
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"

// Ant sheets: idle 2, steps 3 and 4, loaded 6 to 8, strike 9; the highlighted set starts 8 later.
class AntSprites : public UnitSprites {
public:
    int currentSpriteArrayID = 2;
    int previousSpriteArrayID = 2;
    float timeToChangeSprite = 0;
    // Shared by all ants: each step overwrites it, and a newly loaded ant uses the latest value as
    // the delay before its first step.
    static inline float spriteChangeIntervalCoefficient = 0.05f;

    void LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) override;
    void ShowCorrectSpriteDependingOnState() override;
    void ChangeSpritesWhenMovingToWaypointDuringUpdate() override;
    void ShowAttackSpriteAndHideItAfterDelay() override;
    int GetXShiftForSpecialMode() override;

private:
    engine::Sequence HideAttackSpriteAfterDelay();
};
