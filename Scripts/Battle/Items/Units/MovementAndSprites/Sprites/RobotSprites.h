#pragma once
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"

// Robot sheets: pairs that the walk toggles (idle 2/3, lock-on 4/5, loaded 6/7), strike 8; the
// highlighted set starts 7 later.
class RobotSprites : public UnitSprites {
public:
    int currentSpriteArrayID = 2;
    int previousSpriteArrayID = 2;
    float timeToChangeSprite = 0;
    static inline float spriteChangeIntervalCoefficient = 0.05f;

    void LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) override;
    void ShowCorrectSpriteDependingOnState() override;
    void ChangeSpritesWhenMovingToWaypointDuringUpdate() override;
    void ShowAttackSpriteAndHideItAfterDelay() override;
    int GetXShiftForSpecialMode() override;

private:
    engine::Sequence HideAttackSpriteAfterDelay();
};
