/*
 * Turns an opened crate into a squad for the human player. GiveUnits fixes one type and one count,
 * then asks UnitCreator for the units one at a time, passing the crate's position.
 */
#include "Battle/Items/Container/RobotContainer.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void RobotContainer::AddToListOfContainersAndRegister() {
    AddToThisList(BattleData::listOfRobotContainers);
}

void RobotContainer::RemoveFromListOfContainers() {
    RemoveFromThisList(BattleData::listOfRobotContainers);
}

void RobotContainer::PlayContainerOpenSound() {
    PlayThisSound(&SoundAndMusic::ContainerOpen);
}

void RobotContainer::ShowOpenContainerSpriteAndEffect() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (containerSpriteRenderer && catalogue)
        containerSpriteRenderer->sprite = catalogue->GetRobotContainerOpenedSprite();
}

UnitType RobotContainer::GetUnitType() {
    static constexpr UnitType robots[] = {UnitType::ROBOT_LOADER, UnitType::ROBOT_ATTACKER,
                                          UnitType::ROBOT_DEFENDER};
    static constexpr UnitType ants[] = {UnitType::ANT_LOADER, UnitType::ANT_ATTACKER, UnitType::ANT_DEFENDER};
    // Yields 0, 1 or 2, so both arrays must keep three entries; a new unit type needs a wider
    // range as well.
    const int k = engine::Random::Range(0, 3);
    return BattleData::humanPlayerFaction == Faction::ROBOT ? robots[k] : ants[k];
}

int RobotContainer::GetNumberOfNewUnitsDependingOnBattleTimeAndUnitType() {
    // The clock is in seconds and the share stops at 1, so the squad does not grow after 1800.
    const float share = std::min(BattleData::timeSinceRoundStart / 1800.f, 1.f);
    // At 900 s the share is 0.5 and the count 10. At 300 s the formula gives 3, which is raised to
    // 5; the minimum stops mattering at about 540 s.
    return std::max(5, static_cast<int>(std::floor(20 * share)));
}

void RobotContainer::GiveUnits() {
    // Drawn once before the loop, so the whole squad is of one kind.
    const UnitType type = GetUnitType();
    const int count = GetNumberOfNewUnitsDependingOnBattleTimeAndUnitType();
    const engine::Vec3 at = gameObject()->transform().localPosition();
    // The creator places each unit 2 tiles from the crate in a direction of its own.
    for (int i = 0; i < count; ++i)
        UnitCreator::CreateUnitOfThisTypeAtThisPosition(BattleData::humanPlayerFaction, type, at);
}
