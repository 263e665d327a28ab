/*
 * Opens the shared info panel level with the tapped sprite, and closes it again.
 */
#include "Battle/UI/TopPanel/MiscResourcesInfoPanel.h"

#include "Battle/UI/TopPanel/TopPanel.h"

void MiscResourcesInfoPanel::ClickOK() {
    gameObject()->SetActive(false);
}

void MiscResourceSpriteOnTheLeft::Click() {
    TopPanel* top = TopPanel::Current();
    engine::GameObject* info = top ? top->miscResourcesInfoPanel.get() : nullptr;
    if (!info) return;
    // Only the height comes from the sprite; x and z stay the panel's own.
    const engine::Vec3 p = info->transform().position();
    info->transform().SetPosition({p.x, transform().position().y, p.z});
    info->SetActive(true);
}
