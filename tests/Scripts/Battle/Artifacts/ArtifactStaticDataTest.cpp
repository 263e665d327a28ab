/*
 * Tests for how the artifacts chosen in a base's slots change that base: which slots count, what
 * turret or field component the base gains or loses, and what effect follows over time or when it
 * falls. The tests either write the slot array in the base's record and query it, or go through
 * the fixture's slot helpers and then inspect components, sprites and children of the base.
 * Table-driven tests build a new base for each case and end it with FreshBattle, so resources,
 * units and range circles don't carry over. Checks that depend on removed objects being gone first
 * run FlushDestroyed.
 */
#include <gtest/gtest.h>

#include "Battle/Items/Buildings/Turrets/CannonTurret.h"
#include "Battle/Items/Buildings/Turrets/LightningField.h"
#include "Battle/Items/Buildings/Turrets/RocketLauncherTurret.h"
#include "Battle/UI/TurretReloadProgressBar.h"
#include "Scripts/Battle/Items/Buildings/TurretsFixture.h"

class ArtifactStaticDataTest : public TurretsFixture {};

TEST_F(ArtifactStaticDataTest, OnlyTheUsedSlotsCountAndTheHumansBasesMakeAnArtifactUsed) {
    // The robots' base has to be made before the ants' base, because the lookup further down
    // expects it to win when both hold the same artifact.
    BaseScript* robots = MakeBase(Faction::ROBOT, 20, 20);  // first in the building list
    BaseScript* ants = HumanBase(40, 40);
    // Index 2 is the last slot that counts. The next entry exists in the array but must be ignored
    // by the queries.
    ants->baseData->arrayOfChosenArtifactTypes[2] = ArtifactType::GEM_MULTIPLIER;
    ants->baseData->arrayOfChosenArtifactTypes[3] = ArtifactType::WRENCH;  // beyond the three slots
    robots->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::GEM_TO_ENERGY;

    EXPECT_TRUE(ArtifactStaticData::TrueIfThisBaseHasThisArtifact(ants, ArtifactType::GEM_MULTIPLIER));
    EXPECT_FALSE(ArtifactStaticData::TrueIfThisBaseHasThisArtifact(ants, ArtifactType::WRENCH));
    EXPECT_TRUE(ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType::GEM_MULTIPLIER));
    EXPECT_FALSE(
        ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType::GEM_TO_ENERGY));  // not the human's
    EXPECT_FALSE(ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType::WRENCH));
    // Any faction, in the order of the building list.
    EXPECT_EQ(ArtifactStaticData::GetBaseWithThisArtifact(ArtifactType::GEM_TO_ENERGY), robots);
    // Now both bases hold GEM_MULTIPLIER, robots in slot 0 and ants in slot 2. The lookup returns
    // the robots' object, so list order decides and not the human's ownership.
    robots->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::GEM_MULTIPLIER;
    EXPECT_EQ(ArtifactStaticData::GetBuildingObjectWithThisArtifact(ArtifactType::GEM_MULTIPLIER).get(),
              robots->gameObject());
    EXPECT_EQ(ArtifactStaticData::GetBaseWithThisArtifact(ArtifactType::WRENCH), nullptr);

    // The ants now have a turret artifact in slot 0, while the robots' slot 0 holds
    // GEM_MULTIPLIER, so only the ants count as having a turret.
    ants->baseData->arrayOfChosenArtifactTypes[0] = ArtifactType::TURRET_ROCKET_LAUNCHER;
    EXPECT_TRUE(ArtifactStaticData::TrueIfBaseHasTurret(ants));
    EXPECT_FALSE(ArtifactStaticData::TrueIfBaseHasTurret(robots));

    // The capture must exist before the null call, since the message is looked up in what it
    // recorded.
    engine::Log::Capture cap;
    EXPECT_FALSE(ArtifactStaticData::TrueIfThisBaseHasThisArtifact(nullptr, ArtifactType::WRENCH));
    EXPECT_TRUE(cap.Contains("ERROR! base script is null"));
}

TEST_F(ArtifactStaticDataTest, KindsOfArtifactsAndTheRemovalPrice) {
    // Walks the enum by number, which relies on its values running from 0 without gaps.
    for (int i = 0; i < EnumCount<ArtifactType>; ++i) {
        const auto a = static_cast<ArtifactType>(i);
        const bool turret = a == ArtifactType::TURRET_CANNON || a == ArtifactType::TURRET_ROCKET_LAUNCHER;
        EXPECT_EQ(ArtifactStaticData::ThisArtifactTypeIsATurret(a), turret) << i;
        // This check is tied to the numeric order of the enum: exactly the values 1, 2 and 3 need
        // a script. Inserting or moving an enumerator near the front shifts the range and breaks
        // it.
        EXPECT_EQ(ArtifactStaticData::ThisArtifactNeedsScriptToWork(a), i >= 1 && i <= 3) << i;
        EXPECT_EQ(ArtifactStaticData::GetPriceToRemoveArtifact(a), 10) << i;
    }
}

