/*
 * Handles a crate from its arrival on the field to its removal. InitiateWhenDataIsFilled lists it
 * and sets its visible parts, and the visibility hooks switch those parts later. Pointer events go
 * to the field's input, and a click that was a real tap reaches ClickOnContainer. That method
 * opens the crate once, calls the kind's hooks for sound, look and bonus, and starts timed
 * sequences that clear clouds, fade the crate and destroy it.
 */
#include "Battle/Items/Container/Container.h"

#include <algorithm>
#include <exception>

#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Data/BattleData.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
// At 10 degrees apart, 36 directions make one full circle, so this number and the angle step in
// DiscoverCloudSellsAtThisStepAfterDelay must change together.
constexpr int kDirections = 36;
constexpr float kStepsPerSecond = 7;

BattleInputAndMapMovementAndZoom* FieldInput() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleInputAndMapMovementAndZoom.get() : nullptr;
}
}  // namespace

// --- start -----------------------------------------------------------------------------------------

void Container::InitiateWhenDataIsFilled() {
    Item::InitiateWhenDataIsFilled();
    // Without a record the crate is neither listed nor shown or hidden here.
    if (!itemData) return;
    AddToListOfContainersAndRegister();
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenContainersHolder))
        gameObject()->transform().SetParent(holder, false);
    if (itemData->isCurrentlyVisibleByPlayer)
        DoStuffWhenItemBecomesVisibleToPlayer();
    else
        DoStuffWhenItemBecomesInvisibleToPlayer();
}

// --- visibility ------------------------------------------------------------------------------------

void Container::DoStuffWhenItemBecomesVisibleToPlayer() {
    Item::DoStuffWhenItemBecomesVisibleToPlayer();
    SwitchVisibleParts(true);
}

void Container::DoStuffWhenItemBecomesInvisibleToPlayer() {
    Item::DoStuffWhenItemBecomesInvisibleToPlayer();
    SwitchVisibleParts(false);
}

void Container::SwitchVisibleParts(bool on) {
    if (containerSpriteRenderer) containerSpriteRenderer->SetEnabled(on);
    if (spriteAnimation) spriteAnimation->SetEnabled(on);
    // An opened crate keeps its tap area and brackets off: it opens once.
    const bool tappable = on && !isOpened;
    if (engine::GameObject* b = brackets.get()) b->SetActive(tappable);
    if (collider1) collider1->SetEnabled(tappable);
}

// --- tap -------------------------------------------------------------------------------------------

void Container::OnPointerDown(const engine::PointerEventData&) {
    if (BattleInputAndMapMovementAndZoom* input = FieldInput()) input->PointerDownOnAnItemOverTheField();
}

void Container::OnPointerUp(const engine::PointerEventData&) {
    if (BattleInputAndMapMovementAndZoom* input = FieldInput()) input->PointerUpOnAnItemOverTheField();
}

void Container::OnPointerClick(const engine::PointerEventData&) {
    BattleInputAndMapMovementAndZoom* input = FieldInput();
    // With no field input to ask, each click counts as a tap and the crate can still be opened.
    if (!input || input->TheLastTouchWasATap()) ClickOnContainer();
}

void Container::ClickOnContainer() {
    if (isOpened || !itemData || !itemData->isCurrentlyVisibleByPlayer) return;
    // Set before anything else, because the object lives on for two seconds. It blocks a second
    // bonus and keeps SwitchVisibleParts from turning the tap area back on if visibility changes
    // meanwhile.
    isOpened = true;
    if (engine::GameObject* b = brackets.get()) b->SetActive(false);
    if (collider1) collider1->SetEnabled(false);
    // Off the lists at once, so a battle saved while it fades does not keep an opened crate.
    LeaveTheLists();
    PlayContainerOpenSound();
    ShowOpenContainerSpriteAndEffect();
    GiveContainerBonus();
    DiscoverCloudSells();
    // Both sequences count from the tap: the fade starts at 0.3 seconds and removal comes at 2,
    // leaving 1.7 seconds for the animation.
    StartSequence(FadeAfterDelay());
    StartSequence(RemoveAfterDelay());
}

engine::Sequence Container::FadeAfterDelay() {
    co_await engine::WaitSeconds{secondsBeforeFading};
    if (spriteAnimation) {
        spriteAnimation->Stop();
        spriteAnimation->Play("ContainerAlphaFade");
    }
}

engine::Sequence Container::RemoveAfterDelay() {
    co_await engine::WaitSeconds{secondsBeforeRemoval};
    // The lists were already left at the tap. Erasing an absent entry does nothing, so repeating
    // it is harmless.
    LeaveTheLists();
    engine::Destroy(gameObject());
}

void Container::AddToThisList(ObjectList& list) {
    const ObjectRef self(gameObject());
    // The search before adding keeps a crate from being listed twice if it registers again.
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void Container::RemoveFromThisList(ObjectList& list) {
    std::erase(list, ObjectRef(gameObject()));
}

void Container::LeaveTheLists() {
    RemoveFromThisList(BattleData::listOfRobotContainers);  // whatever the kind
    RemoveFromListOfContainers();
}

void Container::PlayThisSound(SoundObject* SoundAndMusic::*sound) {
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->*sound) (s->*sound)->PlayAttachedSound(1, 1);
}

// --- clouds ----------------------------------------------------------------------------------------

void Container::DiscoverCloudSells() {
    DiscoverCloudSellsWithinThisRadius(2);
}

void Container::DiscoverCloudSellsWithinThisRadius(int radius) {
    if (!gameObject()->activeInHierarchy()) return;
    const Vec3 centre = gameObject()->transform().localPosition();
    // Drawn once and shared by all rings, so each ring continues the same 36 rays outward.
    const Vec2 first = GetNormalizedRandomVector2();
    // One sequence per ring: step i clears i tiles out along all 36 directions after i / 7 seconds.
    for (int step = 1; step <= radius; ++step)
        StartSequence(DiscoverCloudSellsAtThisStepAfterDelay(centre, first, step));
}

// The vectors are passed by value because the coroutine resumes after the caller's loop has
// finished, when references to its locals would be dangling.
engine::Sequence Container::DiscoverCloudSellsAtThisStepAfterDelay(Vec3 centre, Vec2 firstDirection,
                                                                   int step) {
    // Ring 1 is cleared after about 0.14 seconds and ring 2 after about 0.29, which makes the
    // clouds open outward.
    co_await engine::WaitSeconds{static_cast<float>(step) / kStepsPerSecond};
    // An exception ends this ring's remaining directions and is logged. Other rings run in their
    // own sequences and carry on.
    try {
        for (int k = 0; k < kDirections; ++k) {
            const Vec2 d =
                HelperMethods::RotateVector2ByThisAngle(firstDirection, 10.f * static_cast<float>(k));
            const float i = static_cast<float>(step);
            CheckThisPositionForCloud({centre.x + i * d.x, centre.y + i * d.y, centre.z});
        }
    } catch (const std::exception& e) {
        Log::Write(std::string("ERROR while trying to discover new cells: ") + e.what());
    }
}
