// A level-99 battle in the battle scene with its real layout, templates and computer opponent, on a
// sandbox map written the way the editor writes it; the bonus row is pressed through the pointer path.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Battle/AI/EnemyPlayerAI.h"
#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"
#include "Battle/InputStatesChanger.h"
#include "Battle/Items/Buildings/Building.h"
#include "Battle/Items/Resources/FieldResources.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/LevelCreator/BattleLevelCreator.h"
#include "Battle/Powers/SelectPowerPanel.h"
#include "Battle/UI/ResourceRewardText.h"
#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/UnitStaticData.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapPaths.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/MessagePanel.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "SceneLayout.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A sandbox map given only by its occupied cells. Paint turns it into full layers, so a case needs
// to name just the bases, spawn points and resources it cares about.
struct SandboxMap {
    std::vector<std::pair<FieldCell, int>> bases;  // editor values: 0 ant, 1 robot, 2 neutral
    // Spawn cells carry no value of their own; Paint writes 1 for each of them.
    std::vector<FieldCell> spawns;
    std::vector<std::pair<FieldCell, int>> resources;  // 0 light, 1 dark, 2 water, 3 ore
};

// The four layers as the editor writes them.
void Paint(const SandboxMap& map) {
    // The fill values mean that a cell holds nothing: 99 for bases and spawns, and 4 for
    // resources, one past the last kind.
    engine::Grid2D<int> land(112, 112, 0), bases(112, 112, 99), spawns(112, 112, 99), resources(112, 112, 4);
    for (const auto& [cell, v] : map.bases) bases(cell.column, cell.row) = v;
    for (FieldCell cell : map.spawns) spawns(cell.column, cell.row) = 1;
    for (const auto& [cell, v] : map.resources) resources(cell.column, cell.row) = v;
    std::string error;
    // Each grid is saved as an image through its colour function, so the level is later read back
    // from colours, as with a map made in the editor. A failed save ends only this lambda; the
    // other layers are still written and the test is marked as failed.
    auto save = [&](const engine::Grid2D<int>& g, engine::Rgba8 (*color)(int),
                    const std::filesystem::path& p) {
        ASSERT_TRUE(SandboxMapPaths::SaveLayer(SandboxMapPaths::ImageFromGrid(g, color), p, &error)) << error;
    };
    // All four layers are written each time, even those with nothing in them, so no part of a map
    // painted earlier stays behind.
    save(land, ColorStaticData::GetLevelMapColorFromLandType, SandboxMapPaths::GetPathToLandTypeTexture());
    save(bases, ColorStaticData::GetLevelMapColorFromFaction, SandboxMapPaths::GetPathToBuildingsTexture());
    save(spawns, ColorStaticData::GetLevelMapColorFromBugSpawnData,
         SandboxMapPaths::GetPathToBugSpawnTexture());
    save(resources, ColorStaticData::GetLevelMapColorFromResource,
         SandboxMapPaths::GetPathToResourcesTexture());
}

// One ant, one robot and one neutral base. The four resources at columns 50 to 53 of row 40 are
// one of each kind. This has to stay above kTwoBasesEachMap, which copies its resources while the
// globals are being initialised.
const SandboxMap kVersusMap{{{{40, 40}, 0}, {{72, 72}, 1}, {{40, 84}, 2}},
                            {},
                            {{{50, 40}, 0}, {{51, 40}, 1}, {{52, 40}, 2}, {{53, 40}, 3}, {{74, 60}, 3}}};

// The same with a second base on each side, so that a base falling decides nothing.
const SandboxMap kTwoBasesEachMap{
    {{{40, 40}, 0}, {{72, 72}, 1}, {{40, 84}, 2}, {{16, 16}, 0}, {{96, 96}, 1}}, {}, kVersusMap.resources};

// References whose object is gone are passed over, as are objects without a Unit or unit data, so
// the count holds only units that still exist.
int Count(Faction f, UnitType t) {
    int n = 0;
    for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(f))
        if (GameObject* g = u.get())
            if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData && unit->unitData->unitType == t)
                ++n;
    return n;
}

