#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Enums.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class BaseScript;
class Building;
class Item;
class SelectionBrackets;
class TopPanel;
class Unit;
struct UnitData;

// One call into a class that is not written yet. While it is unset, a call is skipped and a query
// gives the answer written beside it (tests set entries to watch what the game asks). Each entry
// registers itself, so that a battle start can say which ones are still unset.
class PendingLinkEntry {
public:
    const char* const name;
    const char* const owner;

    virtual bool IsSet() const = 0;
    virtual void Unset() = 0;

    // Every entry, in declaration order.
    static const std::vector<PendingLinkEntry*>& All();

protected:
    PendingLinkEntry(const char* entryName, const char* entryOwner);
    ~PendingLinkEntry() = default;
};

template <class Signature>
class PendingLink final : public std::function<Signature>, public PendingLinkEntry {
public:
    PendingLink(const char* entryName, const char* entryOwner) : PendingLinkEntry(entryName, entryOwner) {}
    using std::function<Signature>::operator=;
    bool IsSet() const override {
        return static_cast<bool>(static_cast<const std::function<Signature>&>(*this));
    }
    void Unset() override { std::function<Signature>::operator=(nullptr); }
};

// The calls from the game into the classes not built yet, grouped by the class that will own them.
// The change that builds an owner turns its calls into direct ones and deletes its entries here;
// what exists is always called directly, never through this table.
struct BattleLinks {
    // --- TopPanel (battle HUD) ----------------------------------------------------------------------
    static constexpr const char* topPanel = "TopPanel (battle HUD)";
    // energyTextMesh, oreTextMesh or waterTextMesh shows the text.
    static inline PendingLink<void(ResourceType, const std::string& text)> setTopPanelResourceText{
        "setTopPanelResourceText", topPanel};
    static inline PendingLink<void()> showUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade{
        "showUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade", topPanel};
    // miscResourceGroupArray: hide every group; show group j with a sprite and an amount (text and shadow).
    // A null panel means the scene's top panel.
    static inline PendingLink<void(TopPanel*)> hideAllMiscResourceGroups{"hideAllMiscResourceGroups",
                                                                         topPanel};
    static inline PendingLink<void(TopPanel*, int j, std::shared_ptr<const engine::Sprite>, int amount)>
        showMiscResourceGroup{"showMiscResourceGroup", topPanel};
    // timeSpeedContainerGroup: shown with the whole seconds in its text and shadow text, or hidden.
    static inline PendingLink<void(bool shown, int seconds)> showTimeSpeedContainerGroup{
        "showTimeSpeedContainerGroup", topPanel};
    static inline PendingLink<bool()> timeSpeedContainerGroupIsShown{"timeSpeedContainerGroupIsShown",
                                                                     topPanel};  // unset: false
    static inline PendingLink<void(const std::string& text)> setFPSText{"setFPSText", topPanel};
    static inline PendingLink<void()> setUpTopPanel{"setUpTopPanel", topPanel};
    // The wave group: waveGroup with newWaveButton, shown in the wave battles and hidden in the others;
    // waveTimeText with the whole seconds to the next wave, or hidden; waveNumberText; newWaveButton
    // hidden once the last wave is out.
    static inline PendingLink<void(bool shown)> showWaveGroupAndNewWaveButton{"showWaveGroupAndNewWaveButton",
                                                                              topPanel};
    static inline PendingLink<void(bool shown, int seconds)> showWaveTimeText{"showWaveTimeText", topPanel};
    static inline PendingLink<void(const std::string& text)> setWaveNumberText{"setWaveNumberText", topPanel};
    static inline PendingLink<void()> hideNewWaveButton{"hideNewWaveButton", topPanel};

    // --- SpeedButtonsGroup (battle HUD) -------------------------------------------------------------
    static constexpr const char* speedButtons = "SpeedButtonsGroup (battle HUD)";
    static inline PendingLink<void()> pressSpeedX1Button{"pressSpeedX1Button", speedButtons};
    // Game speed 2; a running speed-crate effect keeps running.
    static inline PendingLink<void()> pressSpeedX2Button{"pressSpeedX2Button", speedButtons};

    // --- Messages (battle HUD: the message strip) ---------------------------------------------------
    static constexpr const char* messages = "Messages (battle HUD)";
    static inline PendingLink<void(const std::string& text)> addMessageToQueue{"addMessageToQueue", messages};
    static inline PendingLink<void()> hideMessage{"hideMessage", messages};
    static inline PendingLink<void(const std::string& textID)> showMessageImmediately{"showMessageImmediately",
                                                                                     messages};
    // Empty queue, no message showing.
    static inline PendingLink<void()> resetMessageQueue{"resetMessageQueue", messages};

