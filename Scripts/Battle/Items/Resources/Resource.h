#pragma once
#include <string>

#include "Battle/Items/Item.h"

// A resource standing on the field as an item; its amount is the item's health.
class Resource : public Item {
public:
    void InitiateWhenDataIsFilled() override;
    std::string GetItemNameText() override;
    void DoThisWhenHealthIsZero() override;

    // The amount actually given.
    int GiveResourceIfPossible(int amountThatIsAsked);
    virtual void DoStuffAfterResourceWasGiven(int /*given*/) {}
};
