/*
 * The behaviour shared by battle items is tested here: cells from positions, unique numbers,
 * visibility under clouds, damage, healing, explosions, selection by tap and the search for a
 * target. Items are made with MakeItem, changed through their records, and judged by those
 * records, the BattleData statics, the captured log and the floating numbers on screen. Numbers
 * collects those from the world, and Clouds puts a cloud manager over a battle that otherwise has
 * none. Time passes only where a test calls Frames, so delays and timers can be checked to the
 * frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/UI/DamageText2.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Data/FieldGeometry.h"
#include "HudTemplates.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// A copy of what one floating number shows, so a test can compare it without holding on to the
// label. onObject is the object's name, which tells a pooled number from a new one.
struct ShownNumber {
    std::string onObject;
    int value;
    engine::Color color;
    Vec3 localPosition;
};
}  // namespace

class ItemTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Numbers, panels and brackets are made from templates by path, so the templates have to
        // be registered before a test body runs.
        scene::RegisterHudTemplates();
    }
    // The floating numbers on screen now, in the order they were made.
    static std::vector<ShownNumber> Numbers() {
        std::vector<ShownNumber> shown;
        engine::World::ForEachObject([&](GameObject& g) {
            auto* d = g.GetComponent<DamageText2>();
            // A number counts as shown only while its object is active and its label exists. The
            // last check also protects the reading of the colour below.
            if (!d || !g.activeSelf() || !d->textObject) return;
            // std::stoi keeps the sign, so damage compares as a negative value, and it throws if
            // the label does not start with a number.
            shown.push_back(
                {g.name(), std::stoi(d->text), d->textObject->color, g.transform().localPosition()});
        });
        return shown;
    }
    // A cloud manager over the whole field, every cell clouded.
    static CloudManager* Clouds() {
        // When a test calls this matters: an item made afterwards starts hidden under a cloud,
        // while one made in a battle without clouds starts visible.
        auto* m = GameObject::Create("clouds")->AddComponent<CloudManager>();
        BattleData::cloudManager = m;
        m->InitiateAndCreateInitialClouds("test");
        return m;
    }
};

// A cell is the coordinate plus 56, cut to a whole number and held within 0 to 111; the cloud cell
// is that divided by 4. So -52.01 gives 3.99, column 3 and cloud column 0, while -52 gives column
// 4 and cloud column 1. A value of 60 would give 116 and is held at 111, and not a number ends up
// at 0.
TEST_F(ItemTest, CellsComeFromTheLocalPositionTruncatedAndClamped) {
    struct Case {
        float x;
        int column, cloudColumn;
    };
    for (const Case& c :
         {Case{-56.f, 0, 0}, Case{55.99f, 111, 27}, Case{60.f, 111, 27}, Case{-57.5f, 0, 0},
          Case{-55.5f, 0, 0}, Case{0.f, 56, 14}, Case{-52.01f, 3, 0}, Case{-52.f, 4, 1},
          // far off the field, beyond what an int holds, or not a number at all
          Case{3e9f, 111, 27}, Case{-3e9f, 0, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0, 0}}) {
        // The y coordinate is the mirrored x, so one table drives both axes.
        auto* it = MakeItem({c.x, -c.x, 0});
        EXPECT_EQ(it->GetColumnBasedOnTransformLocalPos(), c.column) << c.x;
        EXPECT_EQ(it->GetCloudColumnBasedOnTransformLocalPos(), c.cloudColumn) << c.x;
        // Rows are compared with FieldGeometry instead of a column in the table, so the item and
        // the shared helper have to agree.
        EXPECT_EQ(it->GetRowBasedOnTransformLocalPos(), FieldGeometry::CellOfLocalCoordinate(-c.x)) << c.x;
        EXPECT_EQ(it->GetCloudRowBasedOnTransformLocalPos(), FieldGeometry::CloudCellOfLocalCoordinate(-c.x))
            << c.x;
    }
    // The field is always 112 x 112: before a level sets BattleData's size the cells are the same.
    BattleData::numberOfColumns = 0;
    // 50 + 56 is 106, and 106 / 4 is 26, even with the column count at zero.
    EXPECT_EQ(MakeItem({50, 0, 0})->GetCloudColumnBasedOnTransformLocalPos(), 26);
}

TEST_F(ItemTest, EnablingAssignsAUniqueNumberOnceAndKeepsAnExistingOne) {
    // A known start makes the numbers predictable: a takes 5, b takes 6, and the counter stands at
    // 7.
    BattleData::counterToAssignEachItemUniqueNumber = 5;
    auto* a = GameObject::Create("a")->AddComponent<Item>();
    auto* b = GameObject::Create("b")->AddComponent<Item>();
    EXPECT_EQ(a->itemData->uniqueItemNumber, 5);
    EXPECT_EQ(b->itemData->uniqueItemNumber, 6);
    // Switching the object off and on enables the item a second time, which must not draw a new
    // number.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->itemData->uniqueItemNumber, 5);

    // A record restored from a save keeps its number and leaves the counter alone.
    GameObject* g = GameObject::Create("restored");
    // The object is inactive while the component is added, so enabling waits until the record with
    // its number is in place. On an active object the number would be assigned at once, as happens
    // with a and b above.
    g->SetActive(false);
    auto* c = g->AddComponent<Item>();
    c->itemData = std::make_shared<ItemData>();
    c->itemData->uniqueItemNumber = 42;
    g->SetActive(true);
    EXPECT_EQ(c->itemData->uniqueItemNumber, 42);
    // Still 7 from the first two items, so the restored one drew nothing.
    EXPECT_EQ(BattleData::counterToAssignEachItemUniqueNumber, 7);
}

TEST_F(ItemTest, RecordsOfEachKindComeWithTheirOwnDefaults) {
    auto* base = GameObject::Create("base")->AddComponent<BaseScript>();
    // The three pointers lead to one record, so a change made through itemData is seen through
    // buildingData and baseData too. Units share theirs in the same way.
    EXPECT_EQ(base->itemData.get(), base->baseData.get());
    EXPECT_EQ(base->buildingData.get(), base->baseData.get());
    EXPECT_EQ(base->baseData->module0ID, 999);
    EXPECT_EQ(base->baseData->arrayOfChosenArtifactTypes.size(), 6u);
    EXPECT_EQ(base->baseData->attack, 33);
    auto* unit = GameObject::Create("unit")->AddComponent<Unit>();
    EXPECT_EQ(unit->itemData.get(), unit->unitData.get());
    EXPECT_FLOAT_EQ(unit->unitData->waypointDistance, 3.5f);
    EXPECT_FLOAT_EQ(unit->unitData->timeSinceLastAttackOnThisItem, 9999999.f);
}

TEST_F(ItemTest, InitiationPlacesTheObjectFromItsRecordAndLogsMissingData) {
    GameObject* misc = Holder(&NamesHolder::battleScreenMiscHolder, "misc");
    auto* it = GameObject::Create("x")->AddComponent<Item>();
    // The record has to be filled before initiation, which reads the place and scale from it.
    it->itemData->currentLocalPosArray = {3, 4, -0.5f};
    it->itemData->currentLocalRotationEulerAnglesArray = {0, 0, 90};
    it->itemData->visualScale = 1.5f;
    it->InitiateWhenDataIsFilled();
    EXPECT_TRUE(it->isInitiated);
    EXPECT_EQ(it->gameObject()->transform().parent(), &misc->transform());
    EXPECT_EQ(it->gameObject()->transform().localPosition(), (Vec3{3, 4, -0.5f}));
    // Only x and y take the visual scale; z stays at 1.
    EXPECT_EQ(it->gameObject()->transform().localScale(), (Vec3{1.5f, 1.5f, 1}));
    // The shift differs from item to item, so only its range, from 0 to a fifteenth of a second,
    // can be checked.
    EXPECT_GE(it->uniquePingTimerShift, 0.f);
    EXPECT_LE(it->uniquePingTimerShift, 1.f / 15.f);
    EXPECT_TRUE(it->itemData->isCurrentlyVisibleByPlayer);  // no clouds in this battle

    engine::Log::Capture cap;
    // An empty position array is handled as missing data: one line in the log and no read past its
    // end.
    it->itemData->currentLocalPosArray.clear();
    it->SetCorrectPositionAndRotationAndScaleAccordingToDataVectors();
    EXPECT_TRUE(cap.Contains("ERROR! itemData.currentLocalPosArray is null"));
    it->itemData = nullptr;
    // Reset by hand because the first initiation left it true. Otherwise the last check could not
    // tell that the failed call did not set it.
    it->isInitiated = false;
    it->InitiateWhenDataIsFilled();
    EXPECT_TRUE(cap.Contains("ERROR! item data is null in InitiateWhenDataIsFilled"));
    EXPECT_FALSE(it->isInitiated);
}

// Eight checks run in all, yet only three hooks are noted: one from initiation and one for each of
// the two flips.
TEST_F(ItemTest, VisibilityFollowsTheCloudsAndChangesOnlyOnAFlip) {
    CloudManager* clouds = Clouds();
    // Notes which hook ran, in order: the hooks make and remove the item's sign.
    class Watched : public Item {
    public:
        std::vector<bool> hooks;  // true: became visible
        void DoStuffWhenItemBecomesVisibleToPlayer() override { hooks.push_back(true); }
        void DoStuffWhenItemBecomesInvisibleToPlayer() override { hooks.push_back(false); }
    };
    auto* it = MakeItem<Watched>({1, 1, 0});  // cloud cell (14, 14)
    EXPECT_FALSE(it->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_EQ(it->hooks, std::vector<bool>{false}) << "initiation runs the hook of the starting state";
    const auto checks = [&](int n) {
        for (int i = 0; i < n; ++i) it->DesideIfItemShouldChangeVisibilityStatus();
    };
    checks(3);
    EXPECT_EQ(it->hooks.size(), 1u) << "no flip, no hook";
    // The cell is written directly, without the manager's clearing call, so the change can only
    // reach the item through its own check.
    clouds->cloudCellArray(14, 14) = CloudCell(CloudCell::CloudType::EMPTY, 0);
    checks(3);
    EXPECT_TRUE(it->itemData->isCurrentlyVisibleByPlayer);
    clouds->cloudCellArray(14, 14) = CloudCell(CloudCell::CloudType::FULL, 0);
    checks(2);
    EXPECT_FALSE(it->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_EQ(it->hooks, (std::vector<bool>{false, true, false}));
}

// A hit of 50 on 30 health takes 30: health stops at 0 and the number shows -30, not -50.
TEST_F(ItemTest, DamageIsCappedAtHealthShownOnceAndKillsOnce) {
    auto* target = MakeItem({2, 3, 0}, 30);
    // Numbers for damage appear only over a visible item.
    target->itemData->isCurrentlyVisibleByPlayer = true;
    target->itemColor = {0.5f, 0.25f, 1, 1};
    auto* attacker = MakeItem({0, 0, 0}, 10, Faction::ANT);
    const engine::Ref<GameObject> targetObject(target->gameObject());
    // Position (2, 3) is cell (58, 59). The item is entered there so that the last check of this
    // part can show that death frees the cell.
    BattleData::TryToAddItemToItemArray(target->gameObject(), 58, 59);

    EXPECT_TRUE(target->TryToTakeDamageAndReturnTrueIfDied(50, attacker->gameObject(), {1, 0}, 0));
    EXPECT_EQ(target->itemData->currentHealth, 0);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0].value, -30);
    EXPECT_EQ(Numbers()[0].color, target->itemColor);
    // The number starts half a unit above the item, 3 + 0.5.
    EXPECT_FLOAT_EQ(Numbers()[0].localPosition.y, 3.5f);
    // The depth varies within a tenth of a unit, so only its bounds are checked.
    EXPECT_LE(Numbers()[0].localPosition.z, -8.5f);
    EXPECT_GE(Numbers()[0].localPosition.z, -8.6f);
    EXPECT_EQ(target->factionOfTheLastItemThatAttackedThisItem, Faction::ANT);
    EXPECT_FALSE(targetObject);  // destroyed
    EXPECT_FALSE(BattleData::itemsArray(58, 59));

    // Hit again while dead: no death, no text, but the last attack is still recorded.
    target->itemData->timeSinceLastAttackOnThisItem = 4;
    // An attacker of another faction makes the second record visible: the faction changes from ANT
    // to BUG and the time since the last attack drops from 4 to 0.
    auto* bug = MakeItem({0, 0, 0}, 10, Faction::BUG);
    EXPECT_FALSE(target->TryToTakeDamageAndReturnTrueIfDied(5, bug->gameObject(), {}, 0));
    EXPECT_EQ(target->itemData->timeSinceLastAttackOnThisItem, 0);
    EXPECT_EQ(target->factionOfTheLastItemThatAttackedThisItem, Faction::BUG);
    EXPECT_EQ(Numbers().size(), 1u);
}

TEST_F(ItemTest, DamageUnderCloudsShowsNoNumberAndNegativeDamageDoesNotHeal) {
    auto* target = MakeItem({0, 0, 0}, 100);
    target->itemData->isCurrentlyVisibleByPlayer = false;
    // A hit may come without an attacker. Health and impact force change under a cloud as they do
    // in the open; only the number is left out.
    EXPECT_FALSE(target->TryToTakeDamageAndReturnTrueIfDied(10, nullptr, {0.5f, 0}, 0));
    EXPECT_EQ(target->itemData->currentHealth, 90);
    EXPECT_EQ(target->impactForce, (Vec2{0.5f, 0}));
    EXPECT_TRUE(Numbers().empty());
    // Taken as it stands, -40 would raise health from 90; it has to stay at 90.
    EXPECT_FALSE(target->TryToTakeDamageAndReturnTrueIfDied(-40, nullptr, {}, 0));
    EXPECT_EQ(target->itemData->currentHealth, 90);
}

TEST_F(ItemTest, HealingStopsAtMaximumAndShowsWhatWasAdded) {
    auto* it = MakeItem({0, 0, 0}, 100);
    // Five below the maximum, so of the 10 offered only 5 can be added, and 5 is what the number
    // shows.
    it->itemData->currentHealth = 95;
    it->itemData->isCurrentlyVisibleByPlayer = false;  // healing shows under clouds too
    GameObject* panel =
        engine::Templates::Instantiate(PrefabsAndTextures::Paths::itemNameAndHealthPanelPrefab);
    ASSERT_NE(panel, nullptr);
    ItemNameAndHealthPanel::ShowFor(panel, it->gameObject());
    // The item refreshes the panel it holds. The text can read 100/100 only if that happens after
    // health has been raised.
    it->nameAndHealthInfoPanel = panel;
    it->TryToTakeHealing(10, nullptr);
    EXPECT_EQ(it->itemData->currentHealth, 100);
    EXPECT_EQ(panel->GetComponent<ItemNameAndHealthPanel>()->healthText->text, "100/100")
        << "the panel reads the healed value";
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0].value, 5);
    EXPECT_FLOAT_EQ(Numbers()[0].localPosition.z, -8.5f);
    // At full health nothing is added, so no second number appears.
    it->TryToTakeHealing(10, nullptr);
    EXPECT_EQ(Numbers().size(), 1u);
    it->itemData->currentHealth = 50;
    it->TryToTakeHealing(-20, nullptr);
    EXPECT_EQ(it->itemData->currentHealth, 50);
}

// The pool holds a single object, so the first hit has to use it up and the second has to fall
// back on the template.
TEST_F(ItemTest, FloatingNumbersAreTakenFromThePool) {
    auto* it = MakeItem({0, 0, 0}, 100);
    it->itemData->isCurrentlyVisibleByPlayer = true;
    GameObject* pooled = engine::Templates::Instantiate(PrefabsAndTextures::Paths::damageTextPrefab);
    pooled->SetName("pooled");
    ObjectPools::Instance()->AddDamageTextToQueue(pooled);
    // Numbers are hung under this holder when shown, also when they come from the pool.
    GameObject* items = Holder(&NamesHolder::battleScreenItemsHolder, "items");
    it->TryToTakeDamageAndReturnTrueIfDied(1, nullptr, {}, 0);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers()[0].onObject, "pooled");
    EXPECT_TRUE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &items->transform());
    it->TryToTakeDamageAndReturnTrueIfDied(1, nullptr, {}, 0);
    // Index 1 is the later of the two, so the first number must still be on screen here.
    EXPECT_EQ(Numbers()[1].onObject, "DamageText");  // pool empty: a new one from the template
}

// Damage is the larger of the fixed 40 and a 0.2 share of maximum health, times 1 - distance / 6,
// cut to a whole number. At distance 3 the factor is 0.5, so a target of 300 health loses half of
// 60, and the push is half of 0.8. At 6 and beyond nothing is left.
TEST_F(ItemTest, ExplosionDamageFallsOffWithDistanceAndPushesAway) {
    auto* bomb = MakeItem({0, 0, 0}, 10);
    auto* near = MakeItem({3, 0, 0}, 300);
    auto* weak = MakeItem({0, -1.5f, 0}, 20);
    auto* edge = MakeItem({0, 6, 0}, 300);
    auto* far = MakeItem({10, 0, 0}, 300);
    // A null entry and an object without an Item are mixed in, and the loop has to pass over both.
    BattleData::ObjectList targets{near->gameObject(), nullptr,           weak->gameObject(),
                                   edge->gameObject(), far->gameObject(), GameObject::Create("no item")};
    bomb->DealExplosionDamageToMembersOfThisList(targets, 40, 0.2f, 6, 0.8f);
    EXPECT_EQ(near->itemData->currentHealth, 270);  // trunc(0.5 x max(40, 60))
    EXPECT_NEAR(near->impactForce.x, 0.4f, 1e-6f);
    EXPECT_EQ(near->impactForce.y, 0);
    EXPECT_EQ(weak->itemData->currentHealth, 0);  // trunc(0.75 x 40) = 30 > 20
    // The target lies below the bomb, so a push away from it points down.
    EXPECT_LT(weak->impactForce.y, 0);
    EXPECT_EQ(edge->itemData->currentHealth, 300);
    EXPECT_EQ(far->itemData->currentHealth, 300);
    // This list belongs to the test, so it keeps its six entries although one target died.
    EXPECT_EQ(targets.size(), 6u);
}

// The first unit, at distance 1, takes trunc(5/6 x 40) = 33 on 5 health and dies. Its removal
// moves the next unit into its place, and a loop that simply went on to the next index would pass
// that one over. The health left to the others shows that none was missed or hit twice.
TEST_F(ItemTest, ExplosionOverALiveFactionListHitsEachUnitOnceWhileTheDeadLeaveIt) {
    // Callers hand in the faction list itself; a unit that dies leaves it in the middle of the loop.
    auto* bomb = MakeItem({0, 0, 0}, 10);
    std::vector<Unit*> units;
    for (auto [pos, health] : {std::pair{Vec3{1, 0, 0}, 5}, std::pair{Vec3{2, 0, 0}, 300},
                               std::pair{Vec3{0, 2, 0}, 300}, std::pair{Vec3{3, 0, 0}, 300}}) {
        units.push_back(MakeItem<Unit>(pos, health, Faction::ROBOT, "robot"));
        BattleData::AddToListOfUnitsOfThisFactionAndSetParentsAndShowText(units.back()->gameObject(),
                                                                          Faction::ROBOT);
    }
    const engine::Ref<GameObject> dying(units[0]->gameObject());
    // A share of 0 leaves only the fixed 40, so maximum health plays no part in the amounts.
    bomb->DealExplosionDamageToMembersOfThisList(BattleData::GetListOfUnitsOfThisFaction(Faction::ROBOT), 40,
                                                 0, 6, 0.8f);
    EXPECT_FALSE(dying);
    EXPECT_EQ(BattleData::listOfRobots.size(), 3u);
    EXPECT_EQ(units[1]->itemData->currentHealth, 274);  // trunc(4/6 x 40): the one right after the dead
    EXPECT_EQ(units[2]->itemData->currentHealth, 274);
    EXPECT_EQ(units[3]->itemData->currentHealth, 280);  // trunc(3/6 x 40), once
}

// The pending hit belongs to the shooter: it ends when the shooter is disabled or dies, while a
// vanished target only makes it miss.
TEST_F(ItemTest, DelayedDamageLandsAfterItsDelayUnlessTheShooterIsGone) {
    auto* turret = MakeItem({0, 0, 0}, 100, Faction::ANT);
    // The delayed hit takes its amount from the shooter's record, so 100 becomes 93.
    turret->itemData->attack = 7;
    auto* target = MakeItem({5, 0, 0}, 100);
    turret->DealDamageToTargetEnemyAfterDelayCoroutine(target->gameObject(), 0.5f, {});
    Frames(20);  // 0.33 s
    EXPECT_EQ(target->itemData->currentHealth, 100);
    // Now 32 frames have passed, about 0.53 s, just beyond the delay of 0.5.
    Frames(12);
    EXPECT_EQ(target->itemData->currentHealth, 93);
    EXPECT_EQ(target->factionOfTheLastItemThatAttackedThisItem, Faction::ANT);

    turret->DealDamageToTargetEnemyAfterDelayCoroutine(target->gameObject(), 0.5f, {});
    // Off and on again within the same frame is enough to drop the hit; enabling does not bring it
    // back.
    turret->gameObject()->SetActive(false);
    turret->gameObject()->SetActive(true);
    Frames(40);
    EXPECT_EQ(target->itemData->currentHealth, 93);  // cancelled by the disable

    turret->DealDamageToTargetEnemyAfterDelayCoroutine(target->gameObject(), 0.5f, {});
    // One point of health makes sure that the next hit kills.
    turret->itemData->currentHealth = 1;
    turret->TryToTakeDamageAndReturnTrueIfDied(5, nullptr, {}, 0);  // the shooter dies
    Frames(40);
    EXPECT_EQ(target->itemData->currentHealth, 93);

    // A target that vanished meanwhile is simply missed.
    auto* other = MakeItem({0, 0, 0}, 100);
    other->DealDamageToTargetEnemyAfterDelayCoroutine(target->gameObject(), 0.1f, {});
    engine::Destroy(target->gameObject());
    Frames(10);
    // No sequence is left waiting, neither from the cancelled hits nor from the one whose target
    // vanished.
    EXPECT_EQ(engine::World::PendingSequenceCount(), 0u);
}

TEST_F(ItemTest, ATappedItemDeselectsItselfJustAfterFiveSecondsUnlessItIsManuallyControlled) {
    auto* it = MakeItem({0, 0, 0});
    it->SelectItemAfterTap();
    ASSERT_TRUE(it->nameAndHealthInfoPanel);
    EXPECT_EQ(it->nameAndHealthInfoPanel->GetComponent<ItemNameAndHealthPanel>()->targetItem.get(),
              it->gameObject());
    EXPECT_EQ(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap,
              engine::Ref<GameObject>(it->gameObject()));
    ASSERT_TRUE(it->infoBracketObject);
    EXPECT_EQ(it->infoBracketObject->transform().parent(), &it->gameObject()->transform());
    EXPECT_EQ(it->infoBracketObject->transform().localPosition(), (Vec3{0, 0, -1}));
    ASSERT_TRUE(it->nameAndHealthInfoPanel);
    EXPECT_EQ(it->nameAndHealthInfoPanel->transform().localPosition(), (Vec3{0, 0, -8.48f}));
    // Copied before the selection ends, so the check below asks about the brackets object itself
    // and not about the item's field.
    const engine::Ref<GameObject> brackets = it->infoBracketObject;

    // 0.125 has an exact binary form, so 40 frames add up to exactly 5 and the test can tell
    // "after five seconds" from "at five seconds". The next frame stands at 5.125.
    Frames(40, 0.125f);  // exactly 5 s: still selected
    EXPECT_TRUE(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap);
    Frames(1, 0.125f);
    EXPECT_FALSE(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap);
    EXPECT_FALSE(brackets);
    EXPECT_FALSE(it->nameAndHealthInfoPanel);

    it->SelectItemAfterTap();
    // Manual control holds the selection: 400 frames are well over six seconds and it is still
    // there. Hiding it by an explicit call works all the same.
    BattleData::unitThatIsCurrentlyUnderManualControl = it->gameObject();
    Frames(400);
    EXPECT_TRUE(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap);
    BattleData::HideSelectedItemInfoNameAndHealthAndBrackets();
    EXPECT_FALSE(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap);
}

// Brackets and panel are only decoration: without their templates each leaves a line in the log,
// and the item still becomes the selected one.
TEST_F(ItemTest, MissingLabelTemplatesAreSkippedWithTheCataloguesLine) {
    engine::Templates::Unregister(PrefabsAndTextures::Paths::selectionBracketPrefab);
    engine::Templates::Unregister(PrefabsAndTextures::Paths::itemNameAndHealthPanelPrefab);
    auto* it = MakeItem({0, 0, 0});
    engine::Log::Capture cap;
    it->SelectItemAfterTap();
    EXPECT_TRUE(cap.Contains("ERROR! no object at this path! Prefabs/SelectionBracketPrefab"));
    EXPECT_TRUE(cap.Contains("ERROR! no object at this path! Prefabs/UI/ItemNameAndHealthPanelPrefab"));
    EXPECT_FALSE(it->infoBracketObject);
    EXPECT_TRUE(BattleData::itemOntheFieldThatIsCurrentlySelectedByTap);
}

TEST_F(ItemTest, ItemsAgeAndStopTickingWhenTheBattleEnds) {
    auto* it = MakeItem({0, 0, 0});
    // The behaviour removes itself; the record and the object outlive it.
    std::shared_ptr<ItemData> data = it->itemData;
    // The last frame removes the behaviour, so from then on the checks go through data and object
    // and no longer through it.
    engine::GameObject* object = it->gameObject();
    Frames(30, 0.1f);
    EXPECT_NEAR(data->currentTimeOfExistanceInSeconds, 3.f, 1e-3f);
    BattleData::battleIsActive = false;
    // The end of the battle is noticed in the same update that adds the time, so the age reaches
    // 3.1 before the item stops.
    Frames(1, 0.1f);  // this frame still ages
    EXPECT_NEAR(data->currentTimeOfExistanceInSeconds, 3.1f, 1e-3f);
    EXPECT_EQ(object->GetComponent<Item>(), nullptr);
}

// The dead item at 0.5 would be nearest but is passed over, as is the object without an Item. Two
// items tie at distance 2, and the one earlier in the list wins.
TEST_F(ItemTest, ClosestItemWithinDistanceSkipsTheDeadAndKeepsTheEarlierOfEquals) {
    auto* me = MakeItem({0, 0, 0});
    auto* dead = MakeItem({0.5f, 0, 0}, 0);
    auto* first = MakeItem({0, 2, 0});
    auto* second = MakeItem({-2, 0, 0});
    auto* outside = MakeItem({5, 0, 0});
    BattleData::ObjectList list{GameObject::Create("plain"), dead->gameObject(), first->gameObject(),
                                second->gameObject(), outside->gameObject()};
    EXPECT_EQ(me->GetClosestItemObjectFromThisListThatIsWithinThisDistance(list, 10),
              engine::Ref<GameObject>(first->gameObject()));
    // The two nearest living items are at exactly 2, which is not below the limit of 2.
    EXPECT_FALSE(me->GetClosestItemObjectFromThisListThatIsWithinThisDistance(list, 2));  // strictly within
    engine::Log::Capture cap;
    EXPECT_FALSE(me->GetClosestItemObjectFromThisListThatIsWithinThisDistance({}, 10));
    EXPECT_TRUE(cap.Contains("ERROR! trying to find closest object from empty list"));
}

TEST_F(ItemTest, BugsGoForAMegaphoneBaseAndAroundACamouflagedOne) {
    auto* bug = MakeItem({0, 0, 0}, 10, Faction::BUG);
    // Every base made here also enters the buildings list. That is where a megaphone is found,
    // which is why the last search succeeds with an empty list of its own.
    auto base = [&](Vec3 p, ArtifactType a, int slots) {
        auto* b = MakeItem<BaseScript>(p, 150, Faction::ANT);
        b->baseData->maxNumberOfButtons = slots;
        // The artifact goes into index 1, so it counts only if the base has at least two buttons.
        b->baseData->arrayOfChosenArtifactTypes[1] = a;
        BattleData::AddToBuildingsList(b->gameObject());
        return b->gameObject();
    };
    // The camouflaged base is at distance 1 and the plain one at 9, so distance alone would choose
    // the wrong one.
    GameObject* hidden = base({1, 0, 0}, ArtifactType::CAMMO_TO_HIDE_BASE, 2);
    GameObject* plain = base({9, 0, 0}, ArtifactType::NULL_, 2);
    BattleData::ObjectList list{hidden, plain};
    EXPECT_EQ(bug->GetClosestItemObjectFromThisListIfArtifacts(list), engine::Ref<GameObject>(plain));
    EXPECT_EQ(list, BattleData::ObjectList{plain});  // the caller's list lost the camouflaged base
    BattleData::ObjectList onlyHidden{hidden};
    // When the camouflaged base is the only choice it is still returned, not null.
    EXPECT_EQ(bug->GetClosestItemObjectFromThisListIfArtifacts(onlyHidden), engine::Ref<GameObject>(hidden));
    BattleData::ObjectList empty;
    EXPECT_FALSE(bug->GetClosestItemObjectFromThisListIfArtifacts(empty));

    base({50, 50, 0}, ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE, 1);  // slot 1 not in use
    EXPECT_FALSE(bug->GetClosestItemObjectFromThisListIfArtifacts(empty));
    GameObject* loud = base({40, 40, 0}, ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE, 2);
    // The megaphone draws the bug from more than 56 units away, with nothing in the list handed
    // in.
    EXPECT_EQ(bug->GetClosestItemObjectFromThisListIfArtifacts(empty), engine::Ref<GameObject>(loud));
}

TEST_F(ItemTest, FocusIsAroundTheViewCentre) {
    GameObject* shift = Holder(&NamesHolder::battleScreenHolderForMapShift, "shift");
    shift->transform().SetLocalPosition({-20, -30, 0});  // the view looks at (20, 30)
    EXPECT_TRUE(MakeItem({27.9f, 39.9f, 0})->TrueIfItemIsInFocus());
    EXPECT_FALSE(MakeItem({28.1f, 30, 0})->TrueIfItemIsInFocus());
    EXPECT_FALSE(MakeItem({20, 20, 0})->TrueIfItemIsInFocus());
}

TEST_F(ItemTest, CloudAtAPositionIsClearedByItsCloudCell) {
    auto* it = MakeItem({0, 0, 0});
    it->CheckThisPositionForCloud({-55.5f, 55.9f, 0});  // without clouds nothing happens
    CloudManager* clouds = Clouds();
    // Cell (0, 111), which lies in cloud cell (0, 27). The next position, off the field, is held
    // to the same cell.
    it->CheckThisPositionForCloud({-55.5f, 55.9f, 0});
    it->CheckThisPositionForCloud({-61, 70, 0});  // off the field: the corner cell, already clear
    // Column held at 0, row 56, so cloud cell (0, 14) is cleared.
    it->CheckThisPositionForCloud({-200, 0, 0});
    // Far beyond what an int can hold, yet each axis ends at its own edge: cloud cell (27, 0).
    it->CheckThisPositionForCloud({1e10f, -1e10f, 0});
    std::vector<std::pair<int, int>> cleared;
    // 112 cells in groups of 4 make 28 cloud cells a side. Columns run in the outer loop, so the
    // expected pairs are listed by column first.
    for (int c = 0; c < 28; ++c)
        for (int r = 0; r < 28; ++r)
            if (clouds->cloudCellArray(c, r).cloudType != CloudCell::CloudType::FULL)
                cleared.emplace_back(c, r);
    EXPECT_EQ(cleared, (std::vector<std::pair<int, int>>{{0, 14}, {0, 27}, {27, 0}}));
}