    // --- BuildingUIPanel (building panel) -----------------------------------------------------------
    static constexpr const char* buildingPanel = "BuildingUIPanel (building panel)";
    // Recolours the upgrade and remove-unit buttons by affordability.
    static inline PendingLink<void(engine::GameObject* selectedBuilding)> refreshBuildingControlPanel{
        "refreshBuildingControlPanel", buildingPanel};
    static inline PendingLink<void(BaseScript*)> showBuildingPanelByBuildingAutoSelectionManager{
        "showBuildingPanelByBuildingAutoSelectionManager", buildingPanel};
    static inline PendingLink<void()> hideBuildingPanel{"hideBuildingPanel", buildingPanel};
    // Slot buttons. kind: 0 production, 1 artifact, 2 add, 3 remove. Unset: none.
    static inline PendingLink<engine::GameObject*(BaseScript*, int slot, int kind)> createSlotButton{
        "createSlotButton", buildingPanel};
    static inline PendingLink<void(BaseScript*)> placeRemoveButton{"placeRemoveButton", buildingPanel};
    static inline PendingLink<bool(BaseScript*)> canMakeAtLeastOneBaseUpgrade{"canMakeAtLeastOneBaseUpgrade",
                                                                              buildingPanel};  // unset: false
    static inline PendingLink<void()> showUpgradeInfoMessage{"showUpgradeInfoMessage", buildingPanel};

    // --- UnitProductionButton (building panel) ------------------------------------------------------
    static constexpr const char* productionButton = "UnitProductionButton (building panel)";
    static inline PendingLink<void(engine::GameObject* button, int produced, int queued)>
        refreshSlotButtonCounters{"refreshSlotButtonCounters", productionButton};
    static inline PendingLink<void(engine::GameObject* button)> refreshSlotButtonColor{
        "refreshSlotButtonColor", productionButton};
    // A bar at the fraction in [0, 1], or hidden when the fraction is negative.
    static inline PendingLink<void(engine::GameObject* button, float fraction)> showSlotProgressBar{
        "showSlotProgressBar", productionButton};

    // --- UnitControlPanel (manual unit control) -----------------------------------------------------
    static constexpr const char* unitControlPanel = "UnitControlPanel (manual unit control)";
    static inline PendingLink<bool()> unitControlPanelIsShown{"unitControlPanelIsShown",
                                                              unitControlPanel};  // unset: false
    static inline PendingLink<void()> refreshUnitControlPanel{"refreshUnitControlPanel", unitControlPanel};
    // As the panel's own close button does.
    static inline PendingLink<void()> closeUnitControlPanel{"closeUnitControlPanel", unitControlPanel};
    static inline PendingLink<void()> updateUpgradeResourceIcons{"updateUpgradeResourceIcons",
                                                                 unitControlPanel};

    // --- PowersHolder (powers) ----------------------------------------------------------------------
    static constexpr const char* powers = "PowersHolder (powers)";
    static inline PendingLink<void()> startBattlePowersPanel{"startBattlePowersPanel", powers};
    static inline PendingLink<void()> disablePowers{"disablePowers", powers};
    static inline PendingLink<void(int gems)> updatePowerAmountAndShowPowerText{
        "updatePowerAmountAndShowPowerText", powers};
    // ClickHereWhenPowerIsSelected(tapLocalPos, item); item may be null.
    static inline PendingLink<void(engine::Vec3 tapLocalPos, engine::GameObject* item)>
        clickHereWhenPowerIsSelected{"clickHereWhenPowerIsSelected", powers};
    // DeselectPower(thisPowerIDWasClickedLast).
    static inline PendingLink<void()> deselectPowerThatWasClickedLast{"deselectPowerThatWasClickedLast",
                                                                      powers};


    // --- end of battle ------------------------------------------------------------------------------
    static inline PendingLink<void()> showGameOverScreen{"showGameOverScreen",
                                                         "GameOverScript (end of battle)"};
    static inline PendingLink<void()> checkIfTheBattleIsWon{"checkIfTheBattleIsWon",
                                                            "LevelCompleted (end of battle)"};

    // --- campaign map and tutorials -----------------------------------------------------------------
    static inline PendingLink<void(engine::GameObject* infoMessage)> showInfoMessage{
        "showInfoMessage", "InfoMessage (tutorials)"};
    // Draw the map when it becomes the active screen.
    static inline PendingLink<void()> drawGlobalMap{"drawGlobalMap", "GlobalMap (campaign map)"};
    // The first campaign-map tutorial, created at (0, 0, -30).
    static inline PendingLink<void(engine::Vec3 position)> createFirstGlobalMapTutorial{
        "createFirstGlobalMapTutorial", "GlobalMapTutorialScript (tutorials)"};

    // --- level settings and the battle save (reached from the sandbox editor) -----------------------
    // LevelSettingsScreen.ShowLevelSettingsScreen(levelID), after the switch to its screen.
    static inline PendingLink<void(int levelID)> showLevelSettingsScreen{"showLevelSettingsScreen",
                                                                        "LevelSettingsScreen (level settings)"};
    // BattleLevelSaver.GetThisLevelSerializedSaveData(levelID) and, when there is a save, the switch to
    // the continue-or-new screen with it; true when that screen was shown.
    static inline PendingLink<bool(int levelID)> offerToContinueThisLevelIfItHasASave{
        "offerToContinueThisLevelIfItHasASave",
        "BattleLevelSaver and LoadGameOrStartNewScreen (battle save)"};  // unset: false

    // The names of the entries nobody has installed, in declaration order.
    static std::vector<std::string> NamesOfUnsetEntries();
    // One line naming the unset entries by owner; a battle start writes it.
    static void LogUnsetEntries();
    // Empties every entry (tests, and a scene that is rebuilt).
    static void Clear();
};