TEST_F(ArtifactStaticDataTest, ATurretSlotArmsTheBaseAndEmptyingItGivesTheBaseItsTopBack) {
    Holder(&NamesHolder::battleScreenItemsBuildingsHolder, "Buildings");
    BaseScript* base = HumanBase();
    // Remembered before any artifact is placed, because arming the base swaps this sprite and the
    // end of the test compares against the original.
    const auto baseTop = base->topSpriteRenderer->sprite;
    ASSERT_NE(baseTop, nullptr);
    engine::Transform* holder = base->gameObject()->transform().parent();
    ASSERT_NE(holder, nullptr);

    PlaceInSlot(base, 1, ArtifactType::TURRET_CANNON);
    Turret* cannon = TurretOn(base);
    ASSERT_NE(dynamic_cast<CannonTurret*>(cannon), nullptr);
    EXPECT_EQ(base->baseData->turretType, ArtifactType::TURRET_CANNON);
    EXPECT_EQ(cannon->itemData, base->itemData);  // one record: the turret's health is the base's
    EXPECT_EQ(base->topSpriteRenderer->sprite,
              PrefabsAndTextures::Instance()->GetTurretSprite(ArtifactType::TURRET_CANNON, Faction::ANT));
    EXPECT_FALSE(base->baseNumber->gameObject()->activeSelf());
    EXPECT_FALSE(base->baseNumberShadow->gameObject()->activeSelf());
    EXPECT_NE(base->gameObject()->GetComponentInChildren<TurretReloadProgressBar>(true), nullptr);
    EXPECT_EQ(base->gameObject()->transform().parent(), holder);  // the turret leaves the base where it is
    EXPECT_EQ(cannon->range, 12);

    // Applying again changes nothing; a second turret artifact cannot share the top.
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    // The apply function must be repeatable: with the cannon already in place it may not add a
    // second Turret component.
    EXPECT_EQ(base->gameObject()->GetComponents<Turret>().size(), 1u);

    // Another turret in the same slot replaces the first one.
    PlaceInSlot(base, 1, ArtifactType::TURRET_ROCKET_LAUNCHER);
    // Counted without a FlushDestroyed in between, so the replaced cannon must drop out of
    // GetComponents as soon as the slot changes.
    ASSERT_EQ(base->gameObject()->GetComponents<Turret>().size(), 1u);
    EXPECT_NE(dynamic_cast<RocketLauncherTurret*>(TurretOn(base)), nullptr);
    EXPECT_EQ(base->baseData->turretType, ArtifactType::TURRET_ROCKET_LAUNCHER);
    EXPECT_EQ(TurretOn(base)->range, 10);

    // Turns the top away from zero first. Otherwise the later check for angle 0 would pass even if
    // emptying the slot never reset the rotation.
    base->turretRotationtransform->transform().SetLocalEulerAngles({0, 0, 40});
    EmptySlot(base, 1);
    // Carries out pending destructions, so the lookups below see the base as it is after the
    // removal.
    engine::World::FlushDestroyed();
    EXPECT_EQ(TurretOn(base), nullptr);
    EXPECT_EQ(base->baseData->turretType, ArtifactType::NULL_);
    EXPECT_EQ(base->topSpriteRenderer->sprite, baseTop);
    EXPECT_EQ(base->turretRotationtransform->transform().localEulerAngles().z, 0);
    EXPECT_TRUE(base->baseNumber->gameObject()->activeSelf());
    EXPECT_EQ(base->gameObject()->GetComponentInChildren<TurretReloadProgressBar>(true), nullptr);
}

