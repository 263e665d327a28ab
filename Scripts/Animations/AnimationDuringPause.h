#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/render/Animation.h"

// Plays a clip at normal pace while the game's time scale is 0. Start it as a sequence of the caller:
//   StartSequence(AnimationDuringPause::Play(animation, "hideBasePanel", false, [..] { ... }));
class AnimationDuringPause {
public:
    // useTimeScale: play the clip the usual way and finish at once (onComplete is not called).
    // Otherwise the clip runs on real time; a looping clip goes on for ever, any other calls onComplete
    // when it stops.
    static engine::Sequence Play(engine::Ref<engine::Animation> animation, std::string clipName,
                                 bool useTimeScale, std::function<void()> onComplete);
};
