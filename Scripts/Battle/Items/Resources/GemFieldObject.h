#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Data/Enums.h"

// A gem on the field: gems charge the human's powers. Two artifacts change what a gem pays.
class GemFieldObject : public ManuallyPickableResource {
public:
    static int SpriteNumberForThisValue(int value) { return value < 10 ? 9 : value < 20 ? 10 : 11; }

    void InitiateWhenDataIsFilled() override;
    void ShowCorrectSprite() override;
    void ClickOnResource() override;
};
