/*
 * Checks which sheet frame, scale and tint a unit shows while it walks, strikes, pulses, is frozen
 * or lies dead. Make builds a still unit with a sprite component and a sheet of known length;
 * tests then alter the record or flags, call the sprite methods and read ShownFrame. Two clocks
 * are involved: walking compares itself with the static BattleData::timeSinceRoundStart, which
 * tests move by hand, while flashes, pulses and fading run on engine frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/AntSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/BugSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/RobotSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/SpiderSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"
#include "Data/ColorStaticData.h"
#include "Scripts/Data/BattleFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// A unit that stays where the test puts it.
class StillUnit : public Unit {
public:
    void SwitchStateWhenStarting() override {}
};

// A sheet of n distinct frames, so the shown frame can be read back by identity.
std::shared_ptr<const engine::SpriteSheet> Sheet(int n) {
    auto sheet = std::make_shared<engine::SpriteSheet>();
    for (int i = 0; i < n; ++i) sheet->push_back(std::make_shared<engine::Sprite>());
    return sheet;
}
}  // namespace

class UnitSpritesTest : public BattleFixture {
protected:
    // Builds one unit with sprite component S, ready at its resting frame. The record is filled
    // before the two creation calls because they work from it.
    template <class S>
    S* Make(Faction faction, UnitType type, int frames, int level = 0) {
        auto* g = engine::GameObject::Create("unit");
        unit = g->AddComponent<StillUnit>();
        g->AddComponent<engine::SpriteRenderer>();
        S* s = g->AddComponent<S>();
        unit->unitData->faction = faction;
        unit->unitData->unitType = type;
        unit->unitData->itemLevel = level;
        unit->unitData->maxSpeed = 2;
        unit->unitData->visualScale = 1;
        s->FillDataWhenCreatingUnit(unit);
        s->LoadSpriteArrayWhenCreatingUnit(unit->unitData);
        // Must follow the load above, which would otherwise overwrite it. The resting frame is
        // then shown anew so that it comes from this sheet.
        sheet = Sheet(frames);
        s->spriteArray = sheet;
        s->ShowCorrectSpriteDependingOnState();
        return s;
    }
    // Walks n frames of the walk, each one interval apart, and lists the frames shown.
    std::vector<int> Walk(UnitSprites* s, int n) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            // A full second is far beyond a step of about 0.03 seconds, so each call is due, and
            // it still moves by just one frame.
            BattleData::timeSinceRoundStart += 1.f;
            s->ChangeSpritesWhenMovingToWaypointDuringUpdate();
            shown.push_back(s->ShownFrame());
        }
        return shown;
    }
    // Belongs to the latest Make, so after a second Make the tests can no longer change the
    // earlier unit through it.
    StillUnit* unit = nullptr;
    std::shared_ptr<const engine::SpriteSheet> sheet;
};

TEST_F(UnitSpritesTest, WalkCyclesByKindAndLoad) {
    auto* ant = Make<AntSprites>(Faction::ANT, UnitType::ANT_LOADER, 18);
    EXPECT_EQ(ant->ShownFrame(), 2);
    // The walk swings over three frames and back, passing the middle one both ways: 2, 3, 4, 3, 2.
    EXPECT_EQ(Walk(ant, 6), (std::vector<int>{3, 4, 3, 2, 3, 4}));

    // A load moves the whole cycle up by 4, from 2-4 to 6-8, once the sprite is asked to show its
    // state again.
    unit->unitData->resourceStoredCurrently = 3;
    ant->ShowCorrectSpriteDependingOnState();
    EXPECT_EQ(ant->ShownFrame(), 6);
    EXPECT_EQ(Walk(ant, 4), (std::vector<int>{7, 8, 7, 6}));
    unit->unitData->resourceStoredCurrently = 0;  // dropped at the base
    ant->ShowCorrectSpriteDependingOnState();
    EXPECT_EQ(ant->ShownFrame(), 2);

    auto* robot = Make<RobotSprites>(Faction::ROBOT, UnitType::ROBOT_LOADER, 16);
    EXPECT_EQ(Walk(robot, 3), (std::vector<int>{3, 2, 3}));
    // For this robot a target cell, not a load, moves its two-frame walk from 2-3 to 4-5.
    unit->targetResourceCell = {10, 12};
    robot->ShowCorrectSpriteDependingOnState();
    EXPECT_EQ(robot->ShownFrame(), 4);
    EXPECT_EQ(Walk(robot, 2), (std::vector<int>{5, 4}));
}

TEST_F(UnitSpritesTest, BugWalkRisesFallsAndMirrorsOnEachReturn) {
    // Forty frames make five blocks of eight, with the oldest bugs first: level 4 rests at 2,
    // level 0 at 32 + 2 = 34.
    auto* bug = Make<BugSprites>(Faction::BUG, UnitType::BUG_SMALL, 40, /*level=*/4);
    EXPECT_EQ(bug->ShownFrame(), 2);  // level 4 uses the first block
    const float x0 = unit->gameObject()->transform().localScale().x;
    EXPECT_EQ(Walk(bug, 8), (std::vector<int>{3, 4, 5, 6, 5, 4, 3, 2}));
    // Eight steps are one full rise and fall, so the walk has returned to 2 once and the x scale
    // has changed sign once.
    EXPECT_FLOAT_EQ(unit->gameObject()->transform().localScale().x, -x0);
    EXPECT_EQ(Walk(bug, 1), (std::vector<int>{3}));

    auto* young = Make<BugSprites>(Faction::BUG, UnitType::BUG_MEDIUM, 40, /*level=*/0);
    EXPECT_EQ(young->ShownFrame(), 34);
    // Sixteen steps cover two whole cycles, so leaving the last block at either end would show.
    for (int f : Walk(young, 16)) {
        EXPECT_GE(f, 32);
        EXPECT_LE(f, 39);
    }
    // The spider's sheet is a single block of eight, and level 3 does not shift its resting frame.
    auto* spider = Make<SpiderSprites>(Faction::BUG, UnitType::SPIDER, 8, /*level=*/3);
    EXPECT_EQ(spider->ShownFrame(), 2);
}