// Gives the first base found on that anchor cell, or null. Look a base up again after it has
// fallen instead of keeping the pointer.
Building* BaseAt(int column, int row) {
    for (const auto& b : BattleData::GetBuildingList())
        if (GameObject* g = b.get()) {
            // Half a cell is added to get from the corner to the middle. Column 72 spans x = 16 to
            // 17, so its base stands at 16, right on the border with column 71, and 16.5 falls
            // clearly inside.
            const Vec3 p = g->transform().localPosition();
            // A base stands on the lower left corner of its anchor cell.
            if (FieldGeometry::CellOfLocalCoordinate(p.x + 0.5f) == column &&
                FieldGeometry::CellOfLocalCoordinate(p.y + 0.5f) == row)
                return g->GetComponent<Building>();
        }
    return nullptr;
}

}  // namespace

// Set-up prepares input, screen and templates but no battle, because the tests need different
// maps. Each test calls Start with its own map, then taps buttons through Row and field points
// through TapField, and reads the results from BattleData and the panels.
class SandboxBattleTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Install();
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeInsets(120, 60);
        // The templates are registered before Start builds a battle that makes its objects from
        // them.
        scene::RegisterTemplates();
    }
    // The newest text of the message strip: the last one queued, else the one it shows; "" for none.
    static std::string LastMessage() {
        Messages* m = Messages::Instance();
        if (!m) return "";
        // Messages wait in a queue, so the newest is at the back, and the one on show counts only
        // when nothing is waiting.
        if (!m->pendingMessageList.empty()) return Strip(m->pendingMessageList.back());
        engine::GameObject* g = NamesHolder::Get(&NamesHolder::messagePanel);
        MessagePanel* panel = g ? g->GetComponent<MessagePanel>() : nullptr;
        // The label alone is not enough: the state must also say that a message is showing,
        // otherwise a text left in a hidden strip could be taken for a new one.
        return m->currentMessageState == MessageState::MessageIsShowing && panel && panel->text
                   ? Strip(panel->text->text)
                   : "";
    }
    // Clears both places LastMessage reads, the strip on show and the queue, so an older text
    // cannot answer for the one a test expects next.
    static void ClearMessages() {
        if (Messages* m = Messages::Instance()) {
            m->HideMessage();
            m->ResetMessageQueue();
        }
    }
    // As the strip writes a text: in capitals, wrapped to its width.
    static std::string Strip(std::string t) {
        // The cast is needed because toupper is undefined for negative char values. Line breaks
        // become spaces, so a wrapped text equals its unwrapped source: "a\nb" gives "A B".
        for (char& ch : t)
            ch = ch == '\n' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return t;
    }
    // Goes through Strip as well, so the result can be compared directly with LastMessage.
    static std::string Tr(const char* id) { return Strip(TranslationData::GetTextBasedOnTextID(id)); }
    // The layers are painted first, because creating the level reads them. Level 99 is the sandbox
    // battle. The two checks at the end make sure the bonus row is there and shown before a test
    // reaches for its buttons.
    void Start(const SandboxMap& map, Faction faction = Faction::ANT) {
        Paint(map);
        scene::BuildBattleAndCreateLevel({99, faction, Difficulty::MEDIUM});
        // The battle-type message of the level's start is not what these tests look at.
        Frames(20);
        ClearMessages();
        ASSERT_NE(Row(), nullptr);
        ASSERT_TRUE(Row()->gameObject()->activeInHierarchy());
    }
    static SandboxBattlePanel* Row() { return SandboxBattlePanel::OfTheScene(); }
    static GameObject* Cancel() { return NamesHolder::Get(&NamesHolder::cancelPowerOrSandboxBonusButton); }
    // Goes through Row, so it can only be used once Start has built the battle.
    static SandboxUnitsPanel* Units() { return Row()->sandboxUnitsPanel->GetComponent<SandboxUnitsPanel>(); }

    // Down and up are handled in separate frames, so every tap moves the battle on by two frames.
    // Tests that compare values over time have to allow for that.
    static void TapScreen(engine::Vec2 px) {
        engine::Input::Queue({engine::Input::Kind::Down, 0, px, {}});
        Frames(1);
        engine::Input::Queue({engine::Input::Kind::Up, 0, px, {}});
        Frames(1);
    }
    // Aims at the object's position on screen, so a panel lying over it would take the tap
    // instead. Hidden objects are refused here, as a tap on their place would hit something else.
    static void TapObject(GameObject* g) {
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->activeInHierarchy()) << g->name();
        TapScreen(engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy());
    }
    // Also finds objects that are not active; TapObject is what insists on an active one. The
    // parent itself can match, the last match visited wins, and null comes back when there is
    // none.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* found = nullptr;
        engine::World::ForEachObject([&](GameObject& g) {
            for (const engine::Transform* t = &g.transform(); t; t = t->parent())
                if (t == &parent->transform() && g.name() == name) found = &g;
        });
        return found;
    }
    // A field point brought to the view's centre, then tapped there.
    static void TapField(Vec3 local) {
        // The map is moved by the negated point, which puts that point at the view's centre. For
        // cell (60, 30) the centre is (4.5, -25.5), so the shift is (-4.5, 25.5). Zoom goes to 1
        // first, since the shift is not scaled.
        GameObject* shift = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift);
        BattleData::SetZoom(1);
        shift->transform().SetLocalPosition({-local.x, -local.y, 0});
        TapScreen({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f});
    }
    // The field's 112 cells are centred on zero: column 0 has its centre at -55.5, column 55 at
    // -0.5 and column 56 at 0.5.
    static Vec3 CellCentre(int column, int row) { return {column - 55.5f, row - 55.5f, 0}; }
};

