/*
 * Drives the frame and owns the lists behind it: root objects, behaviours to update, running
 * sequences, hooks and objects waiting to be freed. User code runs in the middle of nearly every
 * loop here and may create or destroy things, so the lists are walked by index, snapshot first, or
 * have entries set to null and closed up later. Destruction has two stages: Destroy marks and
 * disables at once, and FlushDestroyed calls OnDestroy and frees the memory at the end of the
 * frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::vector<GameObject*> World::roots_;
std::vector<Behaviour*> World::updateList_;
// Number of null entries in updateList_. It must change with every entry that is nulled or
// removed, because LiveBehaviourCount subtracts it.
std::size_t World::updateListHoles_ = 0;
std::vector<Sequence::Handle> World::sequences_;
std::vector<GameObject*> World::destroyedObjects_;
std::vector<Component*> World::destroyedComponents_;
std::vector<Component*> World::pendingConstruction_;
std::vector<World::HookEntry> World::hooks_;
std::vector<World::TimedDestroy> World::timedDestroys_;
int World::constructionDepth_ = 0;
int World::nextHookId_ = 1;
bool World::renderingEnabled_ = true;
bool World::inEndOfFramePass_ = false;
bool World::quitting_ = false;
std::uint64_t World::nextSequenceId_ = 0;

namespace {
// Turns an exception from a callback into a log line, so one failing object does not end the frame
// for the others.
void Guarded(const char* what, const std::string& who, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + who + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + who + " failed");
    }
}
}  // namespace

// ---- frame --------------------------------------------------------------------------------------

void World::Step(float realSeconds) {
    Time::Advance(realSeconds);
    RunTimedDestroys();
    auto runHooks = [](Phase phase) {
        // The size is read again each round, so a hook added by another hook of the same phase
        // still runs in this frame.
        for (std::size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].phase == phase) {
                Hook h = hooks_[i].hook;  // a hook may remove itself
                Guarded("frame hook", "engine", h);
            }
    };
    runHooks(Phase::Input);
    RunUpdates();
    RunSequences();
    runHooks(Phase::Late);
    if (renderingEnabled_) runHooks(Phase::Render);
    RunEndOfFrameSequences();
    FlushDestroyed();
}

int World::AddHook(Phase phase, Hook hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    hooks_.erase(
        std::remove_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& h) { return h.id == id; }),
        hooks_.end());
}

void World::RunUpdates() {
    // Behaviours created during this pass wait for the next frame.
    const std::size_t count = updateList_.size();
    // Start and Update may grow the list and move its storage, so it is read by index. Behaviours
    // that leave are set to null rather than erased, which keeps the positions valid.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = updateList_[i];
        if (!b || !b->isActiveAndEnabled()) continue;
        if (!b->started_) {
            // Set before the call, so a Start that throws is logged once and not tried again every
            // frame.
            b->started_ = true;
            Guarded("Start", b->gameObject()->name(), [b] { b->Start(); });
            // Start may have unregistered, destroyed or disabled its own behaviour.
            if (updateList_[i] != b || !b->isActiveAndEnabled()) continue;
        }
        // Inline rather than through Guarded: this is the hottest loop of a frame.
        try {
            b->Update();
        } catch (const std::exception& e) {
            Log::Error("Update of " + b->gameObject()->name() + " failed: " + e.what());
        } catch (...) {
            Log::Error("Update of " + b->gameObject()->name() + " failed");
        }
    }
}

bool World::ResumeSequence(Sequence::Handle h) {
    try {
        h.resume();
    } catch (...) {
        // unhandled_exception already logged it; the frame is at its final suspension.
    }
    // Read after the resume, so a stop flagged while the body was running counts too.
    return !h.done() && !h.promise().stopped;
}

// Removes in constant time: the owner's last handle moves into the gap and is told its new
// position. Clearing owner makes a second call do nothing.
void World::DetachSequence(Sequence::Handle h) {
    auto& p = h.promise();
    if (!p.owner) return;
    auto& own = p.owner->sequences_;
    if (p.ownerSlot < own.size() && own[p.ownerSlot] == h) {
        own[p.ownerSlot] = own.back();
        own[p.ownerSlot].promise().ownerSlot = p.ownerSlot;
        own.pop_back();
    }
    p.owner = nullptr;
}

// Detaches first, because the promise lives inside the frame that destroy frees. The entry in
// sequences_ becomes null instead of being erased, since RunPass may be walking the list.
void World::ReleaseSequence(Sequence::Handle h) {
    auto& p = h.promise();
    DetachSequence(h);
    if (p.slot < sequences_.size() && sequences_[p.slot] == h) sequences_[p.slot] = nullptr;
    h.destroy();
}

void World::TrackSequence(Sequence::Handle h) {
    h.promise().slot = sequences_.size();
    sequences_.push_back(h);
}

namespace {
bool IsDue(const Sequence::promise_type& p, bool endOfFramePass) {
    using W = Sequence::Wait;
    if (endOfFramePass) {
        if (p.wait != W::EndOfFrame) return false;
        // A wait begun in the Update of frame 7 ends in frame 7's end-of-frame pass; one begun
        // during that pass ends in frame 8's.
        return !(p.suspendFrame == Time::frameCount && p.suspendedInEndOfFramePass);
    }
    if (p.wait == W::EndOfFrame) return false;
    // Even WaitSeconds{0}, whose time is already reached, resumes in the next frame at the
    // earliest. This keeps a loop of zero waits from running on within one frame.
    if (p.suspendFrame >= Time::frameCount) return false;  // never in the frame it started waiting
    switch (p.wait) {
        case W::GameSeconds:
            return Time::time >= p.until;
        case W::RealSeconds:
            return Time::realtimeSinceStartup >= p.until;
        // NextFrame has no time to reach; the frame check above is enough.
        default:
            return true;
    }
}
}  // namespace

// Resumes the sequences due in this pass and frees those that are finished or stopped, then
// compacts the list.
void World::RunPass(bool endOfFrame) {
    // Fixed before the loop, so a sequence started by a resumed one is not visited in this pass.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence::Handle h = sequences_[i];
        if (!h) continue;
        auto& p = h.promise();
        // Checked before IsDue, so a stopped sequence is freed by the next pass of either kind,
        // however long its wait still was.
        if (p.stopped || h.done()) {
            ReleaseSequence(h);
            continue;
        }
        if (!IsDue(p, endOfFrame)) continue;
        if (!ResumeSequence(h)) ReleaseSequence(h);
    }
    // Close the gaps; each frame keeps knowing where it stands.
    std::size_t kept = 0;
    // Writing never overtakes reading, so this works in place: [A, null, C] becomes [A, C] and C's
    // slot goes from 2 to 1.
    for (Sequence::Handle h : sequences_) {
        if (!h) continue;
        h.promise().slot = kept;
        sequences_[kept++] = h;
    }
    sequences_.resize(kept);
}

void World::RunSequences() {
    RunPass(false);
}

void World::RunEndOfFrameSequences() {
    // Suspend copies this flag into the promise, which is how IsDue tells a wait begun in this
    // pass from one begun earlier in the frame.
    inEndOfFramePass_ = true;
    RunPass(true);
    inEndOfFramePass_ = false;
}

void detail::Suspend(Sequence::promise_type& p, Sequence::Wait wait, double until) {
    p.wait = wait;
    p.until = until;
    p.suspendFrame = Time::frameCount;
    p.suspendedInEndOfFramePass = World::inEndOfFramePass_;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    // The deadline is absolute: 2.5 s awaited at game time 10 ends in the first frame whose time
    // is 12.5 or more.
    detail::Suspend(h.promise(), Sequence::Wait::GameSeconds, Time::time + seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    detail::Suspend(h.promise(), Sequence::Wait::RealSeconds, Time::realtimeSinceStartup + seconds);
}

// Rethrows the current exception to reach its text. Returning normally lets the coroutine go on to
// its final suspension, where done() is true and RunPass frees it.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("timed sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("timed sequence failed");
    }
}

// ---- objects ------------------------------------------------------------------------------------

void World::RegisterRoot(GameObject* g) {
    roots_.push_back(g);
}

void World::UnregisterRoot(GameObject* g) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), g), roots_.end());
}

// Inside a construction scope the component is only queued; otherwise its live state is refreshed
// right away.
void World::OnComponentAttached(Component* c) {
    if (constructionDepth_ > 0) {
        c->pendingConstruction_ = true;
        pendingConstruction_.push_back(c);
        return;
    }
    c->RefreshLiveState();
}

World::ConstructionScope::ConstructionScope() {
    ++constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    // Only the outermost scope wakes anything, so nested templates come alive together.
    if (--constructionDepth_ > 0) return;
    // Awake for all first, then OnEnable, as one template instance comes alive at once.
    auto pending = std::move(pendingConstruction_);
    // An Awake below may open a scope of its own, so the shared list must be empty and the loops
    // work on the local one.
    pendingConstruction_.clear();
    for (Component* c : pending) c->pendingConstruction_ = false;
    for (Component* c : pending) {
        // An earlier Awake in this loop may have destroyed this component or woken it already.
        if (c->IsDestroyed() || c->awoken_) continue;
        GameObject* g = c->gameObject_;
        if (g->activeInHierarchy() && !g->IsDestroyed()) {
            c->awoken_ = true;
            Guarded("Awake", g->name(), [c] { c->Awake(); });
        }
    }
    // Components on inactive objects come through here as well, though the loop above did not wake
    // them.
    for (Component* c : pending)
        if (!c->IsDestroyed()) Guarded("OnEnable", c->gameObject_->name(), [c] { c->RefreshLiveState(); });
}

void World::RegisterBehaviour(Behaviour* b) {
    b->updateSlot_ = updateList_.size();
    updateList_.push_back(b);
}

// Leaves a null in place, as this may be called while RunUpdates walks the list. The identity
// check makes a repeated call harmless and keeps the hole count right.
void World::UnregisterBehaviour(Behaviour* b) {
    if (b->updateSlot_ < updateList_.size() && updateList_[b->updateSlot_] == b) {
        updateList_[b->updateSlot_] = nullptr;
        ++updateListHoles_;
    }
}

std::size_t World::LiveBehaviourCount() {
    return updateList_.size() - updateListHoles_;
}

void World::ForEachUntil(const std::function<bool(GameObject&)>& f) {
    // The stack pops from its end, so roots and children go in reversed: for children a, b it
    // pushes b, then a, and visits a first.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (f(*g)) return;
        // Read after f has run, so children that f adds to this object are visited too.
        const auto& ch = g->transform().children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

void World::ForEachObject(const std::function<void(GameObject&)>& f) {
    ForEachUntil([&](GameObject& g) {
        f(g);
        return false;
    });
}

// Marks the whole subtree with its components, so handles to any of them read as null before
// callbacks run.
void World::MarkObjectDestroyed(GameObject* g) {
    if (g->IsDestroyed()) return;
    g->MarkDestroyed();
    for (auto& c : g->components_) c->MarkDestroyed();
    g->found_.clear();
    for (Transform* ch : g->transform_.children_) MarkObjectDestroyed(ch->owner_);
}

void Destroy(GameObject* object) {
    World::DestroyNow(object);
}
void Destroy(Component* component) {
    World::DestroyNow(component);
}
void Destroy(GameObject* object, float delaySeconds) {
    World::DestroyLater(object, delaySeconds);
}

void World::DestroyNow(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    MarkObjectDestroyed(object);
    // OnDisable now (sequences stop); OnDestroy and freeing at the end of the frame.
    object->RefreshHierarchyActive(false);
    // Only the top object is queued; DeleteTree frees its descendants.
    destroyedObjects_.push_back(object);
}

void World::DestroyNow(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->MarkDestroyed();
    if (component->gameObject_) component->gameObject_->found_.clear();
    component->RefreshLiveState();
    destroyedComponents_.push_back(component);
}

void World::DestroyLater(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) return DestroyNow(object);
    // The Ref reads as null if the object is destroyed before its time. The deadline is in game
    // time, so a time scale of 0 holds it back.
    timedDestroys_.push_back({Ref<GameObject>(object), Time::time + delaySeconds});
}

void World::RunTimedDestroys() {
    for (std::size_t i = 0; i < timedDestroys_.size();) {
        if (Time::time >= timedDestroys_[i].at) {
            if (GameObject* g = timedDestroys_[i].object.get()) Destroy(g);
            // The last entry fills the gap and i stays put, so the moved entry is checked next.
            timedDestroys_[i] = timedDestroys_.back();
            timedDestroys_.pop_back();
        } else {
            ++i;
        }
    }
}

// Children get OnDestroy before their parent, while the whole tree is still in memory.
void World::CallOnDestroyDeep(GameObject* g) {
    for (Transform* ch : g->transform().children()) CallOnDestroyDeep(ch->gameObject());
    for (const auto& c : g->AllComponents()) {
        Component* raw = c.get();
        Guarded("OnDestroy", g->name(), [raw] { raw->OnDestroyCallback(); });
    }
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // Taken into a local list, because OnDestroy may queue more; the outer loop picks those
        // up.
        auto comps = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* c : comps) {
            GameObject* g = c->gameObject_;
            if (g->IsDestroyed()) continue;  // freed with its object
            Guarded("OnDestroy", g->name(), [c] { c->OnDestroyCallback(); });
            auto& list = g->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& u) { return u.get() == c; });
            if (it != list.end()) list.erase(it);
            g->found_.clear();
        }
        auto objs = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        for (GameObject* g : objs) {
            // A child whose parent is also going is freed with the parent.
            bool parentGoing = false;
            // After Destroy(child) then Destroy(parent) both are queued, and the child is skipped
            // here while it still exists. In the reverse order the child is already marked and is
            // not queued at all.
            for (Transform* p = g->transform_.parent_; p && !parentGoing; p = p->parent_)
                parentGoing = p->owner_->IsDestroyed();
            if (parentGoing) continue;
            CallOnDestroyDeep(g);
            // Unlinked from its parent or the roots before deletion, so neither keeps a pointer to
            // freed memory.
            if (g->transform_.parent_) {
                auto& sib = g->transform_.parent_->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &g->transform_), sib.end());
                g->transform_.parent_ = nullptr;
            } else {
                UnregisterRoot(g);
            }
            DeleteTree(g);
        }
    }
    // Compacts only when it pays: with 200 entries, 90 holes stay and 110 are removed. In Step
    // this comes after RunUpdates, so no loop there still relies on the old positions.
    if (updateListHoles_ > updateList_.size() / 2 && updateListHoles_ > 64) {
        updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
        for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
        updateListHoles_ = 0;
    }
}

void World::DeleteTree(GameObject* g) {
    for (Transform* ch : g->transform_.children_) {
        // Links are cut before the delete, so a child has no parent to reach while this loop walks
        // the parent's list.
        ch->parent_ = nullptr;
        DeleteTree(ch->owner_);
    }
    g->transform_.children_.clear();
    delete g;
}

void World::BroadcastFocus(bool hasFocus) {
    // A snapshot of handles: a handler may create behaviours or destroy ones not reached yet, and
    // the latter then read as null.
    std::vector<Ref<Behaviour>> all;
    for (Behaviour* b : updateList_)
        if (b && b->isActiveAndEnabled()) all.emplace_back(b);
    for (auto& r : all)
        if (Behaviour* b = r.get())
            Guarded("OnApplicationFocus", b->gameObject()->name(),
                    [b, hasFocus] { b->OnApplicationFocus(hasFocus); });
}

void World::BroadcastQuit() {
    // Set first, so IsQuitting() is already true inside the handlers.
    quitting_ = true;
    std::vector<Ref<Behaviour>> all;
    for (Behaviour* b : updateList_)
        if (b && b->isActiveAndEnabled()) all.emplace_back(b);
    for (auto& r : all)
        if (Behaviour* b = r.get())
            Guarded("OnApplicationQuit", b->gameObject()->name(), [b] { b->OnApplicationQuit(); });
}

void World::Clear() {
    for (GameObject* g : std::vector<GameObject*>(roots_)) Destroy(g);
    FlushDestroyed();
    // Frames that no pass has released yet are destroyed directly, without resuming them.
    for (auto h : sequences_)
        if (h) h.destroy();
    sequences_.clear();
    timedDestroys_.clear();
    // Compacts regardless of the threshold in FlushDestroyed, so the hole count can restart at
    // zero. Hooks stay registered.
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
    updateListHoles_ = 0;
    quitting_ = false;
}

}  // namespace engine
