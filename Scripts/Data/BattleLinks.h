#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Data/Enums.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Item;
class SelectionBrackets;
class TopPanel;

// Calls from the battle core out to the panels, managers and stores that live in other folders.
// Each owner installs its entries when it starts (the top panel its own, the cloud manager its own,
// and so on); an entry that nobody installed is skipped, and queries fall back to the neutral answer
// written beside them. This keeps the core free of includes of the layers built on it, and lets tests
// watch what the core asks for.
struct BattleLinks {
    // --- translations -------------------------------------------------------------------------------
    static inline std::function<std::string(const std::string& textID)>
        getTextBasedOnTextID;  // empty: the id

    // --- top panel and speed buttons ----------------------------------------------------------------
    // energyTextMesh, oreTextMesh or waterTextMesh shows the text.
    static inline std::function<void(ResourceType, const std::string& text)> setTopPanelResourceText;
    static inline std::function<void()> showUpgradeButtonTextBrightIfThereAreEnoughResourcesToUpgrade;
    // miscResourceGroupArray: hide every group; show group j with a sprite and an amount (text and shadow).
    // A null panel means the scene's top panel.
    static inline std::function<void(TopPanel*)> hideAllMiscResourceGroups;
    static inline std::function<void(TopPanel*, int j, std::shared_ptr<const engine::Sprite>, int amount)>
        showMiscResourceGroup;
    // timeSpeedContainerGroup: shown with the whole seconds in its text and shadow text, or hidden.
    static inline std::function<void(bool shown, int seconds)> showTimeSpeedContainerGroup;
    static inline std::function<bool()> timeSpeedContainerGroupIsShown;  // empty: false
    static inline std::function<void(const std::string& text)> setFPSText;
    static inline std::function<void()> pressSpeedX1Button;

    // --- other panels -------------------------------------------------------------------------------
    // The building panel recolours its upgrade and remove-unit buttons by affordability.
    static inline std::function<void(engine::GameObject* selectedBuilding)> refreshBuildingControlPanel;
    static inline std::function<void(int gems)> updatePowerAmountAndShowPowerText;
    static inline std::function<void()> updateUpgradeResourceIcons;
    static inline std::function<void(engine::GameObject* infoMessage)> showInfoMessage;

    // --- clouds: installed by the cloud manager, which answers for itself (no manager: no cloud) ------
    static inline std::function<bool(engine::Vec3 localPosition)> trueIfThereIsACloudAtThisLocalCoordinate;
    static inline std::function<bool(int cloudColumn, int cloudRow)> thereisACloudInThisCloudCoordinate;
    static inline std::function<void(int cloudColumn, int cloudRow)>
        clearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems;

    // --- labels on items ----------------------------------------------------------------------------
    static inline std::function<SelectionBrackets*(engine::GameObject* brackets, float size,
                                                   float transparency,
                                                   float showAnimation)>
        showBracketsOfThisSizeAndTransparency;  // empty: none
    static inline std::function<void(engine::GameObject* panel, Item* targetItem)> showNameAndHealthPanel;
    static inline std::function<void(engine::GameObject* panel)> refreshNameAndHealthPanelHealth;
    static inline std::function<void(engine::GameObject* damageText, int value, engine::Color color)>
        showThisTextDamage;

    // True while the handle's target lives; usable where T is only declared.
    template <class T>
    static bool IsLive(const engine::Ref<T>& ref) {
        return engine::Handles::Resolve(ref.Index(), ref.Generation()) != nullptr;
    }

    // Empties every entry (tests, and a scene that is rebuilt).
    static void Clear();
};