TEST_F(UnitSpritesTest, StepIntervalFollowsSpeedAndSize) {
    // All cases run at the speed of 2 set in Make. Doubling the scale doubles the interval, from
    // 0.0325 to 0.065, and a bug steps sooner than an ant of equal size.
    struct Case {
        bool bug;
        float scale;
        float interval;
    } cases[] = {{false, 1, 0.0325f}, {true, 1, 0.0275f}, {false, 2, 0.065f}};
    for (const Case& c : cases) {
        UnitSprites* s =
            c.bug ? static_cast<UnitSprites*>(Make<BugSprites>(Faction::BUG, UnitType::BUG_SMALL, 40))
                  : Make<AntSprites>(Faction::ANT, UnitType::ANT_DEFENDER, 18);
        // Changed after Make, so the expected interval also requires the scale to be read at the
        // step and not at creation.
        unit->unitData->visualScale = c.scale;
        const float before = BattleData::timeSinceRoundStart += 1.f;
        s->ChangeSpritesWhenMovingToWaypointDuringUpdate();
        const int stepped = s->ShownFrame();
        const float next = c.bug ? static_cast<BugSprites*>(s)->timeToChangeSprite
                                 : static_cast<AntSprites*>(s)->timeToChangeSprite;
        EXPECT_NEAR(next - before, c.interval, 1e-5) << "bug " << c.bug << " scale " << c.scale;
        // With a step at 1 and the next due at 1.0325, the clock now reads 1.0324 and the frame
        // must stay.
        BattleData::timeSinceRoundStart = next - 1e-4f;  // not yet due
        s->ChangeSpritesWhenMovingToWaypointDuringUpdate();
        EXPECT_EQ(s->ShownFrame(), stepped);
    }
}

TEST_F(UnitSpritesTest, StrikeFlashAndSpecialModeShift) {
    // Special mode shifts strike and resting frames alike: by 8 for ants (9 to 17, 2 to 10) and by
    // 7 for robots (8 to 15, 4 to 11).
    struct Case {
        Faction faction;
        bool special;
        int strike, after;
        float seconds;
    } cases[] = {{Faction::ANT, false, 9, 2, 0.25f},
                 {Faction::ANT, true, 17, 10, 0.25f},
                 {Faction::ROBOT, false, 8, 4, 0.2f},
                 {Faction::ROBOT, true, 15, 11, 0.2f}};
    for (const Case& c : cases) {
        UnitSprites* s =
            c.faction == Faction::ANT
                ? static_cast<UnitSprites*>(Make<AntSprites>(c.faction, UnitType::ANT_DEFENDER, 18))
                : Make<RobotSprites>(c.faction, UnitType::ROBOT_DEFENDER, 16);
        unit->specialConditionForMutatedUnitIsActive = c.special;
        unit->unitData->SetUnitState(UnitState::ATTACKING_ENEMY_UNIT);
        s->ShowCorrectSpriteDependingOnState();
        EXPECT_EQ(s->ShownFrame(), c.strike);
        // An ant's flash lasts 0.25 * 60 = 15 frames: after 13 it must still show, and after 17 it
        // must be gone. For robots the numbers are 12, 10 and 14.
        Frames(static_cast<int>(c.seconds * 60) - 2);
        EXPECT_EQ(s->ShownFrame(), c.strike) << "too early";
        Frames(4);
        EXPECT_EQ(s->ShownFrame(), c.after);
        // A second strike before the first has ended restarts the flash.
        s->ShowAttackSpriteAndHideItAfterDelay();
        // For an ant this waits 7 frames, then 11 after the second strike. That makes 18 since the
        // first strike, past its 15, yet only 11 into the second, so the strike frame stays only
        // if the second call restarted the flash.
        Frames(static_cast<int>(c.seconds * 30));
        s->ShowAttackSpriteAndHideItAfterDelay();
        Frames(static_cast<int>(c.seconds * 45));
        EXPECT_EQ(s->ShownFrame(), c.strike);
    }
}

