#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
class Unit;
struct UnitData;

// Draws a unit as one frame of its kind's sheet: the frame follows the state, the walk steps while it
// moves, a strike flashes, a pulse swells or shrinks it, and freezing tints it. The kinds pick frames.
class UnitSprites : public engine::Behaviour {
public:
    // The unit on the same object; a Ref, since the battle's end removes the unit before this.
    engine::Ref<Unit> unitScript;
    std::shared_ptr<UnitData> unitData;
    std::shared_ptr<const engine::SpriteSheet> spriteArray;
    engine::SpriteRenderer* unitSpriteRenderer = nullptr;
    engine::Transform* unitSpriteTransform = nullptr;
    float animationTimer = 0;
    bool shouldShowAnimation = false;
    float midCoef = 1.5f;

    // --- virtual operations, in slot order ------------------------------------------------------------
    virtual void LoadSpriteArrayWhenCreatingUnit(std::shared_ptr<UnitData> unitData1) { (void)unitData1; }
    virtual void ShowCorrectSpriteDependingOnState() {}
    virtual void ChangeSpritesWhenMovingToWaypointDuringUpdate() {}
    virtual void ShowAttackSpriteAndHideItAfterDelay() {}
    virtual int GetXShiftForSpecialMode() { return 0; }

    // --- other operations -----------------------------------------------------------------------------
    void FillDataWhenCreatingUnit(Unit* thisUnit1);
    void ShowAppearAnimation();
    void ShowDamageAnimation();
    void ChangeColorToFrozen();
    void ChanceColorToNormal();
    void Update() override;

    // Finds the unit's sprite component, fills it and loads its sheet; the unit keeps the pointer.
    static void InitiateSpritesOfThisUnit(Unit* unit);
    // The frame index on screen now (tests and pictures); -1 when none is shown.
    int ShownFrame() const { return shownFrame; }

protected:
    // Shows frame `index` of the sheet; an index outside the sheet logs once and keeps the old frame.
    void ShowFrame(int index);
    bool UnitCarriesResource() const;
    bool UnitIsAttacking() const;
    std::uint64_t attackFlashSequence = 0;

private:
    void StartPulse(float coefficient);
    int shownFrame = -1;
    bool reportedBadFrame = false;
};