// Takes each of the four bonuses through one full round: arm it, try the other buttons, cancel it,
// and check that input, panels and clock are back as they were.
TEST_F(SandboxBattleTest, EachBonusArmsWithItsCancelBesideItAndTheCancelTidiesUp) {
    Start(kVersusMap);
    struct Case {
        int button;
        SandboxBonusType bonus;
        const char* message;                                // shown at once, or none
        NamesHolder::ObjectRef SandboxBattlePanel::*panel;  // shown, or none
        bool pauses;
    };
    // Only the units bonus stops the clock, and only the resource and destroy bonuses show a
    // message as soon as they are pressed.
    const Case cases[] = {
        {0, SandboxBonusType::CHANGE_SIDES, nullptr, &SandboxBattlePanel::sandboxChangeSidesPanel, false},
        {1, SandboxBonusType::INCREASE_RESOURCE, "getResources", &SandboxBattlePanel::sandboxResourcesPanel,
         false},
        {2, SandboxBonusType::CREATE_UNIT, nullptr, &SandboxBattlePanel::sandboxUnitsPanel, true},
        {3, SandboxBonusType::DETROY_ITEM, "destroyItemSandboxText", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The bonuses without a message are expected to leave the strip empty, so the previous
        // case's text must be gone.
        ClearMessages();
        GameObject* button = Row()->arrayOfButtons[static_cast<std::size_t>(c.button)].get();
        TapObject(button);
        EXPECT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);
        EXPECT_EQ(SandboxBattlePanel::sandboxBonusType, c.bonus);
        ASSERT_TRUE(Cancel()->activeSelf());
        const Vec3 frame = button->transform().position(), cancel = Cancel()->transform().position();
        // The cancel button moves to the row of the pressed bonus, 2.4 units to its left.
        EXPECT_NEAR(cancel.x, frame.x - 2.4f, 1e-4f);
        EXPECT_NEAR(cancel.y, frame.y, 1e-4f);
        EXPECT_EQ(LastMessage(), c.message ? Tr(c.message) : "");
        if (c.panel) EXPECT_TRUE((Row()->*c.panel)->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), c.pauses ? 0.f : 1.f);

        // Every button waits while one bonus is armed.
        for (int other = 0; other < 4; ++other)
            if (other != c.button && Row()->arrayOfButtons[static_cast<std::size_t>(other)]->activeSelf())
                TapObject(Row()->arrayOfButtons[static_cast<std::size_t>(other)].get());
        // The taps on the other buttons must not have replaced the armed bonus.
        EXPECT_EQ(SandboxBattlePanel::sandboxBonusType, c.bonus);

        // The cancel, tapped where it stands, or under a modal panel's cover by its own click.
        if (c.panel && c.panel != &SandboxBattlePanel::sandboxResourcesPanel)
            Cancel()->GetComponent<ButtonThatCancelsPowerOrSandboxBonus>()->ClickButton();
        else
            TapObject(Cancel());
        EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
        EXPECT_FALSE(Cancel()->activeSelf());
        // Both panels are checked in every case, whichever bonus was armed, so one left open by an
        // earlier round would show up too.
        EXPECT_FALSE(Row()->sandboxResourcesPanel->activeSelf());
        EXPECT_FALSE(Row()->sandboxUnitsPanel->activeSelf());
        // A cancelled units panel does not leave the battle frozen.
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1);
        if (c.panel == &SandboxBattlePanel::sandboxChangeSidesPanel) {
            // That panel closes only through its own answers.
            EXPECT_TRUE(Row()->sandboxChangeSidesPanel->activeSelf());
            // Answering no closes the panel and leaves the player with the ants. It also clears
            // the cover away before the next case taps its button.
            TapObject(Child(Row()->sandboxChangeSidesPanel.get(), "NoButton"));
            EXPECT_FALSE(Row()->sandboxChangeSidesPanel->activeSelf());
            EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ANT);
        }
    }

    // A power waiting for its target keeps the sandbox buttons quiet.
    InputStatesChanger::ChageInputStateToThis(PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    // Tapping the destroy button must neither change the input state nor bring up the cancel
    // button.
    TapObject(Row()->arrayOfButtons[3].get());
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_EXECUTE_SELECTED_POWER);
    EXPECT_FALSE(Cancel()->activeSelf());
}

