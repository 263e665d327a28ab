#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshLiveState();
}

void Component::RefreshLiveState() {
    if (pendingConstruction_) return;
    bool objectActive = gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->IsDestroyed();
    if (objectActive && !awoken_ && !IsDestroyed()) {
        awoken_ = true;
        Awake();
        // Awake may have switched things off again.
        objectActive = gameObject_->activeInHierarchy() && !gameObject_->IsDestroyed();
    }
    bool wantLive = awoken_ && enabled_ && objectActive && !IsDestroyed();
    if (wantLive == live_) return;
    live_ = wantLive;
    if (live_) {
        OnEnable();
    } else {
        if (auto* b = dynamic_cast<Behaviour*>(this)) b->StopAllSequences();
        OnDisable();
    }
}

Behaviour::Behaviour() {
    World::RegisterBehaviour(this);
}

Behaviour::~Behaviour() {
    // Frames still owned here are freed without being resumed.
    while (!sequences_.empty()) World::ReleaseSequence(sequences_.back());
    World::UnregisterBehaviour(this);
}

std::uint64_t Behaviour::StartSequence(Sequence sequence) {
    auto h = sequence.Release();
    if (!h) return 0;
    if (!isActiveAndEnabled()) {
        h.destroy();
        return 0;
    }
    auto& p = h.promise();
    p.owner = this;
    p.id = ++World::nextSequenceId_;
    std::uint64_t id = p.id;
    p.ownerSlot = sequences_.size();
    sequences_.push_back(h);
    World::TrackSequence(h);
    // Run to the first wait at once.
    if (!World::ResumeSequence(h)) World::ReleaseSequence(h);
    return id;
}

// A stopped frame leaves its owner's list at once (the scheduler frees it at its next suspension),
// so the list holds only live sequences and many stops in one frame stay linear.
void Behaviour::StopSequence(std::uint64_t id) {
    for (auto h : sequences_)
        if (h.promise().id == id) {
            h.promise().stopped = true;
            World::DetachSequence(h);
            return;
        }
}

void Behaviour::StopAllSequences() {
    for (auto h : sequences_) {
        h.promise().stopped = true;
        h.promise().owner = nullptr;
    }
    sequences_.clear();
}

}  // namespace engine
