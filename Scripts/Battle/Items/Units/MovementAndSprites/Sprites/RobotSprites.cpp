/*
 * Shows robots through pairs of frames: 2 and 3 when idle, 4 and 5 when they have a task, 6 and 7
 * with a load. The state method picks the pair, and walking only switches between its two frames,
 * so a change of task or load shows after the state method runs again. Frame 8 is the strike,
 * shown briefly by a timed sequence.
 */
#include "Battle/Items/Units/MovementAndSprites/Sprites/RobotSprites.h"

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"

namespace {
constexpr float strikeSeconds = 0.2f;
}

void RobotSprites::LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) {
    if (!unitData1) return;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        spriteArray =
            catalogue->GetUnitSpriteSheet(unitData1->faction, unitData1->unitType, unitData1->unitMutation);
    currentSpriteArrayID = previousSpriteArrayID = 2;
    timeToChangeSprite = BattleData::timeSinceRoundStart + spriteChangeIntervalCoefficient;
}

int RobotSprites::GetXShiftForSpecialMode() {
    // The second set repeats the layout 7 frames later, so idle frame 2 becomes 9 and strike 8
    // becomes 15.
    return unitScript && (unitScript->specialConditionForBaseUnitIsActive ||
                          unitScript->specialConditionForMutatedUnitIsActive)
               ? 7
               : 0;
}

void RobotSprites::ShowCorrectSpriteDependingOnState() {
    int frame = 2;
    if (UnitCarriesResource()) {
        // A load takes precedence over any target or manual order.
        frame = 6;
    } else if (unitScript) {
        const UnitState s = unitData ? unitData->unitState() : UnitState::STARTING;
        // An enemy, a resource cell other than the default one, or manual control counts as a
        // task.
        if (unitScript->targetEnemyUnit.get() || unitScript->targetResourceCell != UnitResourceCell{} ||
            s == UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED ||
            s == UnitState::WAITING_FOR_THE_NEW_COMMANDS)
            frame = 4;
    }
    currentSpriteArrayID = previousSpriteArrayID = frame;
    ShowFrame(frame + GetXShiftForSpecialMode());
    if (UnitIsAttacking()) ShowAttackSpriteAndHideItAfterDelay();
}

void RobotSprites::ChangeSpritesWhenMovingToWaypointDuringUpdate() {
    // Until the set time has passed the current frame stays, so the walk's pace does not depend on
    // the frame rate.
    if (!unitData || timeToChangeSprite >= BattleData::timeSinceRoundStart) return;
    const float interval = 0.065f / std::max(unitData->maxSpeed, 0.01f) * unitData->visualScale;
    spriteChangeIntervalCoefficient = interval;
    timeToChangeSprite = BattleData::timeSinceRoundStart + interval;
    previousSpriteArrayID = currentSpriteArrayID;
    // Each frame leads to its partner; a number outside 2 to 7 is left as it is.
    switch (currentSpriteArrayID) {
        case 2:
            currentSpriteArrayID = 3;
            break;
        case 3:
            currentSpriteArrayID = 2;
            break;
        case 4:
            currentSpriteArrayID = 5;
            break;
        case 5:
            currentSpriteArrayID = 4;
            break;
        case 6:
            currentSpriteArrayID = 7;
            break;
        case 7:
            currentSpriteArrayID = 6;
            break;
        default:
            break;
    }
    ShowFrame(currentSpriteArrayID + GetXShiftForSpecialMode());
}

void RobotSprites::ShowAttackSpriteAndHideItAfterDelay() {
    // Ends a strike still on show, so the new one gets its full 0.2 s.
    if (attackFlashSequence) StopSequence(attackFlashSequence);
    ShowFrame(8 + GetXShiftForSpecialMode());
    attackFlashSequence = StartSequence(HideAttackSpriteAfterDelay());
}

engine::Sequence RobotSprites::HideAttackSpriteAfterDelay() {
    co_await engine::WaitSeconds{strikeSeconds};
    attackFlashSequence = 0;
    // The shift is read again after the wait, so a mode that changed during the strike is
    // respected.
    ShowFrame(4 + GetXShiftForSpecialMode());
}
