#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};
Table& TheTable() {
    static Table t;
    return t;
}
}  // namespace

Object::Object() {
    auto& t = TheTable();
    if (!t.freeSlots.empty()) {
        index_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index_].object = this;
    generation_ = t.slots[index_].generation;
    ++t.live;
}

Object::~Object() {
    auto& t = TheTable();
    if (!destroyed_) ++t.slots[index_].generation;
    t.slots[index_].object = nullptr;
    t.freeSlots.push_back(index_);
    --t.live;
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ++TheTable().slots[index_].generation;
}

Object* Handles::Resolve(std::uint32_t index, std::uint32_t generation) {
    auto& t = TheTable();
    if (index == 0 || index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t Handles::LiveCount() { return TheTable().live; }

}  // namespace engine
