#pragma once
#include "Battle/Items/Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class SoundAndMusic;
class SoundObject;

// A crate on the field, hidden under the clouds until they clear over it. A tap opens it once: the
// kind's sound, look and bonus for the human, the clouds around it cleared outward, then it fades and
// goes. The four kinds override the hooks below.
class Container : public Item {
public:
    engine::Ref<engine::GameObject> brackets;  // shown around a crate in view
    engine::Collider2D* collider1 = nullptr;   // the tap area
    engine::SpriteRenderer* containerSpriteRenderer = nullptr;
    engine::Animation* spriteAnimation = nullptr;  // holds "ContainerAlphaFade"

    static constexpr float secondsBeforeFading = 0.3f;
    static constexpr float secondsBeforeRemoval = 2.0f;

    // --- virtual operations, after those of Item ----------------------------------------------------
    virtual void DiscoverCloudSells();
    virtual void AddToListOfContainersAndRegister() {}
    virtual void RemoveFromListOfContainers() {}
    virtual void PlayContainerOpenSound() {}
    virtual void ShowOpenContainerSpriteAndEffect() {}
    virtual void GiveContainerBonus() {}

    void InitiateWhenDataIsFilled() override;
    void DoStuffWhenItemBecomesVisibleToPlayer() override;
    void DoStuffWhenItemBecomesInvisibleToPlayer() override;

    void ClickOnContainer();
    bool IsOpened() const { return isOpened; }

    // The tap area passes the pointer on to the field's input, so a drag that starts on a crate still
    // moves the map; a tap (no drag, pinch or glide) opens the crate.
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void OnPointerClick(const engine::PointerEventData&) override;

protected:
    // The clouds within this many tiles, cleared from the centre outward at 7 tiles a second.
    void DiscoverCloudSellsWithinThisRadius(int radius);
    // The battle's container lists hold each crate once.
    void AddToThisList(ObjectList& list);
    void RemoveFromThisList(ObjectList& list);
    // A sound of the sound holder at volume 1 and pitch 1.
    static void PlayThisSound(SoundObject* SoundAndMusic::*sound);

private:
    void SwitchVisibleParts(bool on);
    void LeaveTheLists();
    engine::Sequence DiscoverCloudSellsAtThisStepAfterDelay(engine::Vec3 centre, engine::Vec2 firstDirection,
                                                            int step);
    engine::Sequence FadeAfterDelay();
    engine::Sequence RemoveAfterDelay();
    bool isOpened = false;
};
