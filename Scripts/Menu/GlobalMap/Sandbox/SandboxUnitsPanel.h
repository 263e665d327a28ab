#pragma once
#include <array>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// Units of any faction for the sandbox: the panel pauses the battle while the player picks a kind and
// how many come with each tap; then every tap on the field places them.
class SandboxUnitsPanel : public BattlePanel {
public:
    static constexpr std::array<int, 3> unitsPerTapChoices{1, 3, 10};
    // The larger side of a unit's picture on its button, in world units.
    static constexpr float pictureSize = 1.5f;

    std::array<engine::SpriteRenderer*, 5> robotSpriteArray{};
    std::array<engine::SpriteRenderer*, 5> antSpriteArray{};
    engine::Ref<engine::GameObject> sandboxMainPanel;
    engine::SpriteRenderer* panelBackground = nullptr;  // drawn in the player's colours
    std::array<engine::SpriteRenderer*, 3> arrayOfNumberOfUnitButtonSprites{};

    // Read by the battle input for each tap.
    static inline Faction chosenFaction = Faction::BUG;
    static inline UnitType chosenUnitType = UnitType::BUG_SMALL;
    static inline int numberOfUnitsCreatedOnTap = 1;

    void ShowPanel();
    void ShowRobotSprites();
    void ShowAntSprites();
    void RefreshButtonsThatShowNumberOfUnitsThatWillBeProducedOnOneTap();
    void Click1xUnits();
    void Click3xUnits();
    void Click10xUnits();
    void ClickRobot0() { ClickThisRobot(0); }
    void ClickRobot1() { ClickThisRobot(1); }
    void ClickRobot2() { ClickThisRobot(2); }
    void ClickRobot3() { ClickThisRobot(3); }
    void ClickRobot4() { ClickThisRobot(4); }
    void ClickThisRobot(int robotID);
    void ClickAnt0() { ClickThisAnt(0); }
    void ClickAnt1() { ClickThisAnt(1); }
    void ClickAnt2() { ClickThisAnt(2); }
    void ClickAnt3() { ClickThisAnt(3); }
    void ClickAnt4() { ClickThisAnt(4); }
    void ClickThisAnt(int antID);
    void ClickBug0() { ClickThisBug(UnitType::BUG_SMALL); }
    void ClickBug1() { ClickThisBug(UnitType::BUG_MEDIUM); }
    void ClickBug2() { ClickThisBug(UnitType::BUG_LARGE); }
    void ClickThisBug(UnitType unitType);
    void ClickSpider();
    void ClickPlaceUnitButton();
    void ClickOK();
    // Hides the panel; a battle it paused runs again at the chosen speed.
    void HidePanel();
    void RedrawPanel() override;

    static void ResetChoiceForTests();
    // Scales a picture's object so that its sprite's larger side is pictureSize.
    static void FitPicture(engine::SpriteRenderer* picture);

private:
    void ChooseUnit(Faction faction, UnitType unitType);
    bool pausedTheBattle = false;
};
