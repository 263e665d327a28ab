/*
 * Shrinks the button while it is held and, on a click, restores its size before playing the menu
 * sound and calling the handler.
 */
#include "Menu/ManMenuAndButtons/MenuButton.h"

#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/GameObject.h"

void MenuButton::OnPointerDown(const engine::PointerEventData&) {
    // A second press while held must not store the shrunken scale as the rest scale.
    if (pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale();
    transform().SetLocalScale(restScale_ * pressedScale);
}

void MenuButton::OnPointerUp(const engine::PointerEventData&) {
    Release();
}

void MenuButton::OnDisable() {
    Release();
}

void MenuButton::Release() {
    // Up, click and disable may all arrive for one press; only the first restores the scale.
    if (!pressed_) return;
    pressed_ = false;
    transform().SetLocalScale(restScale_);
}

void MenuButton::OnPointerClick(const engine::PointerEventData&) {
    Release();
    if (SoundAndMusic* sound = SoundAndMusic::Instance())
        if (sound->MenuClick) sound->MenuClick->PlayAttachedSound(1, 1);
    if (onClick) onClick();
}
