/*
 * Grants a spell of double speed by raising a shared flag, extending a shared timer and pressing
 * the x2 button.
 */
#include "Battle/Items/Container/SpeedTimeContainer.h"

#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "Data/BattleData.h"
#include "SoundAndMusic/SoundAndMusic.h"

void SpeedTimeContainer::AddToListOfContainersAndRegister() {
    AddToThisList(BattleData::listOfSpeedTimeContainers);
}

void SpeedTimeContainer::RemoveFromListOfContainers() {
    RemoveFromThisList(BattleData::listOfSpeedTimeContainers);
}

void SpeedTimeContainer::PlayContainerOpenSound() {
    PlayThisSound(&SoundAndMusic::X2_speed);
}

void SpeedTimeContainer::GiveContainerBonus() {
    BattleData::timeSpeedContainerIsWorkding = true;
    // Added rather than assigned: a crate opened with 20 s left makes it 80 s.
    BattleData::timeSpeedContainerTimer += secondsOfDoubleSpeed;  // the battle state counts it down
    // Pressed last, so whatever the press triggers already finds the bonus running.
    if (SpeedButtonsGroup* speeds = SpeedButtonsGroup::Instance()) speeds->pressSpeedX2Button();
}
