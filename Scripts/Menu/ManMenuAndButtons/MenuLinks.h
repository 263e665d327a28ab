#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

// Calls from the menu manager into panels that live in other folders (messages, unit control,
// preferences, campaign map, battle panels). Each owner installs its entries when it starts; an entry
// nobody installed is skipped, and queries answer as written beside them.
struct MenuLinks {
    // The battle's message strip: empty queue, no message showing.
    static inline std::function<void()> resetMessageQueue;
    // Unit control panel: close it as its own close button does. Empty: the panel is switched off.
    static inline std::function<void()> closeUnitControlPanel;
    // Preferences panel: its back button, and its refresh when shown. Empty back: the panel is hidden.
    static inline std::function<void()> preferencesBackButtonClicked;
    static inline std::function<void()> refreshPreferencesPanel;
    // Campaign map: draw it when it becomes the active screen.
    static inline std::function<void()> drawGlobalMap;
    // The first campaign-map tutorial, created at (0, 0, -30).
    static inline std::function<void(engine::Vec3 position)> createFirstGlobalMapTutorial;
    // Place the battle's top and bottom panels again after the screen turned.
    static inline std::function<void()> placeBattleTopAndBottomPanels;

    static void Clear() {
        resetMessageQueue = nullptr;
        closeUnitControlPanel = nullptr;
        preferencesBackButtonClicked = nullptr;
        refreshPreferencesPanel = nullptr;
        drawGlobalMap = nullptr;
        createFirstGlobalMapTutorial = nullptr;
        placeBattleTopAndBottomPanels = nullptr;
    }
};

// Outside addresses of the credits and rate panels. These are placeholders on reserved names until
// the team's own addresses are set here.
struct MenuOutsideLinks {
    static inline std::string supportEmailAddress = "support@example.com";
    static inline std::string soundLibraryWebSite = "https://example.com/sound-effects-library";
    static inline std::string musicLibraryWebSite = "https://example.com/music-library";
    static inline std::string privacyPolicyPage = "https://example.com/quorvex/privacy-policy";
    static inline std::string appStorePage = "https://example.com/quorvex/store-page";
};
