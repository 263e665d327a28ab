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
    // --- SandboxMapEditor1 and SandboxMapEditor3 (sandbox editor) -----------------------------------
    static constexpr const char* sandboxEditor = "SandboxMapEditor (sandbox editor)";
    static inline PendingLink<void()> initiateSandboxMapEditor1{"initiateSandboxMapEditor1", sandboxEditor};
    static inline PendingLink<void()> initiateSandboxMapEditor3{"initiateSandboxMapEditor3", sandboxEditor};

    // --- SandboxBattlePanel and SandboxUnitsPanel (sandbox bonuses) ---------------------------------
    static constexpr const char* sandbox = "SandboxBattlePanel (sandbox bonuses)";
    // The values of SandboxBattlePanel.sandboxBonusType.
    static constexpr int32_t sandboxBonusCHANGE_SIDES = 0;
    static constexpr int32_t sandboxBonusINCREASE_RESOURCE = 1;
    static constexpr int32_t sandboxBonusCREATE_UNIT = 2;
    static constexpr int32_t sandboxBonusDETROY_ITEM = 3;
    static inline PendingLink<int32_t()> sandboxBonusType{"sandboxBonusType",
                                                          sandbox};  // unset: CHANGE_SIDES (taps ignored)
    static inline PendingLink<void()> turnOffAllSandboxPanels{"turnOffAllSandboxPanels", sandbox};
    // SandboxUnitsPanel.numberOfUnitsCreatedOnTap, chosenFaction and chosenUnitType.
    struct SandboxUnitsChoice {
        int numberOfUnitsCreatedOnTap = 0;
        Faction chosenFaction = Faction::BUG;
        UnitType chosenUnitType = UnitType::NULL_;
    };
    static inline PendingLink<SandboxUnitsChoice()> sandboxUnitsChoice{
        "sandboxUnitsChoice", "SandboxUnitsPanel (sandbox bonuses)"};  // unset: no units

    // The names of the entries nobody has installed, in declaration order.
    static std::vector<std::string> NamesOfUnsetEntries();
    // One line naming the unset entries by owner; a battle start writes it.
    static void LogUnsetEntries();
    // Empties every entry (tests, and a scene that is rebuilt).
    static void Clear();
};
