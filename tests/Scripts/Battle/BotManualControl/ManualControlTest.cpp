/*
 * Tests how a tap on the field becomes an order for the unit the player steers, and how the
 * control panel manages that unit and its followers. A test spawns units, selects one, then either
 * feeds field points to the unit's click handler or calls the panel's button handlers directly.
 * Results are read back from the unit's state, its movementInstructions, the marker left under
 * misc, and the static BattleData fields that hold the steered unit and the input state. Selection
 * has to come first, because it fills those shared fields and connects the panel to the unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Battle/BotManualControl/UnitControlPanel.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Units/Generic/UnitPromotionWithResources.h"
#include "Battle/UI/ClickWaypoint.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Data/ColorStaticData.h"
#include "EffectTemplates.h"
#include "HudTemplates.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Scripts/Battle/Items/Units/UnitKindsFixture.h"
#include "UnitControlPanelLayout.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec3;
using UT = UnitType;

namespace {
float PlaneDistance(Vec3 a, Vec3 b) {
    // Leaves z out, so objects at different depths compare by their distance on the field alone.
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

// The human (ANT) steering units on a field with the real unit control panel and the real marker.
// Own base O at (-16, 0); enemy base E at (-14, 2), 2.83 from O; a second enemy base E2 at (16, 0);
// an enemy robot R at (0, 10), visible.
class ManualControlTest : public UnitKindsFixture {
protected:
    void SetUp() override {
        UnitKindsFixture::SetUp();
        scene::RegisterHudTemplates();
        scene::RegisterEffectTemplates();
        misc = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder);
        Holder(&NamesHolder::battleScreenItemsSignsHolder, "Signs");
        panelObject = scene::BuildUnitControlPanel(NamesHolder::Instance());
        panel = panelObject->GetComponent<UnitControlPanel>();
        // A base cell becomes a field position by subtracting 56 from each number: cell (42, 58)
        // gives (-14, 2) and cell (72, 56) gives (16, 0).
        own = MakeBase(Faction::ANT, 40, 56);
        enemy = MakeBase(Faction::ROBOT, 42, 58);
        enemy2 = MakeBase(Faction::ROBOT, 72, 56);
        // Visibility is set by hand because a tap on an enemy that the player cannot see is read
        // as a tap on plain ground.
        for (BaseScript* b : {own, enemy, enemy2}) b->itemData->isCurrentlyVisibleByPlayer = true;
        robot = Spawn<StandingUnit>(Faction::ROBOT, UT::ROBOT_DEFENDER, {0, 10, 0});
        robot->itemData->isCurrentlyVisibleByPlayer = true;
        // Seeding comes last, so a test starts from the same random sequence however many numbers
        // the spawning above has used.
        engine::Random::InitState(7);
    }

    Unit* Own(UT type, Vec3 at) { return Spawn<StandingUnit>(Faction::ANT, type, at); }
    // A unit taken under control as a tap on it does.
    Unit* Steer(UT type, Vec3 at) {
        // Selecting also opens the panel and empties the unit's follower list, so a test that
        // needs followers adds them after this call.
        Unit* u = Own(type, at);
        u->SelectItemAfterTap();
        return u;
    }
    // The marker the last tap left.
    ClickWaypoint* LastMarker() const {
        // Walks from the last child back to the first, since new children go to the end and
        // markers of earlier taps may still be there. Other objects can share this holder, and a
        // destroyed one can still be listed, so both are skipped.
        for (int i = misc->transform().childCount() - 1; i >= 0; --i) {
            GameObject* g = misc->transform().GetChild(i)->gameObject();
            if (auto* w = g->GetComponent<ClickWaypoint>(); w && !g->IsDestroyed()) return w;
        }
        return nullptr;
    }
    static Vec3 Centre(const Item* i) { return Pos(i); }
    static Vec3 Target(const Unit* u) {
        // A unit without orders gives (999, 999, 0), a point far outside the field used here, so a
        // comparison with a real target fails instead of crashing. When an object is followed its
        // position wins over the stored point.
        if (!u->movementInstructions) return {999, 999, 0};
        if (engine::GameObject* t = u->movementInstructions->targetObject.get())
            return t->transform().localPosition();
        return u->movementInstructions->targetLocalPosition;
    }
    // A null reference counts as not shown. Only the object's own flag is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<GameObject>& g) { return g.get() && g->activeSelf(); }
    static std::string Text(const std::string& id) { return TranslationData::GetTextBasedOnTextID(id); }

    GameObject* misc = nullptr;
    GameObject* panelObject = nullptr;
    UnitControlPanel* panel = nullptr;
    BaseScript *own = nullptr, *enemy = nullptr, *enemy2 = nullptr;
    Unit* robot = nullptr;
};

// Each row gives one tap to a fresh unit and checks which reading wins. The order in the test's
// name matters where two targets are in reach, and a reading that the unit's kind does not allow
// is passed over for the next one.
TEST_F(ManualControlTest, ATapIsReadAsEnemyBuildingThenOwnBaseThenEnemyUnitThenPoint) {
    enum class Order { ENEMY_BUILDING, OWN_BASE, ENEMY_UNIT, POINT };
    // With E at (-14, 2) and O at (-16, 0), mid is (-15, 1), about 1.41 from either base. Both are
    // in reach there, so the same tap shows the fighter choosing the enemy and the collector its
    // own base.
    const Vec3 E = Centre(enemy), O = Centre(own), R = Centre(robot),
               mid{(E.x + O.x) / 2, (E.y + O.y) / 2, 0};
    struct Case {
        const char* what;
        UT type;
        Vec3 tap;
        // Null leaves everything visible.
        Item* hidden;  // under the clouds for this case
        Order order;
        // A point order empties the load, from 3 to 0, for fighter and collector alike, while an
        // order aimed at a base or an enemy keeps all 3.
        int loadAfter;  // of a load of 3
    };
    const UT fighter = UT::ANT_DEFENDER, collector = UT::ANT_LOADER;
    // The limits are strict: 1.99 from a base hits it and 2 does not, 1.39 from an enemy hits it
    // and 1.4 does not. The 1.4 is added to R.x, which is 0 and keeps the number exact; added to
    // R.y, which is 10, it would round to slightly less than 1.4 away and land inside. A
    // collector's tap on E is a point order because its own base is 2.83 away, out of reach.
    const Case cases[] = {
        {"fighter on an enemy base", fighter, E, nullptr, Order::ENEMY_BUILDING, 3},
        {"fighter just inside 2 of it", fighter, {E.x, E.y + 1.99f, 0}, nullptr, Order::ENEMY_BUILDING, 3},
        {"fighter exactly 2 from it", fighter, {E.x, E.y + 2.f, 0}, nullptr, Order::POINT, 0},
        {"fighter on a base under the clouds", fighter, E, enemy, Order::POINT, 0},
        {"fighter near an enemy and an own base", fighter, mid, nullptr, Order::ENEMY_BUILDING, 3},
        {"collector near both falls through to its base", collector, mid, nullptr, Order::OWN_BASE, 3},
        {"collector on an enemy base", collector, E, nullptr, Order::POINT, 0},
        {"fighter on its own base", fighter, O, nullptr, Order::OWN_BASE, 3},
        {"fighter just inside 1.4 of an enemy",
         fighter,
         {R.x, R.y + 1.39f, 0},
         nullptr,
         Order::ENEMY_UNIT,
         3},
        {"fighter exactly 1.4 from it", fighter, {R.x + 1.4f, R.y, 0}, nullptr, Order::POINT, 0},
        {"fighter on an enemy under the clouds", fighter, R, robot, Order::POINT, 0},
        {"collector on an enemy", collector, R, nullptr, Order::POINT, 0},
        {"anyone on empty field", collector, {20, -20, 0}, nullptr, Order::POINT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hidden) c.hidden->itemData->isCurrentlyVisibleByPlayer = false;
        // A new unit per row, because a fighter holds on to its building target and would carry it
        // into the next row.
        Unit* u = Steer(c.type, {4, -4, 0});
        u->unitData->resourceStoredCurrently = 3;
        u->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(c.tap);
        ClickWaypoint* marker = LastMarker();
        // Leaves the test at once on failure, since the lines below dereference the marker.
        ASSERT_NE(marker, nullptr);
        // The marker stands where the finger touched, not at the centre of the target, and its z
        // is fixed at -15.
        EXPECT_EQ(marker->transform().localPosition(), (Vec3{c.tap.x, c.tap.y, -15}));
        const engine::Color colour = marker->spriteObject->color;
        EXPECT_EQ(u->unitData->resourceStoredCurrently, c.loadAfter);
        // How close the unit goes depends on the reading: 2.5 from an enemy building, 4 from its
        // own base, 1.1 from an enemy unit and 0.3 from a point. The marker's colour tells the
        // player which reading was taken.
        switch (c.order) {
            case Order::ENEMY_BUILDING:
                EXPECT_EQ(State(u), UnitState::MOVING_TO_TARGET_ENEMY_BUILDING);
                EXPECT_EQ(u->targetEnemyBuilding.get(), enemy->gameObject());
                EXPECT_EQ(Following(u), enemy->gameObject());
                EXPECT_FLOAT_EQ(u->movementInstructions->stoppingDistance, 2.5f);
                EXPECT_EQ(colour, (engine::Color{1, 0, 0, 1}));
                break;
            case Order::OWN_BASE:
                EXPECT_EQ(State(u), UnitState::STARTING);
                EXPECT_EQ(u->homeBase.get(), own->gameObject());
                EXPECT_EQ(Following(u), own->gameObject());
                EXPECT_FLOAT_EQ(u->movementInstructions->stoppingDistance, 4.f);
                EXPECT_EQ(colour, ColorStaticData::GetBuildingDamageColor(Faction::ANT));
                break;
            case Order::ENEMY_UNIT:
                EXPECT_EQ(State(u), UnitState::MOVING_TO_TARGET_ENEMY_UNIT);
                EXPECT_EQ(u->targetEnemyUnit.get(), robot->gameObject());
                EXPECT_EQ(Following(u), robot->gameObject());
                EXPECT_FLOAT_EQ(u->movementInstructions->stoppingDistance, 1.1f);
                EXPECT_EQ(colour, (engine::Color{1, 0, 0, 1}));
                break;
            case Order::POINT:
                EXPECT_EQ(State(u), UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
                EXPECT_EQ(u->targetEnemyBuilding.get(), nullptr);
                // With no object followed, Target in the next check returns the stored point,
                // which must equal the tap exactly.
                EXPECT_EQ(Following(u), nullptr);
                EXPECT_EQ(Target(u), c.tap);
                EXPECT_FLOAT_EQ(u->movementInstructions->stoppingDistance, 0.3f);
                EXPECT_EQ(colour, engine::Color::White());
                break;
        }
        // The bases and the robot are shared by the rows, so one left hidden would turn later taps
        // on it into point orders.
        if (c.hidden) c.hidden->itemData->isCurrentlyVisibleByPlayer = true;
        // Ends this unit's control before the next row selects its own.
        u->DeselectItem();
    }
}

TEST_F(ManualControlTest, AFighterKeepsItsBuildingUntilAPointOrderClearsIt) {
    Unit* u = Steer(UT::ANT_DEFENDER, {0, 0, 0});
    u->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(enemy));
    // The second building is ignored while the first is held: both the target and the followed
    // object stay with enemy.
    u->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(enemy2));
    EXPECT_EQ(u->targetEnemyBuilding.get(), enemy->gameObject());
    EXPECT_EQ(Following(u), enemy->gameObject());
    // (5, 5) is about 7.1 from the robot and farther from the bases, so it is read as a point.
    // That drops the held building, and the next tap on enemy2 is accepted.
    u->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl({5, 5, 0});
    u->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(enemy2));
    EXPECT_EQ(u->targetEnemyBuilding.get(), enemy2->gameObject());
}

TEST_F(ManualControlTest, TheGroupTakesEveryOrderAndSpreadsATileAroundAPoint) {
    Unit* lead = Steer(UT::ANT_DEFENDER, {0, 0, 0});
    Unit* a = Own(UT::ANT_DEFENDER, {3, 0, 0});
    Unit* b = Own(UT::ANT_DEFENDER, {0, 3, 0});
    Unit* outsider = Own(UT::ANT_DEFENDER, {-3, 0, 0});
    Unit* gone = Own(UT::ANT_DEFENDER, {0, -3, 0});
    // A reference to the unit's own list, so the assignment and the later clear act on the real
    // group.
    auto& group = lead->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    // Two entries cannot take orders: a unit about to be destroyed and an object with no Unit on
    // it. They stand before b in the list, so b receives its orders only if the loop passes over
    // them and goes on.
    group = {a->gameObject(), gone->gameObject(), GameObject::Create("not a unit"), b->gameObject()};
    engine::Destroy(gone->gameObject());

    const Vec3 p{10, 10, 0};
    lead->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(p);
    // The steered unit gets the exact point, while its followers get places one tile away from it.
    EXPECT_EQ(Target(lead), p);
    for (Unit* f : {a, b}) {
        EXPECT_EQ(State(f), UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
        EXPECT_NEAR(PlaneDistance(Target(f), p), 1.f, 1e-4f);
    }
    // The followers' places differ from each other, so they do not pile up on one spot.
    EXPECT_NE(Target(a), Target(b));
    // The point order before this left no building held, which is why the whole group can take
    // enemy2 now.
    lead->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(enemy2));
    for (Unit* u : {lead, a, b}) EXPECT_EQ(u->targetEnemyBuilding.get(), enemy2->gameObject());
    lead->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(robot));
    for (Unit* u : {lead, a, b}) EXPECT_EQ(u->targetEnemyUnit.get(), robot->gameObject());
    lead->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl(Centre(own));
    for (Unit* u : {lead, a, b}) EXPECT_EQ(Following(u), own->gameObject());
    EXPECT_EQ(outsider->movementInstructions, nullptr);  // not in the group: left alone

    // With nobody in the group only the steered unit moves.
    group.clear();
    lead->ProcessClickAtThisPointWhenTheUnitIsUnderManualControl({-5, 5, 0});
    EXPECT_EQ(Target(lead), (Vec3{-5, 5, 0}));
    // Still bound for the base from the order before, which shows that the last tap did not reach
    // a former member.
    EXPECT_EQ(Following(a), own->gameObject());
}

TEST_F(ManualControlTest, SelectingAnOwnUnitSteersItAndDeselectingEndsIt) {
    Unit* u = Own(UT::ANT_DEFENDER, {0, 0, 0});
    // An entry left over from earlier, and an enemy at that, so that the check for an empty list
    // below has something to detect.
    u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.push_back(robot->gameObject());
    // Set to true first so that the later check proves the selection itself clears it: once the
    // player has steered a unit, the lesson is no longer needed.
    GameData::LoadedValues()->shouldTeachPlayerThatHeCanControlUnitsManually = true;
    u->SelectItemAfterTap();
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), u->gameObject());
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get(), u->gameObject());
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::MANUALLY_CONTROLLING_UNIT);
    EXPECT_TRUE(u->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.empty());  // a fresh group
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_EQ(panel->unitScript.get(), u);
    EXPECT_FALSE(GameData::LoadedValues()->shouldTeachPlayerThatHeCanControlUnitsManually);
    ASSERT_NE(u->nameAndHealthInfoPanel.get(), nullptr);
    EXPECT_NE(u->nameAndHealthInfoPanel->GetComponent<UnitNameAndHealthPanel>(), nullptr);
    ASSERT_NE(u->infoBracketObject.get(), nullptr);
    // The steered unit is not deselected by the selection timer.
    Seconds(6);
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), u->gameObject());

    // Closing undoes the whole selection: the steered unit, the selected item, the input state,
    // the panel and the name panel over the unit.
    panel->ClickClose();
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get(), nullptr);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_EQ(u->nameAndHealthInfoPanel.get(), nullptr);

    // An enemy is only selected; its selection running out does not touch an armed power.
    robot->SelectItemAfterTap();
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    // Armed while the robot is still selected. Six seconds outlast the selection, and its end must
    // not reset the input state to NORMAL, or the player would lose the chosen power.
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    Seconds(6);
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap.get(), nullptr);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
}

TEST_F(ManualControlTest, TheSteeredUnitsDeathEndsTheControlWithOrWithoutThePanel) {
    // The pass with the panel has to be first, because the second one clears the shared pointer
    // and nothing puts it back within this test.
    for (bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "panel" : "no panel");
        // Cleared before Steer, so both the selection and the death run without a panel script.
        if (!withPanel) NamesHolder::Instance()->battleScreenUnitContolPanelScript = nullptr;
        Unit* u = Steer(UT::ANT_DEFENDER, {0, 0, 0});
        u->DoThisWhenHealthIsZero();
        EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
        EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
        EXPECT_FALSE(panelObject->activeSelf());
    }
}

TEST_F(ManualControlTest, AddingTakesTheFiveNearestOfTheKindWithin45AndReleasingTheFiveFarthest) {
    Unit* lead = Steer(UT::ANT_DEFENDER, {0, 0, 0});
    std::vector<Unit*> near;
    // near[0] stands at x = 1 and near[7] at x = 8, so the index follows the distance from the
    // lead at (0, 0). They are attackers and the lead is a defender, yet the two count as one kind
    // here.
    for (int i = 1; i <= 8; ++i) near.push_back(Own(UT::ANT_ATTACKER, {static_cast<float>(i), 0, 0}));
    // Exactly 45 away, which is already too far, since the limit is strict.
    Unit* atTheEdge = Own(UT::ANT_DEFENDER, {0, 45, 0});
    // Only 1 away, so distance cannot be the reason it is left out; a loader is not of the
    // fighters' kind.
    Unit* otherKind = Own(UT::ANT_LOADER, {0, 1, 0});
    auto& group = lead->listOfUnitsThatFollowThisUnitThatIsUnderManualControl;
    auto members = [&] {
        std::vector<Unit*> out;
        for (const auto& g : group) out.push_back(g->GetComponent<Unit>());
        // Sorted by x so that the comparisons with near do not depend on the order in which the
        // panel adds members.
        std::sort(out.begin(), out.end(), [](Unit* a, Unit* b) { return Pos(a).x < Pos(b).x; });
        return out;
    };
    // These two are opposites: the button to destroy all shows while the group has members, and
    // the foreground over the remove button shows while it has none.
    EXPECT_FALSE(Shown(panel->destroyAllButton));
    EXPECT_TRUE(Shown(panel->removeUnitsUnderControlButtonForeground));

    // Eight candidates are taken in steps of at most five: x = 1 to 5 now, the remaining three on
    // the second click, and none on the third, which brings up the message.
    panel->ClickAddMoreUnitsUnderCommand();
    EXPECT_EQ(members(), (std::vector<Unit*>{near[0], near[1], near[2], near[3], near[4]}));
    for (Unit* m : members()) {
        EXPECT_EQ(State(m), UnitState::MOVING_TO_WAYPOINT_WHEN_MANUALLY_CONTROLLED);
        EXPECT_NEAR(PlaneDistance(Target(m), Pos(lead)), 1.f, 1e-4f);  // they gather round it
    }
    EXPECT_EQ(panel->unitsUnderControlText->text, Text("unitssUnderCommand") + ": 5");
    EXPECT_TRUE(Shown(panel->destroyAllButton));
    EXPECT_FALSE(Shown(panel->removeUnitsUnderControlButtonForeground));
    panel->ClickAddMoreUnitsUnderCommand();
    EXPECT_EQ(members(), near);
    EXPECT_FALSE(Shown(panel->noUnitsWereFoundText));
    panel->ClickAddMoreUnitsUnderCommand();
    // Still eight, so a unit already in the group is not added twice.
    EXPECT_EQ(group.size(), 8u);
    ASSERT_TRUE(Shown(panel->noUnitsWereFoundText));
    EXPECT_TRUE(panel->noUnitsWereFoundText->GetComponent<engine::Animation>()->IsPlaying("TextFlicker"));
    Seconds(3);
    EXPECT_FALSE(Shown(panel->noUnitsWereFoundText));  // it hides itself
    EXPECT_EQ(atTheEdge->movementInstructions, nullptr);
    EXPECT_EQ(otherKind->movementInstructions, nullptr);

    // Of eight members the five farthest leave, near[3] to near[7], and go back to STARTING. The
    // second click finds only three, fewer than a full step, and releases them all.
    panel->ClickRemoveUnitsFromCommand();
    EXPECT_EQ(members(), (std::vector<Unit*>{near[0], near[1], near[2]}));
    for (int i = 3; i < 8; ++i) EXPECT_EQ(State(near[i]), UnitState::STARTING);
    panel->ClickRemoveUnitsFromCommand();
    EXPECT_TRUE(group.empty());
    EXPECT_EQ(panel->unitsUnderControlText->text, Text("unitssUnderCommand") + ": 0");
    EXPECT_TRUE(Shown(panel->removeUnitsUnderControlButtonForeground));
    EXPECT_FALSE(Shown(panel->destroyAllButton));

    // A member standing right on the steered unit is released too.
    group = {near[0]->gameObject()};
    // Puts the member at distance 0. A search for the farthest that accepted only distances above
    // 0 would never release it.
    near[0]->gameObject()->transform().SetLocalPosition(Pos(lead));
    panel->ClickRemoveUnitsFromCommand();
    EXPECT_TRUE(group.empty());
}

TEST_F(ManualControlTest, APromotionFromThePanelSpendsOnePickupAndOnlyOnce) {
    Unit* u = Steer(UT::ANT_DEFENDER, {0, 0, 0});
    for (const auto& b : panel->arrayOfUpgradeResourceButtons) EXPECT_FALSE(Shown(b));  // none held
    // No frame runs between these calls and the checks below, so the refresh has to happen within
    // the call that sets the resource.
    BattleData::SetResourceToThisValue(1, ResourceType::UNIT_PROMOTION, Faction::ANT);
    BattleData::SetResourceToThisValue(2, ResourceType::UNIT_SPEED, Faction::ANT);
    // The battle state refreshes the panel: one button per kind held, in the kinds' order.
    EXPECT_TRUE(Shown(panel->arrayOfUpgradeResourceButtons[0]));
    EXPECT_TRUE(Shown(panel->arrayOfUpgradeResourceButtons[1]));
    EXPECT_FALSE(Shown(panel->arrayOfUpgradeResourceButtons[2]));
    // Buttons are filled without gaps, so a button's number says nothing fixed about its kind;
    // this array tells which resource a click on it spends.
    EXPECT_EQ(panel->arrayOfResourceTypesAssosiatedWithUpgradeButtons[1], ResourceType::UNIT_SPEED);
    EXPECT_EQ(panel->arrayOfUpgradeResourceCounts[1]->text, "2");
    const float speed = u->unitData->maxSpeed;

    // Button 1 stands for UNIT_SPEED at this moment: the unit gains 5 speed, the stock falls from
    // 2 to 1, and one message appears.
    panel->ClickUpgradeResource1();
    EXPECT_TRUE(UnitPromotionWithResources::UnitHasThisPromotion(u, ResourceType::UNIT_SPEED));
    EXPECT_FLOAT_EQ(u->unitData->maxSpeed, speed + 5);
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::UNIT_SPEED, Faction::ANT), 1);
    EXPECT_EQ(std::vector<std::string>(messages().begin(), messages().end()),
              std::vector<std::string>{Text("miscResourceSpeedMessage")});
    EXPECT_TRUE(Shown(panel->arrayOfSpriteObjectOKSignesThatShowThatItIsAlreadyUsed[1]));
    EXPECT_FALSE(Shown(panel->arrayOfSpriteObjectOKSignesThatShowThatItIsAlreadyUsed[0]));
    EXPECT_EQ(panel->arrayOfUpgradeResourceCounts[1]->text, "1");
    // Already faster: the tick shows and the button spends nothing.
    panel->ClickUpgradeResource1();
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::UNIT_SPEED, Faction::ANT), 1);
    // Still the single message from the first click, so the refused click is silent as well as
    // free.
    EXPECT_EQ(messages().size(), 1u);

    // The last pickup of a kind takes its button away; the others move up.
    panel->ClickUpgradeResource0();
    // The stock goes from 1 to 0, so UNIT_PROMOTION loses its button and UNIT_SPEED moves from
    // place 1 to place 0.
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::UNIT_PROMOTION, Faction::ANT), 0);
    EXPECT_EQ(messages().back(), Text("miscResourcePromotionMessage"));
    EXPECT_TRUE(Shown(panel->arrayOfUpgradeResourceButtons[0]));
    EXPECT_FALSE(Shown(panel->arrayOfUpgradeResourceButtons[1]));
    EXPECT_EQ(panel->arrayOfResourceTypesAssosiatedWithUpgradeButtons[0], ResourceType::UNIT_SPEED);
}

TEST_F(ManualControlTest, ExplodingAllTakesTheGroupAndTheUnitAndClosesThePanel) {
    Unit* lead = Steer(UT::ANT_DEFENDER, {0, 0, 0});
    Unit* a = Own(UT::ANT_DEFENDER, {1, 0, 0});
    Unit* b = Own(UT::ANT_DEFENDER, {0, 1, 0});
    Unit* bystander = Own(UT::ANT_DEFENDER, {1, 1, 0});
    panel->ClickAddMoreUnitsUnderCommand();
    ASSERT_EQ(lead->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.size(), 3u);
    // Which of the three is last depends on the order the panel added them, so the checks below
    // count the dead instead of naming the survivor.
    lead->listOfUnitsThatFollowThisUnitThatIsUnderManualControl.pop_back();  // leave one out
    // Copied before the explosion, because the group belongs to the lead, which dies with it.
    std::vector<Unit*> kept;
    for (const auto& m : lead->listOfUnitsThatFollowThisUnitThatIsUnderManualControl)
        kept.push_back(m->GetComponent<Unit>());
    engine::Log::Capture log;
    panel->ClickExplodeAllUnits();
    for (Unit* m : kept) EXPECT_TRUE(m->IsDead());
    EXPECT_TRUE(lead->IsDead());
    // Each bool adds 0 or 1: two members still in the group die, and the one taken out lives.
    EXPECT_EQ(a->IsDead() + b->IsDead() + bystander->IsDead(), 2);
    EXPECT_EQ(BattleData::unitThatIsCurrentlyUnderManualControl.get(), nullptr);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(panelObject->activeSelf());
    // Has to run before the last click of this test, which logs an ERROR line on purpose into the
    // same capture.
    for (const auto& l : log.Lines()) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
    // The raw pointers to the first group are not used after this line.
    engine::World::FlushDestroyed();

    // The single button is tried on a unit without followers, and it closes the panel in the same
    // way.
    Unit* alone = Steer(UT::ANT_DEFENDER, {10, 0, 0});
    panel->ClickExplodeUnit();
    EXPECT_TRUE(alone->IsDead());
    EXPECT_FALSE(panelObject->activeSelf());
    // With nobody steered the buttons do nothing; adding says so.
    panel->ClickExplodeUnit();
    // Stays harmless with no unit connected: it logs the error and returns.
    panel->ClickAddMoreUnitsUnderCommand();
    EXPECT_TRUE(log.ContainsSubstring("ERROR! unitScript = null"));
}
