/*
 * Applies a bought promotion to a unit. The GameObject overload finds the Unit component and turns
 * away a promotion that is already listed; the Unit overload then picks the action. Strength and
 * speed add their type to the list in unitData and update the unit's parameters, while doubling
 * spawns a second unit that takes over the list.
 */
#include "Battle/Items/Units/Generic/UnitPromotionWithResources.h"

#include <algorithm>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Data/BattleData.h"

void UnitPromotionWithResources::PromoteThisUnitWithThisResource(engine::GameObject* unit,
                                                                 ResourceType resourceType) {
    Unit* unitScript = unit ? unit->GetComponent<Unit>() : nullptr;
    if (!unitScript || UnitHasThisPromotion(unitScript, resourceType)) return;
    PromoteThisUnitWithThisResource(unitScript, resourceType);
}

// Makes no check for an earlier promotion, so calling this directly on a unit that already has one
// lists the type twice. Other resource types change nothing.
void UnitPromotionWithResources::PromoteThisUnitWithThisResource(Unit* unitScript,
                                                                 ResourceType resourceType) {
    switch (resourceType) {
        case ResourceType::UNIT_PROMOTION:
            PromoteThisUnit(unitScript);
            break;
        case ResourceType::UNIT_SPEED:
            IncreaseThisUnitSpeed(unitScript);
            break;
        case ResourceType::UNIT_DOUBLE:
            CreateDoubleOfThisUnit(unitScript);
            break;
        default:
            break;
    }
}

bool UnitPromotionWithResources::UnitHasThisPromotion(Unit* unitScript, ResourceType resourceType) {
    if (!unitScript || !unitScript->unitData) return false;
    const auto& list = unitScript->unitData->listOfPromotionsCurrentlyInEffectForThisUnit;
    return std::find(list.begin(), list.end(), resourceType) != list.end();
}

void UnitPromotionWithResources::PromoteThisUnit(Unit* unit) {
    if (!unit || !unit->unitData) return;
    // Listed before the update below, so the recalculation can already see the new promotion.
    unit->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.push_back(ResourceType::UNIT_PROMOTION);
    unit->UpdateUnitLevelAndUnitParameters();
    if (engine::GameObject* panel = unit->nameAndHealthInfoPanel.get(); panel)
        ItemNameAndHealthPanel::RefreshOn(panel);
}

void UnitPromotionWithResources::IncreaseThisUnitSpeed(Unit* unit) {
    if (!unit || !unit->unitData) return;
    unit->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.push_back(ResourceType::UNIT_SPEED);
    unit->UpdateUnitLevelAndUnitParameters();
}

void UnitPromotionWithResources::CreateDoubleOfThisUnit(Unit* unit) {
    if (!unit || !unit->unitData) return;
    const engine::Vec3 from = unit->LocalPosition();
    const engine::Vec2 d = UnitCreator::GetNormalizedRandomVector2();
    // The copy joins the human player's faction whatever the original's is. With from (5, 5) and d
    // (0, 1) it appears at (5, 7).
    engine::GameObject* g = UnitCreator::CreateUnitOfThisTypeAtThisPosition(
        BattleData::humanPlayerFaction, unit->unitData->unitType,
        {from.x + 2 * d.x, from.y + 2 * d.y, from.z});
    Unit* copy = g ? g->GetComponent<Unit>() : nullptr;
    // A spawn without a unit or record stops here, before it can enter the followers list.
    if (!copy || !copy->unitData) return;
    for (ResourceType r : unit->unitData->listOfPromotionsCurrentlyInEffectForThisUnit)
        copy->unitData->listOfPromotionsCurrentlyInEffectForThisUnit.push_back(r);
    copy->UpdateUnitLevelAndUnitParameters();
    unit->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.push_back(g);
    copy->ShowAppearAnimation();
    const engine::Vec2 e = UnitCreator::GetNormalizedRandomVector2();
    // A second random vector, unscaled this time, sends the copy closer to where the original
    // stood.
    copy->GoToThisWaypointAfterClick({from.x + e.x, from.y + e.y, from.z});
}
