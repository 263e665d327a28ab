#pragma once
#include "Battle/UI/SignsToObjects/SignToItem.h"

// The edge sign of a base: its faction's colour and its discovery number.
class SignToBase : public SignToItem {
public:
    void Initiate(engine::GameObject* target) override;
    // A sign from its template, pointing at the base; null when the template is missing.
    static engine::GameObject* CreateSignToThisBase(engine::GameObject* base);
};
