/*
 * Covers the piles of resources that the player collects by clicking: the sprite shown for an
 * amount, the credit with and without artifacts, the merging of piles that lie close together, and
 * the fly-out. The tests create piles with the fixture's MakePickable, click them or let frames
 * run, then read the human's totals in BattleData, the list kept for each kind and the reward
 * texts. Totals are kept throughout a test, so a check needs either a value taken before the click
 * or the running sum.
 */
#include "Battle/Items/Resources/GemFieldObject.h"
#include "FieldResourcesFixture.h"
#include "HudTemplates.h"

namespace {

using RT = ResourceType;

class PickableTest : public FieldResourcesFixture {
protected:
    void SetUp() override {
        FieldResourcesFixture::SetUp();
        scene::RegisterHudTemplates();
    }
    // The left edge of the sprite's rectangle serves as the frame number, which the tables below
    // compare directly; -1 means that there is no renderer or no sprite.
    static int Frame(ManuallyPickableResource* p) {
        auto* s = p->resourceSpriteRenderer.get();
        return s && s->sprite ? static_cast<int>(s->sprite->rect.x) : -1;
    }
    static int Human(RT t) { return BattleData::GetResourceValue(t, BattleData::humanPlayerFaction); }
    // (text, type) of each reward text on screen.
    static std::vector<std::pair<std::string, RT>> Rewards() {
        std::vector<std::pair<std::string, RT>> out;
        for (const auto& [type, text] : RewardTexts()) out.push_back({text, type});
        return out;
    }
};

TEST_F(PickableTest, EachKindShowsItsSpriteForItsAmountAndCreditsTheHumanOnce) {
    struct Case {
        RT kind;
        int value, frame;
        RT credited;
        int credit;
    };
    // The amounts sit at the edges of the sprite steps: 9 shows a kind's first frame, 10 and 19
    // its second, 20 its third. Ore begins at frame 3, so 10 ore shows 4. The unit bonuses credit
    // 1 each, even the promotion with a value of 4.
    const Case cases[] = {
        {RT::ENERGY, 9, 0, RT::ENERGY, 9},
        {RT::ENERGY, 20, 2, RT::ENERGY, 20},
        {RT::ORE, 9, 3, RT::ORE, 9},
        {RT::ORE, 10, 4, RT::ORE, 10},
        {RT::WATER, 19, 7, RT::WATER, 19},
        {RT::GEM, 10, 10, RT::GEM, 10},
        {RT::UNIT_PROMOTION, 4, 12, RT::UNIT_PROMOTION, 1},
        {RT::UNIT_SPEED, 1, 15, RT::UNIT_SPEED, 1},
        {RT::UNIT_DOUBLE, 1, 18, RT::UNIT_DOUBLE, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ToString(k.kind) + " " + std::to_string(k.value));
        ManuallyPickableResource* p = MakePickable(k.kind, k.value, {3, 4, 0});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->itemData->resourceType, k.kind);
        EXPECT_EQ(p->gameObject()->transform().parent(), &pickables->transform());
        EXPECT_NEAR(p->gameObject()->transform().localPosition().z, -0.5f, 0.0001f);
        EXPECT_EQ(Frame(p), k.frame);
        ASSERT_EQ(ListOf(k.kind).size(), 1u);
        // Energy and ore each come up twice and their totals are kept between cases, so the credit
        // is measured as a difference.
        const int before = Human(k.credited);
        engine::Ref<engine::GameObject> g = p->gameObject();
        p->ClickOnResource();
        p->ClickOnResource();  // the object lives until the end of the frame
        EXPECT_EQ(Human(k.credited) - before, k.credit);
        EXPECT_TRUE(ListOf(k.kind).empty());
        Frames(1);
        EXPECT_FALSE(g.get());
    }
    // One text for each case: a second click that paid again would have left an extra one.
    EXPECT_EQ(Rewards().size(), std::size(cases));
}

