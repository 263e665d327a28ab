/*
 * Keeps the list of link entries that have registered themselves, and walks it to name, log or
 * empty them; an emptied entry stays registered and can be set again.
 */
#include "Data/BattleLinks.h"

#include <cstring>

#include "engine/core/Log.h"

namespace {
std::vector<PendingLinkEntry*>& Registry() {
    // Being local to the function, the vector is created on first use, so it exists before the
    // first entry's constructor adds to it, whatever the initialisation order across files.
    static std::vector<PendingLinkEntry*> entries;
    return entries;
}
}  // namespace

PendingLinkEntry::PendingLinkEntry(const char* entryName, const char* entryOwner)
    : name(entryName), owner(entryOwner) {
    Registry().push_back(this);
}

const std::vector<PendingLinkEntry*>& PendingLinkEntry::All() {
    return Registry();
}

std::vector<std::string> BattleLinks::NamesOfUnsetEntries() {
    std::vector<std::string> names;
    for (const PendingLinkEntry* e : PendingLinkEntry::All())
        if (!e->IsSet()) names.emplace_back(e->name);
    return names;
}

void BattleLinks::LogUnsetEntries() {
    std::string line;
    int unset = 0;
    const char* owner = nullptr;
    for (const PendingLinkEntry* e : PendingLinkEntry::All()) {
        if (e->IsSet()) continue;
        ++unset;
        // The entries of one owner stand together in the table.
        if (!owner || std::strcmp(owner, e->owner) != 0) {
            // Owner A with x and y unset, then B with z, gives "A: x, y; B: z".
            line += owner ? "; " : "";
            line += std::string(e->owner) + ": ";
            owner = e->owner;
        } else {
            line += ", ";
        }
        line += e->name;
    }
    if (unset == 0) return;
    engine::Log::Write("Battle links still unset (" + std::to_string(unset) + "): " + line);
}

void BattleLinks::Clear() {
    for (PendingLinkEntry* e : PendingLinkEntry::All()) e->Unset();
}
