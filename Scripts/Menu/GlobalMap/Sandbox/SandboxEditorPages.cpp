/*
 * Small helpers that the editor pages share for switching screens, converting colours and placing
 * the selection frame; a missing manager, frame or button makes the call do nothing.
 */
#include "Menu/GlobalMap/Sandbox/SandboxEditorPages.h"

#include "Menu/ManMenuAndButtons/MenuManager.h"

namespace SandboxEditorPages {

void SwitchTo(NamesHolder::ObjectRef NamesHolder::*screen) {
    if (MenuManager* m = MenuManager::Instance()) m->SwitchScreenToThis(NamesHolder::Get(screen), true);
}

engine::Color ColorOf(engine::Rgba8 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

void PutSelectionFrameOn(engine::GameObject* frame, engine::GameObject* button) {
    if (!frame || !button) return;
    // The local position is copied, so frame and button need a common parent to line up.
    const engine::Vec3 p = button->transform().localPosition();
    frame->transform().SetLocalPosition({p.x, p.y, p.z + 1});
}

}  // namespace SandboxEditorPages