TEST_F(PickableTest, GemMultiplierAddsSixtyPercentAndGemToEnergyCreditsEnergy) {
    RegisterTemplate<BaseScript>("test/base");
    auto* baseObject = engine::Templates::Instantiate("test/base");
    auto* base = baseObject->GetComponent<BaseScript>();
    base->baseData->faction = Faction::ANT;
    base->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::GEM_MULTIPLIER;
    BattleData::AddToBuildingsList(baseObject);

    MakePickable(RT::GEM, 10, {0, 0, 0})->ClickOnResource();
    EXPECT_EQ(Human(RT::GEM), 16);
    ASSERT_EQ(Rewards().size(), 1u);
    EXPECT_EQ(Rewards()[0], std::make_pair(std::string("10+6"), RT::GEM));

    base->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::GEM_TO_ENERGY;
    const int energy = Human(RT::ENERGY);
    MakePickable(RT::GEM, 10, {0, 0, 0})->ClickOnResource();
    // The new artifact took the multiplier's slot, so 10 gems become 10 energy and not 16.
    EXPECT_EQ(Human(RT::ENERGY) - energy, 10);
    EXPECT_EQ(Human(RT::GEM), 16);
    // The enemy's artifact does nothing for the human.
    base->baseData->faction = Faction::ROBOT;
    base->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::GEM_MULTIPLIER;
    MakePickable(RT::GEM, 10, {0, 0, 0})->ClickOnResource();
    EXPECT_EQ(Human(RT::GEM), 26);
}

TEST_F(PickableTest, SameKindsNineteenApartMergeTwentyOneApartNever) {
    for (float gap : {19.f, 21.f}) {
        SCOPED_TRACE(gap);
        ManuallyPickableResource* a = MakePickable(RT::GEM, 4, {-10, 0, 0});
        ManuallyPickableResource* b = MakePickable(RT::GEM, 7, {-10 + gap, 0, 0});
        MakePickable(RT::ORE, 5, {-10 + gap / 2, 0, 0});  // another kind never joins
        // A negative timer makes a search at once, while the huge one keeps b from searching
        // during the run; so a travels and b is the pile that remains.
        a->timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby = -1;
        b->timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby = 1e9f;
        Frames(12 * 60, 1.f / 60);  // 12 s at 2 tiles per second covers 19 tiles
        if (gap < 20) {
            ASSERT_EQ(ListOf(RT::GEM).size(), 1u);
            EXPECT_EQ(ListOf(RT::GEM)[0].get(), b->gameObject());
            // 4 + 7 = 11, which also lifts the gem sprite to its second step, frame 10.
            EXPECT_EQ(b->itemData->currentHealth, 11);
            EXPECT_EQ(Frame(b), 10);
        } else {
            EXPECT_EQ(ListOf(RT::GEM).size(), 2u);
            EXPECT_EQ(a->gameObject()->transform().localPosition().x, -10);
        }
        for (auto list : {RT::GEM, RT::ORE})
            for (auto& g : std::vector(ListOf(list)))
                g.get()->GetComponent<ManuallyPickableResource>()->DestroyResource();
        Frames(1);
    }
}

TEST_F(PickableTest, FlyOutHopsToOneSideAndATapMidFlightPaysInFull) {
    ManuallyPickableResource* p = MakePickable(RT::ENERGY, 12, {0, 0, 0}, true);
    EXPECT_TRUE(p->flyingAnimationISShowing);
    EXPECT_GE(p->verticalSpeed, 10);
    EXPECT_LE(p->verticalSpeed, 15);
    EXPECT_GE(std::abs(p->horisontalSpeed), 1);
    EXPECT_LE(std::abs(p->horisontalSpeed), 5);
    EXPECT_GE(p->timeToStopAnimation, 0.31f);
    EXPECT_LE(p->timeToStopAnimation, 0.59f);
    // Six frames must take less than the shortest flight, 0.31 s, or the tap below would not come
    // in mid-air.
    Frames(6);
    const engine::Vec3 mid = p->gameObject()->transform().localPosition();
    EXPECT_GT(mid.y, 0.5f);
    EXPECT_GT(std::abs(mid.x), 0.05f);
    EXPECT_TRUE(p->flyingAnimationISShowing);
    p->ClickOnResource();
    EXPECT_EQ(Human(RT::ENERGY), 12);
}

}  // namespace
