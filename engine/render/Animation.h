#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

enum class AnimatedProperty : int32_t {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,  // of the target's sprite, text and mesh renderers
    Active,  // the target is active while the value is at least 0.5
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// One animated property of the object or of a descendant ("" is the object itself, "Child/Sub" a
// path of child names). Values between keys are linear; constant tracks hold each key's value.
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;
    bool constant = false;
    float Evaluate(float t) const;
};

struct SpriteKeyframe {
    float time = 0;
    std::shared_ptr<const Sprite> sprite;
};
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKeyframe> keys;  // each holds until the next
};

// A clip event calls OnAnimationEvent(functionName) on every behaviour of the animated object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimationEvent> events;

    // Authoring helpers: add a key to the track of that path and property, creating it.
    AnimationClip& Key(const std::string& path, AnimatedProperty p, float time, float value);
    AnimationClip& Event(float time, std::string functionName);
    // Writes the clip's pose at time t onto root and its descendants.
    void SampleOnto(GameObject* root, float t) const;
};

// Plays named clips on its object. Playback advances on the World's Late hook, in game time, or
// in real time when useUnscaledTime is set (so it runs while the game is paused).
class Animation : public Component {
public:
    bool useUnscaledTime = false;
    bool playAutomatically = false;
    std::string defaultClip;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // From the start; false (and a warning) when there is no such clip.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip); }
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return current_ && current_->name == name; }
    const std::string& currentClipName() const;
    float time() const { return time_; }
    // Length in seconds of a clip; 0 when it is missing.
    float length(const std::string& name) const;
    // Poses the object as the clip stands at time t, without playing.
    void Sample(const std::string& name, float t);

    // Moves the clock on by dt seconds, firing the events passed.
    void Advance(float dt);
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::shared_ptr<const AnimationClip> current_;
    float time_ = 0;
    bool firstStep_ = false;
    std::uint64_t playSerial_ = 0;
};

// A tiny state machine over clips: states play a clip; a trigger moves from the current state (or
// from any state) along a transition. Disabled, it stops advancing and keeps the pose reached.
class Animator : public Component {
public:
    bool useUnscaledTime = false;

    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    void SetDefaultState(const std::string& name) { defaultState_ = name; }
    // from "" means from any state.
    void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
    // A state whose clip ends moves on to next by itself.
    void AddExitTransition(const std::string& from, const std::string& next);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }

    void Advance(float dt);
    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string from, to, trigger;
    };
    void Enter(const std::string& state);
    std::map<std::string, std::shared_ptr<const AnimationClip>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, std::string> exits_;
    std::vector<std::string> triggers_;
    std::string defaultState_, state_;
    float time_ = 0;
    bool entered_ = false;
    bool firstStep_ = false;
};

}  // namespace engine