// Slots 1 and 2 are filled after the field, and the artifacts are then applied once more, so a
// refresh that added a field or glow each time would show up in the counts.
TEST_F(ArtifactStaticDataTest, TheLightningFieldStaysOneFieldWithOneGlowWhateverElseTheSlotsGet) {
    BaseScript* base = HumanBase();
    PlaceInSlot(base, 0, ArtifactType::LIGHTNING_FIELD);
    PlaceUnitKindInSlot(base, 1, UnitType::ANT_DEFENDER);
    PlaceInSlot(base, 2, ArtifactType::WRENCH);
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    auto fields = base->gameObject()->GetComponents<LightningField>();
    ASSERT_EQ(fields.size(), 1u);
    engine::GameObject* glow = fields[0]->lightEffectAroundBase.get();
    ASSERT_NE(glow, nullptr);
    // Counted by child name rather than through the field's own pointer, so a leftover glow that
    // no field refers to is found too.
    int glows = 0;
    for (engine::Transform* c : base->gameObject()->transform().children())
        glows += c->gameObject()->name() == "LightningFieldGlow";
    EXPECT_EQ(glows, 1);
    EXPECT_EQ(glow->transform().localPosition().z, 0.99f);
    EXPECT_EQ(glow->transform().localScale().x, 1.4f);
    EXPECT_EQ(glow->GetComponent<engine::SpriteRenderer>()->color, LightningField::glowColor);
    EXPECT_EQ(TurretOn(base), nullptr);  // the field is no turret

    // A unit kind replaces an artifact in the same slot, so the field and its glow must both go,
    // even though the other two slots stay filled.
    PlaceUnitKindInSlot(base, 0, UnitType::ANT_LOADER);  // the field's slot gets a unit kind
    engine::World::FlushDestroyed();
    EXPECT_TRUE(base->gameObject()->GetComponents<LightningField>().empty());
    for (engine::Transform* c : base->gameObject()->transform().children())
        EXPECT_NE(c->gameObject()->name(), "LightningFieldGlow");
}

TEST_F(ArtifactStaticDataTest, TheSelectedBaseShowsTheRangeOfItsTurretOrOfItsLightningField) {
    struct Case {
        ArtifactType artifact;
        bool wrench;
        float range;  // none: no circle
    } cases[] = {{ArtifactType::TURRET_CANNON, false, 12},
                 {ArtifactType::TURRET_CANNON, true, 17},
                 {ArtifactType::TURRET_ROCKET_LAUNCHER, false, 10},
                 {ArtifactType::LIGHTNING_FIELD, false, 15},
                 {ArtifactType::ENERGY_REACTOR, false, 0}};
    for (const Case& c : cases) {
        BaseScript* base = HumanBase();
        // Read once the base exists, so only placing the artifacts could move the counter.
        const int uniqueNumbers = BattleData::counterToAssignEachItemUniqueNumber;
        PlaceInSlot(base, 0, c.artifact);
        if (c.wrench) PlaceInSlot(base, 1, ArtifactType::WRENCH);
        EXPECT_EQ(BattleData::counterToAssignEachItemUniqueNumber, uniqueNumbers);  // a turret is no new item
        Seconds(1.1f);
        base->ShowRangeCircleIfThereIsAnArtifactWIthRange();
        engine::GameObject* circle = base->rangeCircleObject.get();
        // Compares two conditions: range 12 requires a circle, range 0 requires that there is
        // none.
        EXPECT_EQ(circle != nullptr, c.range > 0) << ToString(c.artifact);
        if (circle) {
            // The range is used directly as the x and y scale, so a cannon with a wrench gives
            // (17, 17, 1).
            EXPECT_EQ(circle->transform().localScale(), engine::Vec3(c.range, c.range, 1))
                << ToString(c.artifact);
            EXPECT_EQ(circle->transform().localPosition(), engine::Vec3(0, 0, 0.99f));
            EXPECT_TRUE(circle->activeSelf());
        }
        FreshBattle();
    }
    // A base whose record names a turret it does not carry says so.
    BaseScript* base = HumanBase();
    // Writes the record directly instead of filling a slot, so the turret type is set while no
    // Turret component is attached. The call must then log the error and create no circle.
    base->baseData->turretType = ArtifactType::TURRET_CANNON;
    engine::Log::Capture cap;
    base->ShowRangeCircleIfThereIsAnArtifactWIthRange();
    EXPECT_TRUE(cap.Contains("ERROR! no turret script found"));
    EXPECT_EQ(base->rangeCircleObject.get(), nullptr);
}

