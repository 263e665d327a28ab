/*
 * Plays through the building panel with simulated taps: ordering and cancelling units, removing
 * and filling slots, price colours, info panels and the upgrade hint. Most cases set the stock or
 * the base's slot data first, tap, and then compare the queue, the stock and the buttons. Writing
 * to the slot arrays does not change the buttons, so such cases rebuild them before they tap.
 * Cases about panels that pause the game also set a speed and check that it comes back on closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Buildings/Turrets/Turret.h"
#include "Battle/Menu/Buildings/AddNewUnitButton.h"
#include "Battle/Menu/Buildings/ArtifactButton.h"
#include "Battle/Menu/Buildings/RemoveUnitButton.h"
#include "Battle/Menu/InfoPanels/BuildingInfoPanel.h"
#include "Battle/Menu/InfoPanels/UnitOrArtifactInfoPanel.h"
#include "BuildingPanelFixture.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "engine/core/Log.h"

using engine::GameObject;

class BuildingPanelTest : public BuildingPanelFixture {};

TEST_F(BuildingPanelTest, TheStartingBaseShowsItsThreeSlotsAndThePointerFollowsIt) {
    ASSERT_NE(base, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->panelIsShown);
    for (int slot = 0; slot < 3; ++slot) {
        auto* button = SlotAs<UnitProductionButton>(slot);
        ASSERT_NE(button, nullptr) << slot;
        EXPECT_EQ(button->unitType, base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)]);
        // The third slot position argument aside, the x depends on the slot and on how many slots
        // there are, here three.
        EXPECT_EQ(Slot(slot)->transform().localPosition().x, BuildingUIPanel::SlotPosition(slot, 3, 0).x);
        // The picture is frame 0 of the kind's sheet.
        EXPECT_EQ(button->unitSprite->sprite,
                  PrefabsAndTextures::Instance()->GetFrameOfThisSpriteArray(
                      PrefabsAndTextures::Paths::UnitSpriteSheet(Faction::ANT, button->unitType, 0), 0));
    }
    EXPECT_EQ(SlotAs<UnitProductionButton>(0)->resourceTextObject->text, "10");
    // Inside the safe area: the strip's lowest button pixel is above the bottom inset.
    const engine::RectF safe = engine::Screen::safeArea();
    // safe.y is in pixels while the button is laid out in world units, so the 2.1 units from its
    // centre down to its edge are converted first.
    EXPECT_GT(Px(Slot(0)).y - 2.1f * engine::Camera::main()->pixelsPerWorldUnit(), safe.y);
    const float baseX = base->gameObject()->transform().position().x;
    EXPECT_NEAR(panel->pointerToSelectedBuilding->transform().position().x, baseX, 1e-4f);
    // Panning the base off the view hides the strip and empties it.
    NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift)
        ->transform()
        .SetLocalPosition({-40, -40, 0});
    // The panel notices only during a frame that the base has left the view.
    Frames(1);
    EXPECT_FALSE(panel->panelIsShown);
    // The buttons may still hang on the holder, so the check asks whether they are destroyed and
    // not whether the holder is empty.
    for (engine::Transform* c : panel->contentHolder->transform().children())
        EXPECT_TRUE(c->gameObject()->IsDestroyed()) << c->gameObject()->name();
}

TEST_F(BuildingPanelTest, HoldingAProductionButtonRepeatsAfterSixTenthsNeverCloserThanTheRepeat) {
    // A hold of 0.4 or 0.55 s ends before the first repeat, so only the tap on release orders.
    // With a time scale of 0 even 1.2 s give just that tap, because the repeat runs on game time.
    struct Case {
        float holdSeconds;
        float timeScale;
        int ordersAtLeast, ordersAtMost;
    };
    // 1.2 s: the tap and repeats at about 0.62, 0.75, 0.88, 1.02 and 1.15 s.
    for (const Case c :
         {Case{0.4f, 1, 1, 1}, Case{0.55f, 1, 1, 1}, Case{1.2f, 1, 5, 6}, Case{1.2f, 0, 1, 1}}) {
        SCOPED_TRACE(c.holdSeconds);
        // Each case begins with an empty queue and energy for 100 orders at 10 each, so neither
        // old orders nor money can change the count.
        base->ClearRobotProductionQueue();
        SetStock(ResourceType::ENERGY, 1000);
        engine::Time::SetTimeScale(c.timeScale);
        const engine::Vec2 at = Px(Slot(0));
        std::vector<float> orderTimes;
        float held = 0;
        std::size_t seen = 0;
        Raw(engine::Input::Kind::Down, at);
        while (held < c.holdSeconds) {
            Frames(1);
            // Counts frames of a sixtieth of a second in real time, independent of the time scale
            // of the case.
            held += 1.f / 60.f;
            // Notes for each new order the time of the frame in which it appeared. More than one
            // order in a frame would get the same time and fail the spacing check below.
            for (; seen < Queue().size(); ++seen) orderTimes.push_back(held);
        }
        Up(at);
        for (; seen < Queue().size(); ++seen) orderTimes.push_back(held);
        // The scale is global, so it goes back to 1 before the next case or test.
        engine::Time::SetTimeScale(1);
        // Five repeats and the tap on release make 6; the lower bound of 5 leaves room for one
        // repeat that slips past the end of the hold.
        EXPECT_GE(static_cast<int>(Queue().size()), c.ordersAtLeast);
        EXPECT_LE(static_cast<int>(Queue().size()), c.ordersAtMost);
        // Held orders come after 0.6 s and at least 0.12 s apart; the last one is the release's tap.
        for (std::size_t i = 0; i + 1 < orderTimes.size(); ++i) {
            EXPECT_GT(orderTimes[i], 0.6f);
            // The gap of 0.12 s is 7.2 frames, so a repeat comes on the eighth frame, about 0.133
            // s after the last. The small tolerance covers the rounding from adding up sixtieths.
            if (i > 0) EXPECT_GE(orderTimes[i] - orderTimes[i - 1], 0.12f - 1e-4f);
        }
        EXPECT_FALSE(SlotAs<UnitProductionButton>(0)->buttonIsCurrentlyHeld);
    }
}

TEST_F(BuildingPanelTest, CancelTakesTheSlotsLastOrderBackWithItsFullPrice) {
    SetStock(ResourceType::ENERGY, 200);
    Tap(Slot(0));
    Tap(Slot(1));
    Tap(Slot(0));
    // The queue holds slot numbers in the order of the taps, so orders of different slots can
    // alternate.
    EXPECT_EQ(Queue(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Stock(ResourceType::ENERGY), 200 - 10 - 50 - 10);
    // The label counts only this slot's own orders: two of the three in the queue.
    EXPECT_EQ(SlotAs<UnitProductionButton>(0)->numberOfUnitsAddedToTheQueue->text, "+2");
    // Only the slot at the head of the queue shows its bar and its cancel button.
    auto* head = SlotAs<UnitProductionButton>(0);
    EXPECT_TRUE(head->cancelButton->activeSelf());
    EXPECT_TRUE(head->productionProgressBar->activeSelf());
    EXPECT_FALSE(SlotAs<UnitProductionButton>(1)->cancelButton->activeSelf());
    Tap(head->cancelButton.get());
    // The last 0 goes, not the first, so the order at the head stays where it is. The 10 energy
    // come back in full: 130 + 10 = 140.
    EXPECT_EQ(Queue(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Stock(ResourceType::ENERGY), 140);
    EXPECT_EQ(SlotAs<UnitProductionButton>(0)->numberOfUnitsAddedToTheQueue->text, "+1");
    // A base that is gone: the button logs and removes itself.
    auto* orphan = SlotAs<UnitProductionButton>(0);
    orphan->parentBuildingBase = nullptr;
    engine::Log::Capture log;
    // The button will be destroyed, after which the plain pointer may not be used any more. The
    // reference taken beforehand turns null and can be asked.
    const engine::Ref<engine::GameObject> orphanObject(orphan->gameObject());
    orphan->ClickOnCancelButton();
    EXPECT_TRUE(log.Contains("ERROR! ClickOnProductionButton parentItemObject = null 2"));
    Frames(1);
    EXPECT_FALSE(orphanObject.get()) << "the button removed itself";
}

TEST_F(BuildingPanelTest, RemovalModeChargesEachSlotsPriceAndDropsItsQueueWithoutRefund) {
    // The toggle's place: 3 left of the first slot below four slots, 2.2 from four on.
    for (int n = 1; n <= 4; ++n) {
        panel->PlaceRemoveButtonForThisNumberOfSlots(n);
        EXPECT_FLOAT_EQ(panel->removeUnitButton->transform().localPosition().x,
                        BuildingUIPanel::SlotPosition(0, n, 0).x + (n < 4 ? -3.f : -2.2f));
        EXPECT_FLOAT_EQ(panel->removeUnitButton->transform().localPosition().y, 18.84f);
    }
    // The loop left the toggle where it belongs for four slots; this puts it back for the slots
    // the base really has.
    base->PlaceRemoveButtonAtCorrectPosition();
    // Slot 0 holds the loader (10 water), slot 2 the defender (free); an empty slot prices at 10.
    base->baseData->arrayOfChosenUnitTypes[1] = UnitType::NULL_;
    struct Price {
        int slot, price;
    };
    for (const Price p : {Price{0, 10}, Price{1, 10}, Price{2, 0}})
        EXPECT_EQ(BuildingUIPanel::GetPriceOfRemovingThisButton(p.slot, base), p.price) << p.slot;
    // With the free defender gone, the overlay shows below the cheapest price.
    EXPECT_EQ(panel->GetMinPriceToRemoveButton(), 0);
    // The cheapest price is taken over all slots. With a unit that is not free in slot 2, it rises
    // from 0 to 10.
    base->baseData->arrayOfChosenUnitTypes[2] = UnitType::ANT_REPAIR;
    EXPECT_EQ(panel->GetMinPriceToRemoveButton(), 10);
    SetStock(ResourceType::WATER, 9);
    // No frame runs between setting the stock and this check, so the overlay has to follow the
    // change of the stock at once.
    EXPECT_TRUE(panel->removeUnitButtonOverlayRenderer->activeSelf());
    SetStock(ResourceType::WATER, 10);
    EXPECT_FALSE(panel->removeUnitButtonOverlayRenderer->activeSelf());
    // Slot 1 gets a unit again, so that it can take orders below. The buttons still show the old
    // slots until they are rebuilt.
    base->baseData->arrayOfChosenUnitTypes[1] = UnitType::ANT_WATER;
    base->ClearPanelAndCreateUnitOrArtifactButtons();

    SetStock(ResourceType::ENERGY, 1000);
    for (int slot : {0, 1, 0, 0, 1}) Tap(Slot(slot));
    ASSERT_EQ(Queue(), (std::vector<int>{0, 1, 0, 0, 1}));
    Tap(panel->removeUnitButton.get());
    // The toggle swaps the buttons in the same slots, so a tap on a slot now removes its unit
    // instead of ordering one.
    ASSERT_FALSE(base->trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons);
    auto* remove = SlotAs<RemoveUnitButton>(0);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->resourcePrice->text, "10");
    EXPECT_EQ(remove->resourceType, ResourceType::WATER);

    // Too little water: the tap does nothing.
    SetStock(ResourceType::WATER, 9);
    // Taken after the orders were paid, so that a refund of any size would show.
    const int energy = Stock(ResourceType::ENERGY);
    Tap(Slot(0));
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[0], UnitType::ANT_LOADER);
    // A tap that cannot be paid leaves both the unit and all five orders in place.
    EXPECT_EQ(Queue().size(), 5u);
    // Enough: the slot empties, its three orders go unrefunded, the others keep their order.
    SetStock(ResourceType::WATER, 25);
    Tap(Slot(0));
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[0], UnitType::NULL_);
    // Taking every 0 out of 0, 1, 0, 0, 1 leaves 1, 1.
    EXPECT_EQ(Queue(), (std::vector<int>{1, 1}));
    // Only the removal itself is charged: 25 - 10 = 15.
    EXPECT_EQ(Stock(ResourceType::WATER), 15);
    EXPECT_EQ(Stock(ResourceType::ENERGY), energy);
    // A paid removal ends the mode by itself, and the emptied slot now offers to add a unit.
    EXPECT_TRUE(base->trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons);
    EXPECT_NE(SlotAs<AddNewUnitButton>(0), nullptr);
}

TEST_F(BuildingPanelTest, TheSelectionPanelOffersWhatTheBaseCanTakeAndGivesTheSpeedBack) {
    // A speed of 2 lets the checks tell the player's speed from a plain reset to 1.
    BattleData::timeScale = 2;
    engine::Time::SetTimeScale(2);
    // An empty slot carries the add button, and a tap on that opens the selection.
    base->baseData->arrayOfChosenUnitTypes[2] = UnitType::NULL_;
    base->ClearPanelAndCreateUnitOrArtifactButtons();
    // Everything is locked first and then three artifacts are opened, so the offers below do not
    // depend on what the level or the saved values unlocked.
    BattleData::thisArtifactIsUnlockedArray.assign(EnumCount<ArtifactType>, false);
    BattleData::thisArtifactIsUnlockedArray[static_cast<std::size_t>(ArtifactType::TURRET_CANNON)] = true;
    BattleData::thisArtifactIsUnlockedArray[static_cast<std::size_t>(ArtifactType::TURRET_ROCKET_LAUNCHER)] =
        true;
    BattleData::thisArtifactIsUnlockedArray[static_cast<std::size_t>(ArtifactType::WRENCH)] = true;
    // Another base of the player holds the wrench.
    BaseScript* other =
        BuildingCreator::CreateBuilding(0, BuildingType::BASE, BattleData::humanPlayerFaction, 90, 90)
            ->GetComponent<BaseScript>();
    // The slot should hold the artifact alone, so its unit is cleared before the wrench goes in.
    other->baseData->arrayOfChosenUnitTypes[0] = UnitType::NULL_;
    other->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::WRENCH;

    Tap(Slot(2));
    ASSERT_TRUE(selection->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    // Five units and 13 artifacts are listed, whether they can be installed or not.
    EXPECT_EQ(selection->listOfAllButtonScripts.size(), 5u + 13u);
    struct Offer {
        UnitType unit;
        ArtifactType artifact;
        bool installable;
    };
    // A base that carries a turret takes no second one, so this field is cleared for the cannon to
    // count as installable.
    base->baseData->turretType = ArtifactType::NULL_;
    for (const Offer o : {Offer{UnitType::ANT_LOADER, ArtifactType::NULL_, false},  // in slot 0 already
                          Offer{UnitType::ANT_ATTACKER, ArtifactType::NULL_, true},
                          Offer{UnitType::NULL_, ArtifactType::TURRET_CANNON, true},
                          Offer{UnitType::NULL_, ArtifactType::WRENCH, false},            // in another base
                          Offer{UnitType::NULL_, ArtifactType::LIGHTNING_FIELD, false}})  // locked
        EXPECT_EQ(selection->CanInstallButton(Choice(o.unit, o.artifact)), o.installable)
            << ToString(o.unit) << " " << ToString(o.artifact);
    // Dimmed choices can still be read.
    UnitOrArtifactButtonForSelection* loader = Choice(UnitType::ANT_LOADER);
    // Half opacity marks a choice that cannot go in; it still reacts to a tap and shows its name.
    EXPECT_FLOAT_EQ(loader->unitOrArtifactSprite->color.a, 0.5f);
    Tap(loader->gameObject());
    EXPECT_EQ(selection->selectedButton.get(), loader);
    EXPECT_TRUE(selection->unitOrArtifactName->gameObject()->activeSelf());
    EXPECT_EQ(selection->unitOrArtifactName->text, "loader ant");
    // A locked artifact tells where it is won.
    UnitOrArtifactButtonForSelection* lightning = Choice(UnitType::NULL_, ArtifactType::LIGHTNING_FIELD);
    Tap(lightning->gameObject());
    EXPECT_TRUE(lightning->lockObject->activeSelf());
    // Level ids start at 0 while the player counts from 1, so id 0 is shown as level 1.
    EXPECT_EQ(selection->unlockText->text,
              "unlocks at level " + std::to_string(SelectUnitOrArtifactForBase::GetLevelToUnlockArtifact(
                                                       ArtifactType::LIGHTNING_FIELD) +
                                                   1));
    // The second tap on the same choice clears it.
    Tap(lightning->gameObject());
    EXPECT_EQ(selection->selectedButton.get(), nullptr);
    // OK with a choice that cannot go in only closes.
    Tap(loader->gameObject());
    // Calls the handler directly; the real button is tapped further down.
    selection->ClickOKButton();
    EXPECT_FALSE(selection->gameObject()->activeSelf());
    // The speed comes back although nothing was installed.
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[2], UnitType::NULL_);

    // A turret does not go into a base that carries one.
    base->baseData->arrayOfChosenArtifactTypes[1] = ArtifactType::TURRET_ROCKET_LAUNCHER;
    // Slot 1 should hold the launcher alone, so its unit has to go; the rebuild then gives the
    // slot an artifact button.
    base->baseData->arrayOfChosenUnitTypes[1] = UnitType::NULL_;
    base->ClearPanelAndCreateUnitOrArtifactButtons();
    EXPECT_NE(SlotAs<ArtifactButton>(1), nullptr);
    Tap(Slot(2));
    // The cannon is still unlocked and was installable above; the launcher in slot 1 is what rules
    // it out now.
    EXPECT_FALSE(selection->CanInstallButton(Choice(UnitType::NULL_, ArtifactType::TURRET_CANNON)));
    Tap(Choice(UnitType::ANT_ATTACKER)->gameObject());
    EXPECT_TRUE(Choice(UnitType::ANT_ATTACKER)->markThatTheDescriptionIsShowing->activeSelf());
    Tap(Child(selection->gameObject(), "OKButton"));
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[2], UnitType::ANT_ATTACKER);
    EXPECT_EQ(base->baseData->arrayOfChosenArtifactTypes[2], ArtifactType::NULL_);
    // The base's slots were applied: the rocket launcher written into slot 1 is armed now.
    EXPECT_NE(base->gameObject()->GetComponent<Turret>(), nullptr);
    EXPECT_EQ(SlotAs<UnitProductionButton>(2)->unitType, UnitType::ANT_ATTACKER);
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
}

TEST_F(BuildingPanelTest, ButtonsTakeTheColoursOfWhatThePlayerCanPay) {
    // With all upgrades at level 0 the prices are known, whatever the level gave the base.
    base->baseData->levelOfBaseUpgradesArray = {0, 0, 0};
    auto* water = SlotAs<UnitProductionButton>(1);  // 50 energy
    const engine::Color green = ColorStaticData::GetActiveBuyButtonGreenColor();
    const engine::Color grey = ColorStaticData::GetInactiveBuyButtonGreyColor();
    // Each row lifts one stock over its limit: energy from 49 to 50 changes only the unit button,
    // then water from 9 to 10 changes only the upgrade button. This shows which stock each colour
    // follows.
    struct Case {
        int energy, water;
        bool waterAntAffordable;
        engine::Color upgrade;
    };
    // The cheapest base upgrade is 10 water (health and slots).
    for (const Case c : {Case{49, 9, false, grey}, Case{50, 9, true, grey}, Case{50, 10, true, green}}) {
        SetStock(ResourceType::ENERGY, c.energy);
        SetStock(ResourceType::WATER, c.water);
        EXPECT_EQ(water->NoMoneyBackgeoundOnTop->activeSelf(), !c.waterAntAffordable) << c.energy;
        EXPECT_EQ(panel->upgradeButtonBackground->color, c.upgrade) << c.water;
    }
    // Judged with the 10 water left over from the last row.
    EXPECT_TRUE(BuildingUIPanel::CanMakeAtLeastOneBaseUpgrade(base));
    base->baseData->levelOfBaseUpgradesArray = {7, 3, 3};  // every kind at its top level
    EXPECT_FALSE(BuildingUIPanel::CanMakeAtLeastOneBaseUpgrade(base));
}

TEST_F(BuildingPanelTest, InfoPanelsDescribeOverThePausedGame) {
    BattleData::timeScale = 3;
    engine::Time::SetTimeScale(3);
    // Set after the panel was built, so the title, text and picture have to be looked up when the
    // info panel opens.
    BattleData::playerUnitMutatuion[static_cast<std::size_t>(UnitType::ANT_LOADER)] = 2;
    auto* panelOfKinds = UnitOrArtifactInfoPanel::OfScene();
    Tap(Child(Slot(0), "InfoButton"));
    ASSERT_TRUE(panelOfKinds->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    EXPECT_EQ(panelOfKinds->titleText->text, TranslationData::GetTextBasedOnTextID("ANT_LOADER_2"));
    // Looks for only the first 8 characters, anywhere in the label, so the rest of the text may be
    // laid out differently from the table.
    EXPECT_NE(panelOfKinds->descriptionText->text.find(
                  TranslationData::GetTextBasedOnTextID("ANT_LOADER_2_description").substr(0, 8)),
              std::string::npos);
    // The picture has to come from the sheet of mutation 2, not from that of the plain unit.
    EXPECT_EQ(panelOfKinds->sprite->sprite,
              PrefabsAndTextures::Instance()->GetFrameOfThisSpriteArray(
                  PrefabsAndTextures::Paths::UnitSpriteSheet(Faction::ANT, UnitType::ANT_LOADER, 2), 0));
    Tap(Child(panelOfKinds->gameObject(), "CloseButton"));
    EXPECT_FALSE(panelOfKinds->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 3);

    // No tap opens the panel this time, so its object is switched on by hand before it is filled.
    // With NULL_ as the unit, the artifact decides what is shown.
    panelOfKinds->gameObject()->SetActive(true);
    panelOfKinds->ShowPanel(UnitType::NULL_, ArtifactType::ENERGY_REACTOR);
    EXPECT_EQ(panelOfKinds->titleText->text, "energy reactor");
    EXPECT_EQ(panelOfKinds->sprite->sprite,
              PrefabsAndTextures::Instance()->GetArtifactSprite(ArtifactType::ENERGY_REACTOR));
    panelOfKinds->ClickCloseButton();

    // The base's own panel, from the strip's info button.
    SetStock(ResourceType::ENERGY, 100);
    // Puts one order into the queue, which the panel is expected to count below.
    Tap(Slot(0));
    Tap(panel->buildingInfoButton.get());
    BuildingInfoPanel* info = BuildingInfoPanel::OfScene();
    ASSERT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    EXPECT_EQ(info->nameText->text, "base");
    EXPECT_EQ(info->text0->text, "health: 150/150");
    // Three slots in use out of the four a base can have.
    EXPECT_EQ(info->text2->text, "production slots: 3/4");
    EXPECT_EQ(info->text3->text, "in the queue: 1");
    Tap(Child(info->gameObject(), "CloseButton"));
    EXPECT_FALSE(info->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 3);
}

TEST_F(BuildingPanelTest, TheUpgradeHintComesOnceWhenTheShownBaseIsHurtAndAnUpgradeIsAffordable) {
    // A reference into the saved values, so the test both clears the flag and sees it being set.
    auto& flags = GameData::LoadedValues()->generalBoolArray;
    ASSERT_GE(flags.size(), 3u);
    flags[2] = false;
    BattleData::timeScale = 2;
    engine::Time::SetTimeScale(2);
    // Just enough for the cheapest upgrade, which costs 10 water while nothing has been upgraded.
    SetStock(ResourceType::WATER, 10);
    // A hit weighs the health it finds: the hit that brings the base to 100 of 150 is not yet seen.
    base->TryToTakeDamageAndReturnTrueIfDied(50, nullptr, {0, 0}, 0);
    EXPECT_FALSE(panel->upgradeBaseInfoPanel->activeSelf());
    // This hit finds 100 of 150 health, which is low enough for the hint, even though it takes
    // only 1 itself.
    base->TryToTakeDamageAndReturnTrueIfDied(1, nullptr, {0, 0}, 0);
    ASSERT_TRUE(panel->upgradeBaseInfoPanel->activeInHierarchy());
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);
    // Entry 2 remembers that the hint was given, and this is what keeps it from coming again.
    EXPECT_TRUE(flags[2]);
    Tap(Child(panel->upgradeBaseInfoPanel.get(), "OKButton"));
    EXPECT_FALSE(panel->upgradeBaseInfoPanel->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 2);
    // The base is hurt more than before and the water is still there, so only the remembered flag
    // can hold the hint back.
    base->TryToTakeDamageAndReturnTrueIfDied(20, nullptr, {0, 0}, 0);
    EXPECT_FALSE(panel->upgradeBaseInfoPanel->activeSelf());
}
