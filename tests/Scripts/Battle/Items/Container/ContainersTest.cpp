/*
 * Crates are put on a clouded field, opened with a click or a tap, and checked by their effects on
 * BattleData: resources, unit lists, time scale and cloud cells. In ContainersTest, Crate clears
 * the cloud over a cell, asks ContainerCreator for a crate and finds it again through the list of
 * its kind, while Seconds runs frames and the top panel's update side by side. Crates must be made
 * after SetUp has registered the templates and made the holders. ContainerTapTest sends real
 * pointer input instead, with the holders hung under the map's shift object so that a drag carries
 * the crate along.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Battle/Items/Container/ContainerCreator.h"
#include "Battle/Items/Container/LightContainer.h"
#include "Battle/Items/Container/ResourceContainer.h"
#include "Battle/Items/Container/RobotContainer.h"
#include "Battle/Items/Container/SpeedTimeContainer.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/UI/TopPanel/SpeedButtonsGroup.h"
#include "ContainerTemplates.h"
#include "FieldResourceTemplates.h"
#include "HudTemplates.h"
#include "Scripts/Battle/Input/InputFixture.h"
#include "Scripts/Battle/LandAndCloudGeneration/CloudFixture.h"
#include "ZPositions.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// A unit out of a robot crate, standing where it was put.
class CrateUnit : public Unit {
public:
    // Left empty so that starting a unit sets no state of its own, and the squad test measures the
    // places the crate gave.
    void SwitchStateWhenStarting() override {}
};

// The crate templates, the labels they use and the units a robot crate releases.
void RegisterCrateScene() {
    scene::RegisterHudTemplates();
    scene::RegisterContainerTemplates();
    scene::RegisterFieldResourceTemplates();
    // A bare object is enough for the remains, as no test here looks at them.
    engine::Templates::Register(PrefabsAndTextures::Paths::deadUnitSpritePrefab, [](engine::GameObject* p) {
        return engine::GameObject::Create("remains", p);
    });
    // Two factions times six types makes 12 registrations, odd pairs such as ANT with ROBOT_LOADER
    // included, so no pair has to be ruled out here.
    for (Faction f : {Faction::ANT, Faction::ROBOT})
        for (UnitType t : {UnitType::ANT_LOADER, UnitType::ANT_ATTACKER, UnitType::ANT_DEFENDER,
                           UnitType::ROBOT_LOADER, UnitType::ROBOT_ATTACKER, UnitType::ROBOT_DEFENDER})
            engine::Templates::Register(PrefabsAndTextures::Paths::UnitPrefab(f, t, 0),
                                        [](engine::GameObject* p) {
                                            auto* g = engine::GameObject::Create("unit", p);
                                            // The squad test finds these with GetComponent<Unit>,
                                            // so the component has to derive from Unit.
                                            g->AddComponent<CrateUnit>();
                                            return g;
                                        });
}

// Gives null both for an index past the end and for an entry whose object is gone. The size is
// tested first because the entry is read right after it.
Container* ContainerAt(const BattleData::ObjectList& list, std::size_t i = 0) {
    if (list.size() <= i || !list[i].get()) return nullptr;
    return list[i].get()->GetComponent<Container>();
}

// The default matches the fixture's human faction. A test that changes humanPlayerFaction has to
// pass the faction itself, or it reads the wrong account.
int Resource(ResourceType t, Faction f = Faction::ANT) {
    return BattleData::GetResourceValue(t, f);
}
}  // namespace

// Crates on a clouded field, the human playing ANT.
class ContainersTest : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        RegisterCrateScene();
        Holder(&NamesHolder::battleScreenItemsHolder, "Items");
        // Kept in a member because the placement test compares a crate's parent with it.
        containers = Holder(&NamesHolder::battleScreenContainersHolder, "Containers");
        SpeedButtonsGroup::Instance();  // the speed buttons the crate presses
    }
    // A crate at the cell, its cloud cell cleared first unless asked not to.
    Container* Crate(ContainerType type, int column = 58, int row = 58, bool uncovered = true) {
        // A cloud cell covers 4 x 4 field cells, so integer division finds it: cell 58 lies in
        // cloud cell 14.
        if (uncovered)
            manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(column / 4, row / 4);
        // The size before the call is also the index of a newly appended crate. With one crate in
        // the list, before is 1 and the new one is entry 1. If the list did not grow, the creator
        // refused the cell and the caller gets null.
        const std::size_t before = ListOf(type).size();
        ContainerCreator::TryToCreateContainerHere(type, column, row);
        return ListOf(type).size() > before ? ContainerAt(ListOf(type), before) : nullptr;
    }
    // Returns the live list by reference, so a size read after a click shows what the click
    // removed. The return after the switch is reached only by a value outside the four cases.
    static BattleData::ObjectList& ListOf(ContainerType type) {
        switch (type) {
            case ContainerType::LIGHT:
                return BattleData::listOfLightContainers;
            case ContainerType::RESOURCE:
                return BattleData::listOfResourceContainers;
            case ContainerType::UNITS:
                return BattleData::listOfRobotContainers;
            case ContainerType::SPEED_X2:
                return BattleData::listOfSpeedTimeContainers;
        }
        return BattleData::listOfResourceContainers;
    }
    // Battle time passes as the top panel runs it, the speed crates' timer with it.
    static void Seconds(float s) {
        // Rounded, not truncated: 2.1f * 60 lands a hair below 126, and a plain cast would run 125
        // frames.
        const int n = static_cast<int>(std::lround(s * 60));
        for (int i = 0; i < n; ++i) {
            Frames(1);
            BattleData::UpdateCalledFromTopPanel();
        }
    }
    bool Clouded(float x, float y) const {
        return CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate({x, y, 0});
    }
    // A crate without a collider counts as not tappable, and the first half of the test guards the
    // call in the second.
    static bool Tappable(const Container* c) { return c->collider1 && c->collider1->enabled(); }

    engine::GameObject* containers = nullptr;
};

// All four kinds go to the same cell (9, 101) in turn. That works only because a crate leaves
// itemsArray empty there, since the creator refuses a taken cell, as the second part shows.
TEST_F(ContainersTest, EachKindIsPlacedOnAFreeCellInItsListAndTakesNoCell) {
    struct Case {
        ContainerType type;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one asks for
        // the crate's run-time class, which the list it sits in would not prove.
        bool (*isKind)(const Container*);
    };
    for (const Case& c :
         {Case{ContainerType::LIGHT,
               [](const Container* k) { return dynamic_cast<const LightContainer*>(k) != nullptr; }},
          Case{ContainerType::RESOURCE,
               [](const Container* k) { return dynamic_cast<const ResourceContainer*>(k) != nullptr; }},
          Case{ContainerType::UNITS,
               [](const Container* k) { return dynamic_cast<const RobotContainer*>(k) != nullptr; }},
          Case{ContainerType::SPEED_X2,
               [](const Container* k) { return dynamic_cast<const SpeedTimeContainer*>(k) != nullptr; }}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Container* crate = Crate(c.type, 9, 101);
        ASSERT_NE(crate, nullptr);
        EXPECT_TRUE(c.isKind(crate));
        const engine::Vec3 p = crate->gameObject()->transform().localPosition();
        // The position is the centre of the cell. Column 0 has its centre at -55.5, so column 9 is
        // at -46.5 and row 101 at 45.5.
        EXPECT_FLOAT_EQ(p.x, 9 - 55.5f);
        EXPECT_FLOAT_EQ(p.y, 101 - 55.5f);
        // A smaller z is nearer to the viewer, so the crate lies in front of the ore layer.
        EXPECT_FLOAT_EQ(p.z, ZPositions::oreZ - 1.05f);
        EXPECT_EQ(crate->gameObject()->transform().parent(), &containers->transform());
        EXPECT_EQ(BattleData::itemsArray(9, 101).get(), nullptr);
        EXPECT_EQ(ListOf(c.type).size(), 1u);
    }
    // A taken cell and a cell off the field get nothing, and nobody is told.
    BattleData::itemsArray(20, 20) = containers;
    // The three cells are one that is taken, one with a column below 0 and one with a row just
    // past the last, 111.
    for (auto [column, row] : {std::pair{20, 20}, std::pair{-1, 5}, std::pair{5, 112}})
        ContainerCreator::TryToCreateContainerHere(ContainerType::RESOURCE, column, row);
    // The one crate left in the list is the one from the loop above.
    EXPECT_EQ(BattleData::listOfResourceContainers.size(), 1u);

    // A saved crate comes back from its record, in its kind's list.
    auto saved = std::make_shared<ItemData>();
    saved->SetCurrentLocalPos({-30.5f, 12.5f, -0.1f});
    saved->uniqueItemNumber = 4242;
    // Loading takes the place and the number from the record, not from a cell or a counter. The
    // robot list then holds the loop's crate and this one. Position (-30.5, 12.5) is in cloud cell
    // (6, 17), which this test never cleared, so the crate starts hidden.
    engine::GameObject* loaded = ContainerCreator::LoadRobotContainer(saved);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(BattleData::listOfRobotContainers.size(), 2u);
    EXPECT_FLOAT_EQ(loaded->transform().localPosition().x, -30.5f);
    EXPECT_EQ(loaded->GetComponent<Container>()->itemData->uniqueItemNumber, 4242);
    EXPECT_FALSE(
        loaded->GetComponent<Container>()->itemData->isCurrentlyVisibleByPlayer);  // still under a cloud
    EXPECT_EQ(ContainerCreator::LoadLightContainer(nullptr), nullptr);
}

// The crate is made with its cloud left in place, so each sign of visibility is checked twice:
// flag, collider, sprite and brackets are all off before the cloud goes and all on after.
TEST_F(ContainersTest, AHiddenCrateCannotBeSeenOrOpenedUntilItsCloudClears) {
    Container* crate = Crate(ContainerType::RESOURCE, 58, 58, false);
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_FALSE(Tappable(crate));
    EXPECT_FALSE(crate->containerSpriteRenderer->enabled());
    EXPECT_FALSE(crate->brackets.get()->activeSelf());
    const int energy = Resource(ResourceType::ENERGY), water = Resource(ResourceType::WATER);
    // Called directly, past the disabled collider, to show that the click handler itself refuses a
    // hidden crate.
    crate->ClickOnContainer();
    EXPECT_FALSE(crate->IsOpened());
    // An ANT player gets either energy or water, so comparing the sum covers both outcomes.
    EXPECT_EQ(Resource(ResourceType::ENERGY) + Resource(ResourceType::WATER), energy + water);

    // Cloud cell (14, 14) is the one over field cell (58, 58). Clearing it also updates the items
    // beneath, so no frame has to pass before the checks.
    manager->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(14, 14);
    EXPECT_TRUE(crate->itemData->isCurrentlyVisibleByPlayer);
    EXPECT_TRUE(Tappable(crate));
    EXPECT_TRUE(crate->containerSpriteRenderer->enabled());
    EXPECT_TRUE(crate->brackets.get()->activeSelf());
}

// Contents are random, so amounts are gathered over 60 crates for each faction and only their
// ranges are checked. The range checks read the first and last entry of both sets, so each outcome
// has to turn up at least once.
TEST_F(ContainersTest, AResourceCrateGivesTheSecondResourceMostOftenOrEnergyOnce) {
    for (Faction human : {Faction::ANT, Faction::ROBOT}) {
        SCOPED_TRACE(ToString(human));
        BattleData::humanPlayerFaction = human;
        const ResourceType second = human == Faction::ANT ? ResourceType::WATER : ResourceType::ORE;
        std::set<int> secondAmounts, energyAmounts;
        for (int i = 0; i < 60; ++i) {
            // Columns 4 to 63 of row 80, one crate to a column.
            Container* crate = Crate(ContainerType::RESOURCE, 4 + i, 80);
            ASSERT_NE(crate, nullptr);
            // Read before the first click and again after the second, so a second payout would be
            // counted in de or ds.
            const int e = Resource(ResourceType::ENERGY, human), s = Resource(second, human);
            crate->ClickOnContainer();
            crate->ClickOnContainer();  // opens once
            const int de = Resource(ResourceType::ENERGY, human) - e, ds = Resource(second, human) - s;
            // Exactly one of the two may change. With de 0 and ds 4 the sides differ and it
            // passes; with both zero or both nonzero they are equal and it fails.
            ASSERT_TRUE((de == 0) != (ds == 0)) << de << " " << ds;
            (ds ? secondAmounts : energyAmounts).insert(ds ? ds : de);
        }
        // A std::set is sorted, so begin holds the smallest amount and rbegin the largest.
        EXPECT_GE(*secondAmounts.begin(), 3);
        EXPECT_LE(*secondAmounts.rbegin(), 6);
        EXPECT_GE(*energyAmounts.begin(), 2);
        EXPECT_LE(*energyAmounts.rbegin(), 9);
        EXPECT_GT(secondAmounts.size(), 1u);
        // Opened crates are gone after two seconds, so the next faction starts with the row empty
        // again.
        Seconds(2.1f);
    }
}

// The clock is set by hand, so no battle time has to be played. Squad size rises from 5 at the
// start to 20 at 1800 and is still 20 at 2400.
TEST_F(ContainersTest, ARobotCrateReleasesASquadOfOneTypeGrowingWithTheBattleClock) {
    struct Case {
        Faction human;
        float clock;
        int units;
    };
    for (const Case& c :
         {Case{Faction::ANT, 0, 5}, Case{Faction::ANT, 900, 10}, Case{Faction::ROBOT, 1350, 15},
          Case{Faction::ANT, 1800, 20}, Case{Faction::ROBOT, 2400, 20}}) {
        SCOPED_TRACE(std::to_string(c.clock));
        BattleData::humanPlayerFaction = c.human;
        // The enemy is switched along with the human, so the two sides are never the same faction.
        BattleData::enemyAIFaction = c.human == Faction::ANT ? Faction::ROBOT : Faction::ANT;
        BattleData::timeSinceRoundStart = c.clock;
        auto& mine = BattleData::GetListOfUnitsOfThisFaction(c.human);
        // ANT comes up in several cases, and units of an earlier squad would be counted again if
        // they stayed in the list.
        mine.clear();
        Container* crate = Crate(ContainerType::UNITS);
        ASSERT_NE(crate, nullptr);
        crate->ClickOnContainer();
        ASSERT_EQ(static_cast<int>(mine.size()), c.units);
        std::set<UnitType> types;
        const engine::Vec3 at = crate->gameObject()->transform().localPosition();
        for (const auto& ref : mine) {
            Unit* u = ref.get()->GetComponent<Unit>();
            types.insert(u->unitData->unitType);
            const engine::Vec3 p = u->LocalPosition();
            // The units stand on a circle of radius 2 around the crate, whatever their number.
            EXPECT_NEAR(std::hypot(p.x - at.x, p.y - at.y), 2, 1e-3);
        }
        // A set holds each type once, so one entry means the whole squad shares it.
        ASSERT_EQ(types.size(), 1u);
        const UnitType t = *types.begin();
        if (c.human == Faction::ANT)
            EXPECT_TRUE(t == UnitType::ANT_LOADER || t == UnitType::ANT_ATTACKER ||
                        t == UnitType::ANT_DEFENDER);
        else
            EXPECT_TRUE(t == UnitType::ROBOT_LOADER || t == UnitType::ROBOT_ATTACKER ||
                        t == UnitType::ROBOT_DEFENDER);
        Seconds(2.1f);
    }
}

// The crates stand in neighbouring cloud cells, (14, 14) and (15, 14), and Crate clears each one,
// so both can be opened.
TEST_F(ContainersTest, TimeCratesAddUpTheirMinutesOfDoubleSpeed) {
    Container* first = Crate(ContainerType::SPEED_X2, 58, 58);
    Container* second = Crate(ContainerType::SPEED_X2, 62, 58);
    first->ClickOnContainer();
    EXPECT_FLOAT_EQ(BattleData::timeScale, 2) << "the crate pressed the double speed";
    EXPECT_TRUE(BattleData::timeSpeedContainerIsWorkding);
    EXPECT_FLOAT_EQ(BattleData::timeSpeedContainerTimer, 60);
    Seconds(10);
    // Of the first 60 seconds 20 are used up, which leaves 40, and the second crate adds its own
    // 60 for a total of 100.
    second->ClickOnContainer();
    // The timer runs on game time, and the game runs at double speed: ten seconds took twenty.
    EXPECT_NEAR(BattleData::timeSpeedContainerTimer, 100, 0.05f);
    EXPECT_FLOAT_EQ(BattleData::timeScale, 2);
    // The light crate gives nothing but light: a spreading circle just in front of it.
    const int energy = Resource(ResourceType::ENERGY);
    Container* light = Crate(ContainerType::LIGHT, 30, 30);
    // Counted before the click, so the circle can be recognised as the one child added to misc,
    // which is then read as the last.
    const std::size_t before = misc->transform().childCount();
    light->ClickOnContainer();
    EXPECT_EQ(Resource(ResourceType::ENERGY), energy);
    ASSERT_EQ(misc->transform().childCount(), static_cast<int>(before) + 1);
    const engine::Vec3 glow = misc->transform().GetChild(misc->transform().childCount() - 1)->localPosition();
    EXPECT_FLOAT_EQ(glow.z, light->gameObject()->transform().localPosition().z - 1);
}

// The checks fall at 0.25, 0.35, 1.95 and 2.05 seconds after the click. They close in from both
// sides on the start of the fade and on the removal at two seconds.
TEST_F(ContainersTest, AnOpenedCrateLeavesTheListsAtOnceFadesAfterAMomentAndGoesAfterTwoSeconds) {
    Container* crate = Crate(ContainerType::RESOURCE);
    Container* robots = Crate(ContainerType::UNITS, 70, 70);
    // A crate of any kind that strayed into the robot list leaves it too.
    BattleData::listOfRobotContainers.push_back(crate->gameObject());
    // A Ref reads as null once its object is destroyed, so it can still be asked after the raw
    // crate pointer has become invalid.
    const engine::Ref<engine::GameObject> self(crate->gameObject());
    crate->ClickOnContainer();
    EXPECT_TRUE(crate->IsOpened());
    EXPECT_FALSE(Tappable(crate));
    EXPECT_FALSE(crate->brackets.get()->activeSelf());
    EXPECT_TRUE(BattleData::listOfResourceContainers.empty());
    // Two entries went in, the robot crate and the stray. Only the stray leaves, which shows that
    // opening a crate removes that crate and does not clear the list.
    EXPECT_EQ(BattleData::listOfRobotContainers.size(), 1u);
    EXPECT_EQ(BattleData::listOfRobotContainers[0].get(), robots->gameObject());
    Seconds(0.25f);
    EXPECT_FALSE(crate->spriteAnimation->IsPlaying("ContainerAlphaFade"));
    Seconds(0.1f);
    EXPECT_TRUE(crate->spriteAnimation->IsPlaying("ContainerAlphaFade"));
    Seconds(1.6f);
    EXPECT_NE(self.get(), nullptr);
    Seconds(0.1f);
    EXPECT_EQ(self.get(), nullptr);
}

// Each crate starts in a cloud cell that Crate has already cleared, so the probes that matter lie
// in other cloud cells. For the crate at (58, 58), 2 up is cell row 60 in cloud row 15, 9 up is
// cloud row 16 and 14 up is cloud row 18.
TEST_F(ContainersTest, TheLightCrateClearsTenTilesAroundAndTheOthersTwoGrowingOutward) {
    struct Case {
        ContainerType type;
        int column, row;
    };
    // Each crate sits in the middle of its own cloud cell's column of cells, far from the other.
    for (const Case& c : {Case{ContainerType::LIGHT, 58, 58}, Case{ContainerType::RESOURCE, 22, 22}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Container* crate = Crate(c.type, c.column, c.row);
        // Copied before the click, so the probes below do not depend on the crate.
        const engine::Vec3 p = crate->gameObject()->transform().localPosition();
        const bool light = c.type == ContainerType::LIGHT;
        crate->ClickOnContainer();
        EXPECT_TRUE(Clouded(p.x, p.y + 2));  // the first ring waits a seventh of a second
        Seconds(0.3f);
        EXPECT_FALSE(Clouded(p.x, p.y + 2));
        EXPECT_FALSE(Clouded(p.x - 2, p.y));
        if (light) EXPECT_TRUE(Clouded(p.x, p.y + 9));  // not there yet
        Seconds(1.5f);
        // Clouded has to be the opposite of light: cleared at distance 9 for the light crate,
        // still covered for the resource crate.
        EXPECT_EQ(Clouded(p.x, p.y + 9), !light);
        EXPECT_EQ(Clouded(p.x + 9, p.y), !light);
        EXPECT_EQ(Clouded(p.x, p.y - 9), !light);
        EXPECT_TRUE(Clouded(p.x, p.y + 14));  // beyond any crate's reach
        EXPECT_EQ(Clouded(p.x, p.y + 6), !light);
    }
}

// A tap on a crate reaches its tap area in front of the land's.
class ContainerTapTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        RegisterCrateScene();
        // The holders have to hang under shift before the crate is made, since the crate goes
        // under one of them and must move with the map.
        Holder(&NamesHolder::battleScreenItemsHolder, "Items")->transform().SetParent(shift, false);
        Holder(&NamesHolder::battleScreenContainersHolder, "Containers")->transform().SetParent(shift, false);
        Holder(&NamesHolder::battleScreenMiscHolder, "Misc")->transform().SetParent(shift, false);
        ContainerTypeCrate();
    }
    // ASSERT_NE can only be used in a function returning void, so the crate is handed over through
    // the member.
    void ContainerTypeCrate() {
        ContainerCreator::TryToCreateContainerHere(ContainerType::RESOURCE, 58, 58);  // at (2.5, 2.5)
        crate = ContainerAt(BattleData::listOfResourceContainers);
        ASSERT_NE(crate, nullptr);
    }
    Container* crate = nullptr;
};

TEST_F(ContainerTapTest, ATapOpensTheCrateADragOverItMovesTheMapInstead) {
    // The drag first: the map follows, the crate stays shut.
    Down(Px(2.5f, 2.5f));
    // A move of 2.5 units between press and release turns the tap into a drag. This comes before
    // the real tap because a crate opens only once.
    Move(Px(2.5f, 5.0f));
    Up(Px(2.5f, 5.0f));
    EXPECT_FALSE(crate->IsOpened());
    EXPECT_NEAR(ShiftWorld().y, 2.5f, 1e-3);
    // The map moved up by 2.5: the crate is now at world (2.5, 5). The wheel over it zooms the field.
    engine::Input::Queue({engine::Input::Kind::Move, 0, Px(2.5f, 5.0f), {}});
    Wheel(1);
    EXPECT_NEAR(BattleData::Zoom(), BattleInputAndMapMovementAndZoom::zoomFactorForOneWheelStep, 1e-4);
    // The same screen point is used after the zoom, so the crate must still be under it.
    Tap(Px(2.5f, 5.0f));
    EXPECT_TRUE(crate->IsOpened());
}

TEST_F(ContainerTapTest, AHiddenCrateLetsTheTapThroughToTheField) {
    crate->itemData->isCurrentlyVisibleByPlayer = false;
    // Flag and hook are set together by hand, as a flip of visibility would do.
    crate->DoStuffWhenItemBecomesInvisibleToPlayer();
    // With the crate's collider out of the way, the land is the front one at that point.
    EXPECT_EQ(engine::Collider2D::FrontMostAt({2.5f, 2.5f}),
              NamesHolder::Instance()->LandMeshObject.get()->GetComponent<engine::Collider2D>());
    Down(Px(2.5f, 2.5f));
    Move(Px(2.5f, 3.5f));
    Up(Px(2.5f, 3.5f));
    EXPECT_NEAR(ShiftWorld().y, 1.f, 1e-3);  // the land took the drag
    // The drag moved the map up by 1, so this point is over the hidden crate again.
    Tap(Px(2.5f, 3.5f));
    EXPECT_FALSE(crate->IsOpened());
}
