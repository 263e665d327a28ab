#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Battle/Items/Buildings/SendUnitsSign.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Menu/Buildings/AddNewUnitButton.h"
#include "Battle/Menu/Buildings/RemoveUnitButton.h"
#include "BuildingPanelFixture.h"
#include "Menu/Messages/MessagePanel.h"
#include "Menu/Messages/Messages.h"
#include "engine/render/TextLabel.h"

// Level 0 played by a script of taps in the scripted-input form ("FRAME down|up X Y", screen pixels
// from the bottom left), one step at a time, with the battle state checked after each.
class LevelZeroPanelScriptTest : public BuildingPanelFixture {
protected:
    // Taps the object's screen pixel on the next frame by a script, and lets the tap land.
    static void ScriptedTap(engine::GameObject* g) {
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->activeInHierarchy()) << g->name();
        const engine::Vec2 px = Px(g);
        const auto frame = engine::Time::frameCount;
        const std::string x = std::to_string(std::lround(px.x)), y = std::to_string(std::lround(px.y));
        std::string error;
        ASSERT_TRUE(engine::Input::SetScript(std::to_string(frame) + " down " + x + " " + y + "\n" +
                                                 std::to_string(frame + 1) + " up " + x + " " + y + "\n",
                                             &error))
            << error;
        Frames(3);
    }
};

TEST_F(LevelZeroPanelScriptTest, FillAnEmptySlotQueueFiveAndCancelOne) {
    // 1. The starting base is in view and selected; its panel shows the three starting kinds.
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->baseData->faction, Faction::ANT);
    EXPECT_TRUE(panel->panelIsShown);
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[0], UnitType::ANT_LOADER);
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[1], UnitType::ANT_WATER);
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[2], UnitType::ANT_DEFENDER);
    const int water = Stock(ResourceType::WATER);

    // 2. Removal mode: every used slot becomes a remove button.
    ScriptedTap(panel->removeUnitButton.get());
    EXPECT_FALSE(base->trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(SlotAs<RemoveUnitButton>(slot), nullptr) << slot;

    // 3. The defender's slot is emptied (free) and back in production mode it offers to add.
    ScriptedTap(Slot(2));
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[2], UnitType::NULL_);
    EXPECT_EQ(Stock(ResourceType::WATER), water);
    EXPECT_TRUE(base->trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons);
    ASSERT_NE(SlotAs<AddNewUnitButton>(2), nullptr);

    // 4. The add button opens the selection panel over the paused game.
    ScriptedTap(Slot(2));
    ASSERT_TRUE(selection->gameObject()->activeSelf());
    EXPECT_EQ(selection->buttonNumber, 2);
    EXPECT_EQ(engine::Time::GetTimeScale(), 0);

    // 5. The attacker is chosen, 6. OK puts it into the slot and the game runs again.
    ScriptedTap(Choice(UnitType::ANT_ATTACKER)->gameObject());
    EXPECT_EQ(selection->selectedButton.get(), Choice(UnitType::ANT_ATTACKER));
    ScriptedTap(Child(selection->gameObject(), "OKButton"));
    EXPECT_FALSE(selection->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::GetTimeScale(), 1);
    EXPECT_EQ(base->baseData->arrayOfChosenUnitTypes[2], UnitType::ANT_ATTACKER);
    ASSERT_NE(SlotAs<UnitProductionButton>(2), nullptr);
    EXPECT_EQ(SlotAs<UnitProductionButton>(2)->resourceTextObject->text, "20");

    // 7. Five attackers queued, paid in energy.
    SetStock(ResourceType::ENERGY, 200);
    for (int i = 0; i < 5; ++i) ScriptedTap(Slot(2));
    EXPECT_EQ(Queue(), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(Stock(ResourceType::ENERGY), 100);
    EXPECT_EQ(SlotAs<UnitProductionButton>(2)->numberOfUnitsAddedToTheQueue->text, "+5");
    EXPECT_TRUE(base->baseData->buildingIsProducingUnit);

    // 8. One is cancelled from the bar's cancel button and its price comes back.
    ScriptedTap(SlotAs<UnitProductionButton>(2)->cancelButton.get());
    EXPECT_EQ(Queue(), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(Stock(ResourceType::ENERGY), 120);
    EXPECT_EQ(SlotAs<UnitProductionButton>(2)->numberOfUnitsAddedToTheQueue->text, "+4");
    EXPECT_EQ(base->NumberOfOrdersWithoutCashbackLeft(), 1);
}

TEST_F(LevelZeroPanelScriptTest, ATapOnTheBaseShowsSignsAndATapOnASignSendsItsFighters) {
    // The nearest other base made visible, so that the menu has a sign toward it.
    Building* other = nullptr;
    for (const auto& ref : BattleData::GetBuildingList())
        if (auto* b = ref.get() ? ref.get()->GetComponent<Building>() : nullptr; b && b != base) {
            if (!other ||
                (b->transform().localPosition() - base->transform().localPosition()).Magnitude() <
                    (other->transform().localPosition() - base->transform().localPosition()).Magnitude())
                other = b;
        }
    ASSERT_NE(other, nullptr);
    other->itemData->isCurrentlyVisibleByPlayer = true;
    // The message strip's queue: the one sent message waits there.
    const auto sent = [] {
        const auto& q = Messages::Instance()->pendingMessageList;
        std::vector<std::string> all;
        if (engine::GameObject* strip = NamesHolder::Get(&NamesHolder::messagePanel))
            if (auto* panel = strip->GetComponent<MessagePanel>();
                panel && panel->text && strip->activeInHierarchy())
                all.push_back(panel->text->text);
        all.insert(all.end(), q.begin(), q.end());
        return all;
    };
    Messages::Instance()->ResetMessageQueue();
    const int fighters = base->GetNumberOfAttackingUnitsOfThisBuilding();
    ASSERT_GT(fighters, 0);

    ScriptedTap(base->gameObject());
    engine::GameObject* holder = base->holderForSignsToAndFromOtherBuildings.get();
    ASSERT_EQ(holder->transform().childCount(), 1);
    auto* sign = holder->transform().GetChild(0)->gameObject()->GetComponent<SendUnitsSign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->buildingThatIsBeingAttacked.get(), other->gameObject());
    EXPECT_EQ(sign->text->text, std::to_string(fighters));

    ScriptedTap(sign->gameObject());
    const std::vector<std::string> messages = sent();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(": " + std::to_string(fighters)), std::string::npos) << messages.back();
    for (const auto& u : BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(
             base->gameObject(), UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT))
        EXPECT_EQ(u.get()->GetComponent<Unit>()->targetEnemyBuilding.get(), other->gameObject());
    EXPECT_TRUE(GameData::LoadedValues()->playerHasTappedBaseToSendUnitsAtLeasOneTime);
}