TEST_F(SandboxBattleTest, TheChangeSidesButtonIsThereOnlyAgainstTheComputer) {
    struct Case {
        SandboxMap map;
        BattleType type;
    };
    // The battle type follows from what is on the map: a robot base brings the computer opponent,
    // spawn cells bring turret defence, both together bring the mixed type, and an ant base with
    // only a neutral one has no enemies.
    const Case cases[] = {
        {{{{{40, 40}, 0}, {{72, 72}, 1}}, {}, {}}, BattleType::PLAYER_VS_AI},
        {{{{{40, 40}, 0}, {{72, 72}, 1}}, {{100, 20}}, {}}, BattleType::TURRET_DEFENCE_AND_FIGHT_VS_AI},
        {{{{{40, 40}, 0}}, {{100, 20}}, {}}, BattleType::TURRET_DEFENCE},
        {{{{{40, 40}, 0}, {{60, 60}, 2}}, {}, {}}, BattleType::NO_ENEMIES},
    };
    // One scene, one battle after another, as the player replays the sandbox after editing it.
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Only the first case builds the scene. The later ones repaint the map and create the
        // level again in the same scene, so the button row must also follow the change from one
        // battle to the next.
        if (c.type == cases[0].type) {
            Start(c.map);
        } else {
            Paint(c.map);
            BattleLevelCreator::Instance()->CreateLevel(99, Faction::ANT, Difficulty::MEDIUM);
            Frames(2);
        }
        EXPECT_EQ(BattleData::battleType, c.type);
        // The mixed type has a computer opponent too, yet the button is hidden there: only the
        // plain battle against the computer offers a change of sides.
        EXPECT_EQ(Row()->arrayOfButtons[0]->activeSelf(), c.type == BattleType::PLAYER_VS_AI);
        for (int i = 1; i < 4; ++i)
            EXPECT_TRUE(Row()->arrayOfButtons[static_cast<std::size_t>(i)]->activeSelf());
    }
}

TEST_F(SandboxBattleTest, ResourceButtonsGiveAHundredEachWithAFloatingText) {
    Start(kVersusMap);
    TapObject(Row()->arrayOfButtons[1].get());
    GameObject* panel = Row()->sandboxResourcesPanel.get();
    // Counts the shown reward texts reading 100. The isInitiated test leaves out texts that have
    // not been set up yet.
    auto floatingHundreds = [] {
        int n = 0;
        engine::World::ForEachObject([&](GameObject& g) {
            if (auto* t = g.GetComponent<ResourceRewardText>();
                t && g.activeInHierarchy() && t->isInitiated && t->text == "100")
                ++n;
        });
        return n;
    };
    // The level may start with some energy, so the gain is measured from here.
    const int energy = BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ANT);
    for (int i = 0; i < 3; ++i) TapObject(Child(panel, "EnergyButton"));
    EXPECT_EQ(BattleData::GetResourceValue(ResourceType::ENERGY, Faction::ANT), energy + 300);
    // The three taps take six frames, and all three texts are still on show after them, so a new
    // one does not replace the one before.
    EXPECT_EQ(floatingHundreds(), 3);
    // Each text rises from just above its button.
    engine::World::ForEachObject([&](GameObject& g) {
        if (auto* t = g.GetComponent<ResourceRewardText>(); t && t->isInitiated) {
            EXPECT_EQ(g.transform().parent()->gameObject(),
                      NamesHolder::Get(&NamesHolder::battleScreenItemsHolder));
            // The loop visits every text that has been set up, so none of them may carry another
            // resource.
            EXPECT_EQ(t->resourceType, ResourceType::ENERGY);
        }
    });
    // Every resource, also the one the ants do not use; gems last, as a hundred of them bring the
    // power choice over the field.
    for (auto [button, type] :
         {std::pair{"WaterButton", ResourceType::WATER}, std::pair{"OreButton", ResourceType::ORE},
          std::pair{"GemButton", ResourceType::GEM}}) {
        SCOPED_TRACE(button);
        const int before = BattleData::GetResourceValue(type, Faction::ANT);
        TapObject(Child(panel, button));
        EXPECT_EQ(BattleData::GetResourceValue(type, Faction::ANT), before + 100);
        // The hundred goes to the player's faction only, and the robots still have none of this
        // resource.
        EXPECT_EQ(BattleData::GetResourceValue(type, Faction::ROBOT), 0);
    }
}

