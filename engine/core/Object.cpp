/*
 * Gives each Object a slot in the shared handle table and returns it on destruction, bumping the
 * slot's generation once per object so that old handles stop resolving.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    auto& slots = Handles::slots_;
    if (slots.empty()) slots.emplace_back();  // slot 0 stays empty
    if (!Handles::freeSlots_.empty()) {
        index_ = Handles::freeSlots_.back();
        Handles::freeSlots_.pop_back();
    } else {
        index_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index_].object = this;
    generation_ = slots[index_].generation;
    ++Handles::live_;
}

Object::~Object() {
    auto& s = Handles::slots_[index_];
    // MarkDestroyed has already bumped the generation of a marked object.
    if (!destroyed_) ++s.generation;
    s.object = nullptr;
    Handles::freeSlots_.push_back(index_);
    --Handles::live_;
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ++Handles::slots_[index_].generation;
}

}  // namespace engine