TEST_F(UnitSpritesTest, PulseSwellsAndSettlesKeepingTheMirror) {
    auto* bug = Make<BugSprites>(Faction::BUG, UnitType::BUG_LARGE, 40);
    unit->unitData->visualScale = 1.3f;
    engine::Transform& t = unit->gameObject()->transform();
    // The negative x mirrors the sprite, and the pulse must scale it without losing that sign.
    t.SetLocalScale({-1.3f, 1.3f, 1});
    bug->ShowAppearAnimation();
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.01f);
        peak = std::max(peak, t.localScale().y);
        EXPECT_LT(t.localScale().x, 0) << "mirror lost";
    }
    // The swell reaches one and a half times the visual scale, 1.3 * 1.5 = 1.95, within the 0.3
    // seconds stepped above.
    EXPECT_NEAR(peak, 1.3f * 1.5f, 0.02f);
    Frames(5, 0.01f);
    EXPECT_FLOAT_EQ(t.localScale().y, 1.3f);
    EXPECT_FALSE(bug->shouldShowAnimation);

    bug->ShowDamageAnimation();
    Frames(7, 0.01f);
    // The damage pulse shrinks instead: after 0.07 seconds the height is near 1.3 * 0.3 = 0.39.
    EXPECT_NEAR(t.localScale().y, 1.3f * 0.3f, 0.05f);
}

TEST_F(UnitSpritesTest, FrozenTintAndBack) {
    auto* ant = Make<AntSprites>(Faction::ANT, UnitType::ANT_WATER, 18);
    ant->ChangeColorToFrozen();
    const engine::Color frozen = ColorStaticData::GetColorFromString("#00aeff");
    EXPECT_FLOAT_EQ(ant->unitSpriteRenderer->color.b, frozen.b);
    EXPECT_FLOAT_EQ(ant->unitSpriteRenderer->color.r, frozen.r);
    ant->ChanceColorToNormal();
    // The frozen colour has no red at all, so red back at 1 shows that the tint is gone.
    EXPECT_FLOAT_EQ(ant->unitSpriteRenderer->color.r, 1);
    EXPECT_FLOAT_EQ(ant->unitSpriteRenderer->color.g, 1);
}

TEST_F(UnitSpritesTest, AFrameOutsideTheSheetIsRefusedWithOneLine) {
    auto* ant = Make<AntSprites>(Faction::ANT, UnitType::ANT_ATTACKER, 9);  // too short for the special set
    engine::Log::Capture log;
    // The special set would rest at 2 + 8 = 10, but nine frames end at index 8. The old frame
    // stays, and asking twice still logs one line.
    unit->specialConditionForBaseUnitIsActive = true;
    ant->ShowCorrectSpriteDependingOnState();
    ant->ShowCorrectSpriteDependingOnState();
    EXPECT_EQ(ant->ShownFrame(), 2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("ERROR! sprite frame 10 is outside the sheet"), std::string::npos);
}

TEST_F(UnitSpritesTest, RemainsFadeAndGoAfterSixSeconds) {
    auto* g = engine::GameObject::Create("remains");
    g->AddComponent<engine::SpriteRenderer>();
    auto* remains = g->AddComponent<UnitDeadSprite>();
    // Reads as null once the object is destroyed, which the raw pointer g could not tell.
    engine::Ref<engine::GameObject> ref = g;
    auto* from = engine::GameObject::Create("dead unit");
    from->transform().SetLocalPosition({3, 4, 0.3f});
    from->transform().SetLocalEulerAngles({0, 0, 45});
    UnitData d;
    d.faction = Faction::ANT;
    d.unitType = UnitType::ANT_LOADER;
    remains->ShowDeadSprite(&d, &from->transform());
    // The rotation is taken from the dead unit, but its depth of 0.3 is not: remains lie at 0.99.
    EXPECT_FLOAT_EQ(g->transform().localPosition().z, 0.99f);
    EXPECT_FLOAT_EQ(g->transform().localEulerAngles().z, 45);
    // Three of the six seconds at 60 frames each, so an even fade stands at half.
    Frames(180);
    EXPECT_NEAR(remains->spriteRenderer->color.a, 0.5f, 0.02f);
    // Brings the total to 361 frames, one past the six seconds.
    Frames(181);
    EXPECT_EQ(ref.get(), nullptr);
}
