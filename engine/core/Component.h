#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;

struct PointerEventData {
    int pointerId = 0;
    Vec2 screenPosition;  // pixels, origin bottom left, y up
    Vec3 worldPosition;
};

// Something attached to a game object. Life cycle: Awake once when the object is first active,
// OnEnable / OnDisable whenever it becomes live or stops being live, OnDestroy before it is freed.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return live_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    void RefreshLiveState();
    void OnDestroyCallback() { OnDestroy(); }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool pendingConstruction_ = false;
};

// A component with a per-frame step, timed sequences and input and clip callbacks.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    // Runs the sequence to its first wait at once. Ignored (0) when the behaviour is not live.
    std::uint64_t StartSequence(Sequence sequence);
    void StopSequence(std::uint64_t id);
    // From inside a running sequence this takes effect at that sequence's next wait.
    void StopAllSequences();
    std::size_t RunningSequenceCount() const { return sequences_.size(); }

    // Called by the engine; game code overrides these.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnAnimationEvent(const std::string& eventName) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class Component;
    std::vector<Sequence::Handle> sequences_;
    std::size_t updateSlot_ = SIZE_MAX;
    bool started_ = false;
};

}  // namespace engine
