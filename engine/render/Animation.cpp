/*
 * Turns clip time into poses and events. StepAll walks a copy of the live list and calls Advance,
 * which moves the clock through StepClip, firing the events passed on the way, and then writes the
 * pose at the new time with SampleOnto. Events run before that pose and may restart the component
 * or destroy it, so Advance holds a Ref to itself and drops its outdated result in that case.
 * Starting a clip or state writes the pose at time 0 at once, while events at time 0 wait for the
 * first Advance.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LateStep.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {

// Goes down one level per name: "Arm/Hand" looks for "Arm" among root's children, then "Hand"
// among that child's. The first child of that name not yet destroyed wins, and a missing level
// gives null.
GameObject* FindPath(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    GameObject* cur = root;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (Transform* ch : cur->transform().children())
            if (!ch->gameObject()->IsDestroyed() && ch->gameObject()->name() == name) {
                next = ch->gameObject();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

void SetColorChannel(GameObject* g, int channel, float v) {
    // Indexes from r, so Color must keep r, g, b and a as consecutive floats in that order.
    auto set = [&](Color& c) { (&c.r)[channel] = v; };
    for (auto* s : g->GetComponents<SpriteRenderer>()) set(s->color);
    for (auto* t : g->GetComponents<TextLabel>()) set(t->color);
    for (auto* m : g->GetComponents<MeshRenderer>()) set(m->color);
}

void Apply(GameObject* g, AnimatedProperty p, float v) {
    Transform& tr = g->transform();
    // Each case changes one component and writes the whole vector back, so separate curves for x
    // and y do not undo each other.
    Vec3 pos = tr.localPosition(), sc = tr.localScale(), eu = tr.localEulerAngles();
    switch (p) {
        case AnimatedProperty::PositionX:
            pos.x = v;
            tr.SetLocalPosition(pos);
            break;
        case AnimatedProperty::PositionY:
            pos.y = v;
            tr.SetLocalPosition(pos);
            break;
        case AnimatedProperty::PositionZ:
            pos.z = v;
            tr.SetLocalPosition(pos);
            break;
        case AnimatedProperty::ScaleX:
            sc.x = v;
            tr.SetLocalScale(sc);
            break;
        case AnimatedProperty::ScaleY:
            sc.y = v;
            tr.SetLocalScale(sc);
            break;
        case AnimatedProperty::ScaleZ:
            sc.z = v;
            tr.SetLocalScale(sc);
            break;
        case AnimatedProperty::RotationZ:
            eu.z = v;
            tr.SetLocalEulerAngles(eu);
            break;
        case AnimatedProperty::ColorR:
            SetColorChannel(g, 0, v);
            break;
        case AnimatedProperty::ColorG:
            SetColorChannel(g, 1, v);
            break;
        case AnimatedProperty::ColorB:
            SetColorChannel(g, 2, v);
            break;
        case AnimatedProperty::ColorA:
            SetColorChannel(g, 3, v);
            break;
        case AnimatedProperty::Active:
            // Sampling repeats on each step, so SetActive is called just when the state really
            // changes.
            if (g->activeSelf() != (v >= 0.5f)) g->SetActive(v >= 0.5f);
            break;
    }
}

// Calls the events with time in (from, to], or [from, to] on the first step of a play.
void FireEvents(GameObject* g, const AnimationClip& clip, float from, float to, bool includeFrom) {
    // A handler may destroy the object, so it is looked up again through the Ref for each event.
    Ref<GameObject> ref(g);
    for (const AnimationEvent& e : clip.events) {
        bool hit = includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!hit) continue;
        GameObject* obj = ref.get();
        if (!obj) return;
        std::vector<Ref<Behaviour>> targets;
        // The behaviours are collected before any is called, since a handler may add, remove or
        // disable components.
        for (Behaviour* b : obj->GetComponents<Behaviour>()) targets.emplace_back(b);
        for (auto& r : targets)
            if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) {
                // A handler that throws a std::exception is logged, and the remaining behaviours
                // still get the event.
                try {
                    b->OnAnimationEvent(e.functionName);
                } catch (const std::exception& ex) {
                    Log::Error("animation event " + e.functionName + " failed: " + ex.what());
                }
            }
    }
}

// Drops dead refs from the live list, then returns a copy, so components can be enabled or
// disabled during a step without upsetting the caller's loop.
template <class T>
std::vector<Ref<T>> Snapshot(std::vector<Ref<T>>& live) {
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<T>& r) { return !r.get(); }),
               live.end());
    return live;
}

std::vector<Ref<Animation>>& LiveAnimations() {
    static std::vector<Ref<Animation>> v;
    return v;
}
std::vector<Ref<Animator>>& LiveAnimators() {
    static std::vector<Ref<Animator>> v;
    return v;
}

// Advances a clip clock; returns the new time, reports wraps and the end.
struct StepResult {
    float time;
    bool ended;
};
// With a looping clip of length 1, t 0.9 and dt 0.3, next is 1.2: events in (0.9, 1] fire, then
// those at 0, then those in (0, 0.2], and the new time is 0.2. Landing exactly on the length does
// not wrap until the next step.
StepResult StepClip(GameObject* g, const AnimationClip& clip, float t, float dt, bool first) {
    float len = std::max(clip.length, 0.f);
    float next = t + dt;
    if (clip.loop && len > 0) {
        while (next > len) {
            FireEvents(g, clip, t, len, first);
            first = false;
            next -= len;
            t = 0;
            if (!g || g->IsDestroyed()) return {next, false};
            // Events at time 0 of the next turn.
            FireEvents(g, clip, 0, 0, true);
        }
        FireEvents(g, clip, t, next, first);
        return {next, false};
    }
    // A looping clip of length zero also comes here and ends at once; in the loop above,
    // subtracting zero would never finish.
    if (next >= len) {
        FireEvents(g, clip, t, len, first);
        return {len, true};
    }
    FireEvents(g, clip, t, next, first);
    return {next, false};
}

float FrameDelta(bool unscaled) {
    return unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
}

}  // namespace

// Needs keys sorted by time, as Key leaves them. Outside the keys the nearest end value holds.
// Between (0, 10) and (2, 20), t 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison makes the later of two inner keys at the same time win, which
        // allows a sudden jump in a linear track.
        if (t < keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            if (constant) return a.value;
            float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

AnimationClip& AnimationClip::Key(const std::string& path, AnimatedProperty p, float time, float value) {
    auto it = std::find_if(curves.begin(), curves.end(),
                           [&](const AnimationCurve& c) { return c.path == path && c.property == p; });
    if (it == curves.end()) {
        // Active tracks are made constant, because a value sliding from 0 to 1 would switch the
        // object halfway between the keys.
        curves.push_back({path, p, {}, p == AnimatedProperty::Active});
        it = curves.end() - 1;
    }
    it->keys.push_back({time, value});
    // The stable sort keeps keys of equal time in the order they were added, which Evaluate relies
    // on for jumps.
    std::stable_sort(it->keys.begin(), it->keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    events.push_back({time, std::move(functionName)});
    return *this;
}

void AnimationClip::SampleOnto(GameObject* root, float t) const {
    if (!root) return;
    // Curves whose path finds no object are skipped. They apply in list order, so a later curve on
    // the same target and property wins.
    for (const AnimationCurve& c : curves)
        if (GameObject* g = FindPath(root, c.path)) Apply(g, c.property, c.Evaluate(t));
    for (const SpriteTrack& s : spriteTracks) {
        GameObject* g = FindPath(root, s.path);
        if (!g || s.keys.empty()) continue;
        // Before the first key its sprite is already shown. After that the last key in the list
        // with a time up to t wins, so the keys need to be in time order.
        const SpriteKeyframe* k = &s.keys.front();
        for (const auto& key : s.keys)
            if (key.time <= t) k = &key;
        if (auto* r = g->GetComponent<SpriteRenderer>()) r->sprite = k->sprite;
    }
}

// ---- Animation ----------------------------------------------------------------------------------

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // Replaces a clip of the same name; one already playing carries on, since current_ holds its
    // own share.
    clips_[clip->name] = std::move(clip);
}

std::shared_ptr<const AnimationClip> Animation::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

// An unknown name leaves the current clip playing. The new serial tells an Advance in progress,
// whose event may have led here, that its clock is out of date.
bool Animation::Play(const std::string& name) {
    auto clip = GetClip(name);
    if (!clip) {
        Log::Warning("animation clip " + name + " not found on " + gameObject()->name());
        return false;
    }
    current_ = clip;
    time_ = 0;
    firstStep_ = true;
    ++playSerial_;
    clip->SampleOnto(gameObject(), 0);
    return true;
}

void Animation::Stop() {
    ++playSerial_;
    current_ = nullptr;
    time_ = 0;
}

const std::string& Animation::currentClipName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

float Animation::length(const std::string& name) const {
    auto c = GetClip(name);
    return c ? c->length : 0.f;
}

void Animation::Sample(const std::string& name, float t) {
    if (auto c = GetClip(name)) c->SampleOnto(gameObject(), t);
}

void Animation::Advance(float dt) {
    if (!current_) return;
    auto clip = current_;  // an event may stop or replace it
    Ref<Animation> self(this);
    GameObject* g = gameObject();
    bool first = firstStep_;
    firstStep_ = false;
    // Comparing clips would miss an event that restarts the same one, so the serial is compared
    // instead.
    std::uint64_t serial = playSerial_;
    StepResult r = StepClip(g, *clip, time_, dt, first);
    if (!self.get() || playSerial_ != serial) return;  // an event played or stopped a clip
    time_ = r.time;
    clip->SampleOnto(g, time_);
    // Cleared after the final pose is written, so the object rests at the clip's end and time()
    // keeps its length.
    if (r.ended) current_ = nullptr;
}

void Animation::StepAll() {
    // An earlier component's events may have disabled or destroyed this one, so each is tested
    // again just before its turn.
    for (auto& r : Snapshot(LiveAnimations()))
        if (Animation* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(FrameDelta(a->useUnscaledTime));
}

void Animation::OnEnable() {
    EnsureLateStepHook();
    LiveAnimations().emplace_back(this);
    // Disabling keeps current_ and time_, so a clip interrupted midway resumes here instead of
    // starting over.
    if (playAutomatically && !defaultClip.empty() && !current_) Play(defaultClip);
}

void Animation::OnDisable() {
    auto& v = LiveAnimations();
    Ref<Animation> me(this);
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
}

// ---- Animator -----------------------------------------------------------------------------------

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    states_[name] = std::move(clip);
    // The first state added becomes the default unless one was already set.
    if (defaultState_.empty()) defaultState_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
    transitions_.push_back({from, to, trigger});
}

void Animator::AddExitTransition(const std::string& from, const std::string& next) {
    exits_[from] = next;
}

void Animator::SetTrigger(const std::string& trigger) {
    // A trigger is held once however often it is set, and stays pending until a transition uses it
    // or ResetTrigger removes it.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

// A state without a clip is allowed: the object keeps its pose and the state lasts until a trigger
// leads out of it.
void Animator::Enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    firstStep_ = true;
    auto it = states_.find(state);
    if (it != states_.end() && it->second) it->second->SampleOnto(gameObject(), 0);
}

void Animator::Advance(float dt) {
    // The default state is entered on the first step rather than on enabling, so states can still
    // be added in between.
    if (!entered_) {
        entered_ = true;
        Enter(defaultState_);
    }
    // A set trigger is used by the first transition it fits and then cleared.
    for (const Transition& t : transitions_) {
        // Transitions are tried in the order they were added, and at most one is taken per step;
        // other triggers stay pending.
        if ((t.from.empty() || t.from == state_) &&
            std::find(triggers_.begin(), triggers_.end(), t.trigger) != triggers_.end()) {
            ResetTrigger(t.trigger);
            Enter(t.to);
            break;
        }
    }
    auto it = states_.find(state_);
    if (it == states_.end() || !it->second) return;
    auto clip = it->second;
    Ref<Animator> self(this);
    bool first = firstStep_;
    firstStep_ = false;
    std::string stateBefore = state_;
    StepResult r = StepClip(gameObject(), *clip, time_, dt, first);
    if (!self.get() || state_ != stateBefore) return;
    time_ = r.time;
    clip->SampleOnto(gameObject(), time_);
    // Looping clips of positive length do not end, so they take no exit. Without an exit, a
    // finished clip stays at its last pose, and further steps fire no events because the range
    // (length, length] is empty.
    if (r.ended)
        if (auto ex = exits_.find(state_); ex != exits_.end()) Enter(ex->second);
}

void Animator::StepAll() {
    for (auto& r : Snapshot(LiveAnimators()))
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(FrameDelta(a->useUnscaledTime));
}

void Animator::OnEnable() {
    EnsureLateStepHook();
    LiveAnimators().emplace_back(this);
}

void Animator::OnDisable() {
    auto& v = LiveAnimators();
    Ref<Animator> me(this);
    v.erase(std::remove(v.begin(), v.end(), me), v.end());
}

}  // namespace engine
