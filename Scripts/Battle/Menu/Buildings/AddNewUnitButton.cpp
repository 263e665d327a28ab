#include "Battle/Menu/Buildings/AddNewUnitButton.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/SelectUnitOrArtifactForBase.h"
#include "Data/ColorStaticData.h"

void AddNewUnitButton::ShowButton(Faction faction, BaseScript* base, int slot) {
    baseScript = base;
    buttonNumber = slot;
    const engine::Color c = ColorStaticData::GetBuildingUIButtonColor(faction);
    if (auto* r = background.get()) r->color = c;
    // White with 35 % of the way to the button colour: the plus stands out of its own background.
    if (auto* r = plusSign.get())
        r->color = {1 + (c.r - 1) * 0.35f, 1 + (c.g - 1) * 0.35f, 1 + (c.b - 1) * 0.35f,
                    1 + (c.a - 1) * 0.35f};
}

void AddNewUnitButton::ClickOnButton() {
    SelectUnitOrArtifactForBase::OpenForThisSlot(baseScript.get(), buttonNumber);
}