// First goes through all fourteen choices without placing anything, then places spiders by the
// ten, and finally leaves the panel by its OK button.
TEST_F(SandboxBattleTest, TheUnitsPanelPausesUntilAChoiceAndEachTapPlacesTheChosenCount) {
    Start(kVersusMap);
    GameObject* panel = Row()->sandboxUnitsPanel.get();
    // Each choice: the faction and kind that taps will place.
    const auto robots = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ROBOT);
    const auto ants = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ANT);
    struct Choice {
        std::string button;
        Faction faction;
        UnitType kind;
    };
    std::vector<Choice> choices;
    // The number in a button's name is the index into its faction's list of producible kinds, so
    // Ant3 stands for ants[3]. Both lists must hold at least five kinds.
    for (int i = 0; i < 5; ++i) {
        choices.push_back({"Robot" + std::to_string(i), Faction::ROBOT, robots[static_cast<std::size_t>(i)]});
        choices.push_back({"Ant" + std::to_string(i), Faction::ANT, ants[static_cast<std::size_t>(i)]});
    }
    // The bug and spider buttons are named after their kind, so ToString gives the name to look
    // for.
    for (UnitType t : {UnitType::BUG_SMALL, UnitType::BUG_MEDIUM, UnitType::BUG_LARGE, UnitType::SPIDER})
        choices.push_back({ToString(t), Faction::BUG, t});
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.button);
        ClearMessages();
        TapObject(Row()->arrayOfButtons[2].get());
        ASSERT_TRUE(panel->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 0);
        EXPECT_EQ(SandboxUnitsPanel::numberOfUnitsCreatedOnTap, 1);
        // The round clock is compared over thirty frames, which shows that the battle itself
        // stands still and not only that the time scale reads 0.
        const float clock = BattleData::timeSinceRoundStart;
        Frames(30);
        EXPECT_FLOAT_EQ(BattleData::timeSinceRoundStart, clock);
        TapObject(Child(panel, c.button));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1);
        EXPECT_EQ(SandboxUnitsPanel::chosenFaction, c.faction);
        EXPECT_EQ(SandboxUnitsPanel::chosenUnitType, c.kind);
        EXPECT_EQ(LastMessage(), Tr("placeItemSandboxText"));
        // Choosing a unit closes the panel but keeps the bonus armed, because the next taps on the
        // field are to place the unit.
        EXPECT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);
        // The bonus has to be cancelled before the next round, as the buttons do not react while
        // one is armed.
        Cancel()->GetComponent<ButtonThatCancelsPowerOrSandboxBonus>()->ClickButton();
    }
    // The pictures are the kinds each faction makes.
    TapObject(Row()->arrayOfButtons[2].get());
    for (auto* picture : Units()->robotSpriteArray) EXPECT_NE(picture->sprite, nullptr);
    for (auto* picture : Units()->antSpriteArray) EXPECT_NE(picture->sprite, nullptr);

    // Ten spiders a tap, tapped twice: twenty spiders where the taps were.
    TapObject(Child(panel, "Count10"));
    EXPECT_EQ(SandboxUnitsPanel::numberOfUnitsCreatedOnTap, 10);
    // The chosen count is marked by opacity: the button for ten, at index 2, is at 0.35 and the
    // first one is down at 0.06.
    EXPECT_FLOAT_EQ(Units()->arrayOfNumberOfUnitButtonSprites[2]->color.a, 0.35f);
    EXPECT_FLOAT_EQ(Units()->arrayOfNumberOfUnitButtonSprites[0]->color.a, 0.06f);
    TapObject(Child(panel, "SPIDER"));
    // Taken after the choice and before the first field tap, so the difference is exactly what the
    // taps place.
    const int spiders = Count(Faction::BUG, UnitType::SPIDER);
    TapField(CellCentre(60, 30));
    TapField(CellCentre(30, 60));
    // Two taps of ten each. The second one counts as well, so the bonus stays armed after placing
    // units.
    EXPECT_EQ(Count(Faction::BUG, UnitType::SPIDER), spiders + 20);

    // OK leaves without a choice: the speed comes back and the input is normal again.
    Cancel()->GetComponent<ButtonThatCancelsPowerOrSandboxBonus>()->ClickButton();
    // The panel opens again only because the bonus was cancelled on the line before.
    TapObject(Row()->arrayOfButtons[2].get());
    TapObject(Child(panel, "OKButton"));
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1);
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_FALSE(panel->activeSelf());
}

