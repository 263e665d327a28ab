/*
 * Animates bugs from a sheet divided into blocks by level. Loading fixes the first frame of the
 * unit's block in shiftInSpriteArray, and the frames shown later are counted from there. The walk
 * goes up and down through its frames, with direction worked out from the current and previous
 * one, while strikes use a short timed sequence.
 */
#include "Battle/Items/Units/MovementAndSprites/Sprites/BugSprites.h"

#include <algorithm>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float strikeSeconds = 0.25f;
constexpr int highestBugLevel = 4;
}  // namespace

int BugSprites::ShiftForThisUnit() const {
    const int level = unitData ? std::clamp(unitData->itemLevel, 0, highestBugLevel) : 0;
    // Level 4 gives 0, level 1 gives 24 and level 0 gives 32. Levels outside 0 to 4 are clamped,
    // so the result stays within the five blocks.
    return 32 - 8 * level;
}

void BugSprites::LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) {
    if (!unitData1) return;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        spriteArray = catalogue->GetBugSpriteSheet(unitData1->unitType);
    currentSpriteArrayID = previousSpriteArrayID = 2;
    timeToChangeSprite = BattleData::timeSinceRoundStart + spriteChangeIntervalCoefficient;
    shiftInSpriteArray = ShiftForThisUnit();
}

void BugSprites::ShowCorrectSpriteDependingOnState() {
    ShowFrame(shiftInSpriteArray + 2);
    if (UnitIsAttacking()) ShowAttackSpriteAndHideItAfterDelay();
}

void BugSprites::ChangeSpritesWhenMovingToWaypointDuringUpdate() {
    if (!unitData || timeToChangeSprite >= BattleData::timeSinceRoundStart) return;
    const float interval = 0.055f / std::max(unitData->maxSpeed, 0.01f) * unitData->visualScale;
    spriteChangeIntervalCoefficient = interval;
    timeToChangeSprite = BattleData::timeSinceRoundStart + interval;
    // Frame 4 reached from 3 is rising and goes to 5; reached from 5 it is falling and goes to 3.
    const bool rising = currentSpriteArrayID > previousSpriteArrayID || currentSpriteArrayID == 2;
    int next = 3;  // from the start of the stride
    if (currentSpriteArrayID >= 6)
        next = 5;
    else if (currentSpriteArrayID > 2)
        next = rising ? currentSpriteArrayID + 1 : currentSpriteArrayID - 1;
    previousSpriteArrayID = currentSpriteArrayID;
    currentSpriteArrayID = next;
    if (next == 2 && unitSpriteTransform) {
        // Back at the start of the stride: the other side's legs lead now.
        engine::Vec3 s = unitSpriteTransform->localScale();
        // Flips only the sign, so the sprite keeps its size; the next return to frame 2 flips it
        // back.
        s.x = -s.x;
        unitSpriteTransform->SetLocalScale(s);
    }
    ShowFrame(shiftInSpriteArray + currentSpriteArrayID);
}

void BugSprites::ShowAttackSpriteAndHideItAfterDelay() {
    // Stops the earlier strike's timer, which would otherwise hide this strike before its time.
    if (attackFlashSequence) StopSequence(attackFlashSequence);
    ShowFrame(shiftInSpriteArray + 7);
    attackFlashSequence = StartSequence(HideAttackSpriteAfterDelay());
}

engine::Sequence BugSprites::HideAttackSpriteAfterDelay() {
    co_await engine::WaitSeconds{strikeSeconds};
    attackFlashSequence = 0;
    ShowFrame(shiftInSpriteArray + 2);
}
