#pragma once
#include <optional>

#include "Battle/Items/Units/Ants/AttackerAnt.h"

// Big and doubly healthy for its first two minutes, then smaller and ordinary; losing the bonus can
// kill it.
class AttackerAnt2 : public AttackerAnt {
public:
    static constexpr float secondsOfBonus = 120.f;

    void InitiateWhenDataIsFilled() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    void UpdateUnitLevelAndUnitParameters() override;

private:
    // The bonus last applied to health and size; none before the first decision.
    std::optional<bool> bonusShown;
    void ShowBonus(bool on);
};
