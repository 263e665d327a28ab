/*
 * Keeps the list of live drawables, each remembering its own index so that it can leave without a
 * search. Subclass hooks run after the list has changed.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Drawable*>& List() {
    static std::vector<Drawable*> v;
    return v;
}
std::uint64_t g_nextOrder = 0;
}  // namespace

Drawable::Drawable() : creationOrder_(g_nextOrder++) {}

// Covers a drawable destroyed while still listed; after OnDisable the slot is out of range and
// nothing happens.
Drawable::~Drawable() {
    auto& v = List();
    if (slot_ < v.size() && v[slot_] == this) {
        v[slot_] = v.back();
        v[slot_]->slot_ = slot_;
        v.pop_back();
    }
}

float Drawable::SortZ() const {
    return transform().position().z;
}

const std::vector<Drawable*>& Drawable::LiveDrawables() {
    return List();
}

void Drawable::OnEnable() {
    auto& v = List();
    slot_ = v.size();
    v.push_back(this);
    OnBecameLive();
}

void Drawable::OnDisable() {
    auto& v = List();
    if (slot_ < v.size() && v[slot_] == this) {
        // Swap-remove; the renderer sorts every frame, so list order does not matter.
        v[slot_] = v.back();
        // The moved drawable must learn its new index, or its own removal would miss.
        v[slot_]->slot_ = slot_;
        v.pop_back();
    }
    slot_ = SIZE_MAX;
    OnStoppedBeingLive();
}

}  // namespace engine
