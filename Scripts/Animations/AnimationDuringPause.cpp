#include "Animations/AnimationDuringPause.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

engine::Sequence AnimationDuringPause::Play(engine::Ref<engine::Animation> animation, std::string clipName,
                                            bool useTimeScale, std::function<void()> onComplete) {
    engine::Animation* a = animation.get();
    if (!a) {
        engine::Log::Write("WARNING! no animation to play " + clipName + " on");
        co_return;
    }
    if (useTimeScale) {
        a->Play(clipName);
        co_return;
    }
    if (!a->GetClip(clipName)) {
        // Whoever waits for the end (a panel hiding itself) must not wait for ever.
        engine::Log::Write("WARNING! no clip " + clipName + " to play during the pause");
        if (onComplete) onComplete();
        co_return;
    }
    // The animation's own clock, on real time, drives the clip before the frame is drawn and fires
    // its events; the object's usual clock comes back when the clip is over.
    const bool usedUnscaledTime = a->useUnscaledTime;
    a->useUnscaledTime = true;
    a->Play(clipName);
    while (true) {
        co_await engine::EndOfFrame{};
        a = animation.get();
        if (!a) co_return;
        if (!a->IsPlaying(clipName)) break;
    }
    a->useUnscaledTime = usedUnscaledTime;
    if (onComplete) onComplete();
}