// Changes sides twice and follows what has to move with the player: the factions, the view, the
// upgrades and the opponent's resources.
TEST_F(SandboxBattleTest, SwitchingSidesMidBattleHandsTheOldSideToTheOpponent) {
    Start(kVersusMap);
    // 3600 frames, a minute at sixty frames a second, give the robots time to build up units the
    // player cannot see.
    Frames(60 * 60);  // a minute of battle clock
    GameObject* robotBase = BaseAt(72, 72)->gameObject();
    ASSERT_EQ(BaseAt(72, 72)->itemData->faction, Faction::ROBOT);
    // The negated flag adds 1 for each item still hidden. At least one must be hidden here,
    // otherwise the visibility checks after the switch would pass without anything having changed.
    int unseenRobotItems = !BaseAt(72, 72)->itemData->isCurrentlyVisibleByPlayer;
    for (const auto& u : BattleData::listOfRobots)
        if (GameObject* g = u.get())
            unseenRobotItems += !g->GetComponent<Unit>()->itemData->isCurrentlyVisibleByPlayer;
    EXPECT_GT(unseenRobotItems, 0);
    // The ants are remembered by their unique number, not by pointer, so ants that die later
    // cannot confuse the count of new ones.
    std::set<std::int64_t> antsBefore;
    for (const auto& u : BattleData::listOfAnts)
        if (GameObject* g = u.get()) antsBefore.insert(g->GetComponent<Unit>()->unitData->uniqueItemNumber);
    // While the player had the ants and tapped nothing, no ant was made: only the four of the start.
    EXPECT_EQ(antsBefore.size(), 4u);
    // Gives the player's side, the ants for now, an upgrade level that can be recognised after the
    // switch.
    BattleData::playerUnitPurposeLevel[static_cast<std::size_t>(UnitPurpose::ATTACK_AND_DEFENCE)] = 2;

    TapObject(Row()->arrayOfButtons[0].get());
    TapObject(Child(Row()->sandboxChangeSidesPanel.get(), "YesButton"));
    EXPECT_FALSE(Row()->sandboxChangeSidesPanel->activeSelf());
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::NORMAL);
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ROBOT);
    EXPECT_EQ(BattleData::enemyAIFaction, Faction::ANT);
    // The new side is seen at once: its base and every robot.
    EXPECT_TRUE(BaseAt(72, 72)->itemData->isCurrentlyVisibleByPlayer);
    for (const auto& u : BattleData::listOfRobots)
        if (GameObject* g = u.get())
            EXPECT_TRUE(g->GetComponent<Unit>()->itemData->isCurrentlyVisibleByPlayer);
    // The camera glides to the new base and the strip says who the player is now.
    BattleInputAndMapMovementAndZoom* input = NamesHolder::Instance()->battleInputAndMapMovementAndZoom.get();
    // Checked before any further frame runs, while the camera is still on its way.
    EXPECT_TRUE(input->isMovingToTarget);
    EXPECT_EQ(LastMessage(), Strip(TranslationData::GetTextBasedOnTextID("changeFactionsMessage") + " " +
                                   TranslationData::GetTextBasedOnTextID("robots")));
    // Upgrades stay with the faction, and the opponent pays in the ants' second resource.
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 2);
    // The second resource belongs to the faction the opponent plays: water for the ants and, after
    // switching back, ore for the robots.
    EXPECT_EQ(EnemyPlayerAI::Instance()->enemyAIData->secondResourceType, ResourceType::WATER);
    // Five seconds for the glide to end before the selected building is checked.
    Frames(300);
    EXPECT_EQ(BattleData::selectedBuilding.get(), robotBase) << "the building panel follows the new side";

    // Nobody taps for the ants any more, yet they keep producing: the opponent plays them.
    BattleData::ChangeResourceByThisAmount(500, ResourceType::ENERGY, Faction::ANT);
    // A minute and a half for the opponent to spend the energy just given to the ants.
    Frames(60 * 90);
    // New ants are counted by unknown numbers and not by the size of the list, because some of the
    // first ones may have died in the meantime.
    int newAnts = 0;
    for (const auto& u : BattleData::listOfAnts)
        if (GameObject* g = u.get())
            newAnts += !antsBefore.count(g->GetComponent<Unit>()->unitData->uniqueItemNumber);
    EXPECT_GT(newAnts, 0);

    // Twice is back where it began.
    TapObject(Row()->arrayOfButtons[0].get());
    TapObject(Child(Row()->sandboxChangeSidesPanel.get(), "YesButton"));
    EXPECT_EQ(BattleData::humanPlayerFaction, Faction::ANT);
    EXPECT_EQ(BattleData::enemyAIFaction, Faction::ROBOT);
    // The level is read from the player's side again and must have survived both switches.
    EXPECT_EQ(BattleData::GetUnitPurposeLevel(UnitPurpose::ATTACK_AND_DEFENCE, Faction::ANT), 2);
    EXPECT_EQ(EnemyPlayerAI::Instance()->enemyAIData->secondResourceType, ResourceType::ORE);
    EXPECT_EQ(LastMessage(), Strip(TranslationData::GetTextBasedOnTextID("changeFactionsMessage") + " " +
                                   TranslationData::GetTextBasedOnTextID("ants")));
}

