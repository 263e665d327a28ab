/*
 * Chooses the sheet frames for an ant at rest, walking, carrying or striking. The current and
 * previous frame numbers are kept without the special-mode shift, which is added only when a frame
 * is shown, so the mode can change in mid-walk. A strike interrupts the display for a moment
 * through a sequence that then puts the resting frame back.
 */
#include "Battle/Items/Units/MovementAndSprites/Sprites/AntSprites.h"

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"

namespace {
constexpr float strikeSeconds = 0.25f;

// The walk 2 -> 3 -> 4 -> 3 -> 2 (or 6 -> 7 -> 8 -> 7 -> 6 with a load); from the middle frame the
// next one depends on where the walk came from.
int NextWalkFrame(int current, int previous, int base) {
    // A frame from the other set, as when a load was just picked up or dropped, restarts the walk
    // at the new base.
    if (current < base || current > base + 2) return base;
    if (current == base) return base + 1;
    if (current == base + 2) return base + 1;
    // With base 2, frame 3 goes on to 4 if it came from 2, and back to 2 if it came from 4.
    return previous == base + 2 ? base : base + 2;
}
}  // namespace

void AntSprites::LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) {
    if (!unitData1) return;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        spriteArray =
            catalogue->GetUnitSpriteSheet(unitData1->faction, unitData1->unitType, unitData1->unitMutation);
    currentSpriteArrayID = previousSpriteArrayID = 2;
    timeToChangeSprite = BattleData::timeSinceRoundStart + spriteChangeIntervalCoefficient;
}

int AntSprites::GetXShiftForSpecialMode() {
    return unitScript && (unitScript->specialConditionForBaseUnitIsActive ||
                          unitScript->specialConditionForMutatedUnitIsActive)
               ? 8
               : 0;
}

void AntSprites::ShowCorrectSpriteDependingOnState() {
    currentSpriteArrayID = previousSpriteArrayID = UnitCarriesResource() ? 6 : 2;
    ShowFrame(currentSpriteArrayID + GetXShiftForSpecialMode());
    if (UnitIsAttacking()) ShowAttackSpriteAndHideItAfterDelay();
}

void AntSprites::ChangeSpritesWhenMovingToWaypointDuringUpdate() {
    if (!unitData || timeToChangeSprite >= BattleData::timeSinceRoundStart) return;
    // Faster units step faster and larger ones slower: maxSpeed 1.3 at scale 1 gives 0.05 s. The
    // floor of 0.01 avoids dividing by zero for a fully frozen unit.
    const float interval = 0.065f / std::max(unitData->maxSpeed, 0.01f) * unitData->visualScale;
    spriteChangeIntervalCoefficient = interval;
    timeToChangeSprite = BattleData::timeSinceRoundStart + interval;
    const int next =
        NextWalkFrame(currentSpriteArrayID, previousSpriteArrayID, UnitCarriesResource() ? 6 : 2);
    previousSpriteArrayID = currentSpriteArrayID;
    currentSpriteArrayID = next;
    ShowFrame(currentSpriteArrayID + GetXShiftForSpecialMode());
}

void AntSprites::ShowAttackSpriteAndHideItAfterDelay() {
    // The running timer is stopped first, or it would end the new strike too early.
    if (attackFlashSequence) StopSequence(attackFlashSequence);
    ShowFrame(9 + GetXShiftForSpecialMode());
    attackFlashSequence = StartSequence(HideAttackSpriteAfterDelay());
}

engine::Sequence AntSprites::HideAttackSpriteAfterDelay() {
    co_await engine::WaitSeconds{strikeSeconds};
    // Zero marks that no strike is running, so the next one does not stop a finished sequence.
    attackFlashSequence = 0;
    ShowFrame(2 + GetXShiftForSpecialMode());
}