TEST_F(ArtifactStaticDataTest, ABaseMadeWithArtifactsInItsRecordGetsTheirBehavioursAtInitiation) {
    // As a restored base: its record already names the artifacts when it initiates.
    auto* g = engine::Templates::Instantiate(PrefabsAndTextures::Paths::BuildingPrefab(BuildingType::BASE));
    auto* base = g->GetComponent<BaseScript>();
    BaseData& d = *base->baseData;
    d.faction = Faction::ANT;
    d.SetCurrentLocalPos({10, 10, 0});
    // Slot index 2 below counts only because of this upgrade level, so it has to be set before the
    // base initiates.
    d.levelOfBaseUpgradesArray = {0, 0, 2};  // three slots
    d.arrayOfChosenArtifactTypes[0] = ArtifactType::LIGHTNING_FIELD;
    d.arrayOfChosenArtifactTypes[2] = ArtifactType::TURRET_CANNON;
    // Faction, position, upgrades and artifacts must all be in the record by now, since no slot
    // helper runs afterwards to add the behaviours.
    base->InitiateWhenDataIsFilled();
    ASSERT_EQ(d.maxNumberOfButtons, 3);
    EXPECT_NE(g->GetComponent<LightningField>(), nullptr);
    EXPECT_NE(dynamic_cast<CannonTurret*>(TurretOn(base)), nullptr);
    EXPECT_EQ(d.turretType, ArtifactType::TURRET_CANNON);
}

// --- effects applied by the bases ----------------------------------------------------------------

TEST_F(ArtifactStaticDataTest, ReactorAndDrillPayTheHumanOnTheirTimersDoubledByTheWrench) {
    struct Case {
        ArtifactType artifact;
        bool wrench;
        ResourceType paid;
        // Chosen to end one second after the last expected payment, at 8 s and 16 s, so small
        // timing differences don't change the count.
        float seconds;
        int expected;
    } cases[] = {
        {ArtifactType::ENERGY_REACTOR, false, ResourceType::ENERGY, 9, 5},  // at 0, 2, 4, 6 and 8 s
        {ArtifactType::ENERGY_REACTOR, true, ResourceType::ENERGY, 9, 10},
        {ArtifactType::SECOND_RESOURCE_DRILL, false, ResourceType::WATER, 17, 3},  // at 0, 8 and 16 s
        {ArtifactType::SECOND_RESOURCE_DRILL, true, ResourceType::WATER, 17, 6},
    };
    for (const Case& c : cases) {
        BaseScript* base = HumanBase();
        PlaceInSlot(base, 0, c.artifact);
        if (c.wrench) PlaceInSlot(base, 1, ArtifactType::WRENCH);
        // Taken before time runs, so the payment at 0 s falls inside the measured difference.
        const int before = BattleData::GetResourceValue(c.paid, Faction::ANT);
        Seconds(c.seconds);
        EXPECT_EQ(BattleData::GetResourceValue(c.paid, Faction::ANT) - before, c.expected)
            << ToString(c.artifact) << " wrench " << c.wrench;
        EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ORE, Faction::ANT), 0);  // ants drill water
        FreshBattle();
    }
}

TEST_F(ArtifactStaticDataTest, TheBombHitsTheOtherFactionsWhenTheBaseFalls) {
    struct Case {
        bool bomb;
        // Without a bomb the falling base still deals 4, half of 8. The bomb deals half of 20, and
        // the wrench doubles that to half of 40.
        bool wrench;
        int damage;  // to a unit of 50 health three tiles away: half the strength
    } cases[] = {{false, false, 4}, {true, false, 10}, {true, true, 20}};
    for (const Case& c : cases) {
        BaseScript* base = HumanBase();
        if (c.bomb) PlaceInSlot(base, 0, ArtifactType::BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED);
        if (c.wrench) PlaceInSlot(base, 1, ArtifactType::WRENCH);
        const engine::Vec3 at = base->gameObject()->transform().localPosition();
        // The three units stand on different sides but all exactly three tiles away, so distance
        // weakens the blast equally for them.
        Unit* bug = Enemy(Faction::BUG, UnitType::BUG_LARGE, {at.x + 3, at.y, 0});
        Unit* robot = Enemy(Faction::ROBOT, UnitType::ROBOT_DEFENDER, {at.x, at.y - 3, 0});
        Unit* ant = Enemy(Faction::ANT, UnitType::ANT_DEFENDER, {at.x - 3, at.y, 0});
        // Equal health makes the losses comparable, and 50 is enough to survive the strongest
        // case: 50 - 20 leaves 30.
        for (Unit* u : {bug, robot, ant}) u->itemData->currentHealth = u->itemData->maxHealth = 50;
        Kill(base, bug);
        EXPECT_EQ(Health(bug), 50 - c.damage) << c.bomb << c.wrench;
        EXPECT_EQ(Health(robot), 50 - c.damage) << c.bomb << c.wrench;
        EXPECT_EQ(Health(ant), 50);  // the base's own faction is spared
        FreshBattle();
    }
}