// The destroy bonus is armed once and stays armed for the whole test, through units, bases,
// resources and an empty cell.
TEST_F(SandboxBattleTest, DestroyTakesAnyVisibleItemOrTheFieldResourceUnderTheTap) {
    Start(kTwoBasesEachMap);
    TapObject(Row()->arrayOfButtons[3].get());
    ASSERT_EQ(SandboxBattlePanel::sandboxBonusType, SandboxBonusType::DETROY_ITEM);
    // Visibility is set by hand, so that each case decides whether the fog covers its unit. The
    // Ref it returns turns false once the object is destroyed, where a raw pointer would tell
    // nothing.
    auto unitAt = [](Faction f, UnitType t, Vec3 at, bool visible) {
        GameObject* g = UnitCreator::CreateUnitAtExactPosition(f, t, at);
        Unit* u = g->GetComponent<Unit>();
        u->itemData->isCurrentlyVisibleByPlayer = visible;
        return engine::Ref<GameObject>(g);
    };
    struct UnitCase {
        const char* what;
        Faction faction;
        UnitType kind;
        Vec3 at;
        bool visible, dies;
    };
    // The units stand in one row, five units apart, so a tap on one does not reach the next. The
    // last case is the exception that must survive, because the player cannot see it.
    const UnitCase units[] = {
        {"enemy robot", Faction::ROBOT, UnitType::ROBOT_ATTACKER, {-20, 20, 0}, true, true},
        {"own ant", Faction::ANT, UnitType::ANT_DEFENDER, {-25, 20, 0}, true, true},
        {"bug", Faction::BUG, UnitType::BUG_MEDIUM, {-30, 20, 0}, true, true},
        {"spider", Faction::BUG, UnitType::SPIDER, {-35, 20, 0}, true, true},
        {"robot under the fog", Faction::ROBOT, UnitType::ROBOT_LOADER, {-40, 20, 0}, false, false},
    };
    for (const UnitCase& c : units) {
        SCOPED_TRACE(c.what);
        auto unit = unitAt(c.faction, c.kind, c.at, c.visible);
        // Counted after the unit was made, so a unit that dies leaves before - 1 and one that is
        // spared leaves the number unchanged.
        const int before = Count(c.faction, c.kind);
        TapField(unit->transform().localPosition());
        Frames(1);
        EXPECT_EQ(Count(c.faction, c.kind), before - (c.dies ? 1 : 0));
        EXPECT_EQ(static_cast<bool>(unit), !c.dies);
    }

    // Bases die as if killed: the robots' goes to the player, the player's own to the bugs.
    struct BaseCase {
        FieldCell anchor;
        Faction becomes;
    };
    // The anchor cell stays the same while the owner changes, so the base is found again by its
    // cell.
    for (const BaseCase& c : {BaseCase{{72, 72}, Faction::ANT}, BaseCase{{40, 40}, Faction::BUG}}) {
        SCOPED_TRACE(c.anchor.column);
        Building* base = BaseAt(c.anchor.column, c.anchor.row);
        ASSERT_NE(base, nullptr);
        // Items hidden by the fog are spared, as the last unit case shows, so the robots' base has
        // to be made visible first.
        base->itemData->isCurrentlyVisibleByPlayer = true;
        TapField(base->transform().localPosition());
        Frames(2);
        // Looked up afresh, as the base that fell may have been replaced by another object.
        Building* now = BaseAt(c.anchor.column, c.anchor.row);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->itemData->faction, c.becomes);
    }

    // Plants, water and ore: the cell is emptied and what grew there can be picked up.
    FieldResourcesData& cells = *BattleData::fieldResources->fieldResourcesData;
    for (FieldCell cell : {FieldCell{50, 40}, FieldCell{51, 40}, FieldCell{52, 40}, FieldCell{53, 40}}) {
        SCOPED_TRACE(cell.column);
        // The kind is remembered before the tap, because the cell is cleared by it and the kind
        // selects the list of pickable items.
        const ResourceType was = cells.resourceTypeArray(cell.column, cell.row);
        ASSERT_NE(was, ResourceType::NULL_);
        // A reference to the live list, so its size can be compared before and after the tap.
        const auto& pickables =
            BattleData::arrayOfListsOfManuallyPickableResources[static_cast<std::size_t>(was)];
        const std::size_t before = pickables.size();
        // The tap goes 0.2 above the centre, which is still inside the cell, as a cell reaches 0.5
        // to each side.
        TapField(CellCentre(cell.column, cell.row) + Vec3{0, 0.2f, 0});
        EXPECT_EQ(cells.resourceTypeArray(cell.column, cell.row), ResourceType::NULL_);
        EXPECT_EQ(cells.resourceValue(cell.column, cell.row), 0);
        EXPECT_EQ(pickables.size(), before + 1);
    }
    // An empty cell: nothing to take, nothing breaks.
    TapField(CellCentre(90, 10));
    // Even a tap that hits nothing leaves the bonus armed.
    EXPECT_EQ(BattleData::playerInputState, PlayerInputState::WAITING_TO_APPLY_SANDBOX_BONUS);
}

