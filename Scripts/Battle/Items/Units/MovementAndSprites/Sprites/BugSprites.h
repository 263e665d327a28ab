#pragma once
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"

// Bug sheets hold one block of 8 frames per bug level (level 4 first): display 1, walk 2 to 6,
// strike 7. The walk rises and falls and mirrors the sprite on each return, so the legs alternate.
class BugSprites : public UnitSprites {
public:
    int currentSpriteArrayID = 2;
    int previousSpriteArrayID = 2;
    float timeToChangeSprite = 0;
    static inline float spriteChangeIntervalCoefficient = 0.05f;
    int shiftInSpriteArray = 0;

    void LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) override;
    void ShowCorrectSpriteDependingOnState() override;
    void ChangeSpritesWhenMovingToWaypointDuringUpdate() override;
    void ShowAttackSpriteAndHideItAfterDelay() override;

protected:
    // The first frame of this unit's block in its sheet.
    virtual int ShiftForThisUnit() const;

private:
    engine::Sequence HideAttackSpriteAfterDelay();
};