TEST_F(SandboxBattleTest, ThePowerButtonsStandBesideTheBonusColumnUprightAndTurned) {
    Start(kVersusMap);
    // The gems are set before each choice, 10 for the first and 60 for the second, so that two
    // powers end up in the powers panel.
    BattleData::SetResourceToThisValue(10, ResourceType::GEM, Faction::ANT);
    SelectPowerPanel::OnScene()->ClickButton0();
    BattleData::SetResourceToThisValue(60, ResourceType::GEM, Faction::ANT);
    SelectPowerPanel::OnScene()->ClickButton1();
    // Both orientations run in the same battle, so the layout has to follow a turned screen and
    // not only its first size.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        engine::Screen::SetSize(w, h);
        // Gives the layout a few frames to follow the new size before positions are read.
        Frames(3);
        std::vector<GameObject*> powers, bonuses;
        // Gathers the shown objects that can be tapped, anew for each orientation. Climbing the
        // parents tells powers from bonus buttons, and the name test keeps other parts of the
        // bonus row out.
        engine::World::ForEachObject([&](GameObject& g) {
            if (!g.activeInHierarchy() || !g.GetComponent<engine::Collider2D>()) return;
            for (const engine::Transform* t = &g.transform(); t; t = t->parent()) {
                if (t->gameObject() == NamesHolder::Get(&NamesHolder::powersPanel)) powers.push_back(&g);
                if (t == &Row()->transform() && g.name().find("Button") != std::string::npos)
                    bonuses.push_back(&g);
            }
        });
        // The exact counts matter, because the loops below would pass with nothing to check if
        // either list were empty.
        ASSERT_EQ(powers.size(), 2u) << w;
        ASSERT_EQ(bonuses.size(), 4u) << w;
        // Every power's tap reaches the power, and every bonus button's its button.
        for (GameObject* g : powers)
            EXPECT_EQ(engine::Collider2D::FrontMostAt(g->transform().position().xy())->gameObject(), g) << w;
        // The front-most collider at a button's centre must be the button itself, so nothing lies
        // over it and takes its taps.
        for (GameObject* g : bonuses)
            EXPECT_EQ(engine::Collider2D::FrontMostAt(g->transform().position().xy())->gameObject(), g) << w;
        // And the two are apart on screen.
        for (GameObject* p : powers)
            for (GameObject* b : bonuses)
                EXPECT_GT(std::abs(p->transform().position().x - b->transform().position().x), 2.0f) << w;
    }
}
