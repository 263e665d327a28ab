#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace engine {

// The one scene and its frame loop. Order of a frame (Step):
//   1. Time advances (platform events were polled by the backend before Step)
//   2. Input hooks: pointer events
//   3. Update of every live behaviour, in creation order (Start first, once)
//   4. Timed sequences due this frame
//   5. Late hooks: animations, particles, clip events
//   6. Render hooks (skipped when nothing draws)
//   7. End-of-frame sequences
//   8. Deferred destruction
class World {
public:
    enum class Phase { Input, Late, Render };
    using Hook = std::function<void()>;

    static void Step(float realSeconds);
    static int AddHook(Phase phase, Hook hook);
    static void RemoveHook(int id);
    static void SetRenderingEnabled(bool on) { renderingEnabled_ = on; }
    static bool RenderingEnabled() { return renderingEnabled_; }

    // Frame pieces, public so that tests can drive them one by one.
    static void RunUpdates();
    static void RunSequences();
    static void RunEndOfFrameSequences();
    static void FlushDestroyed();

    static const std::vector<GameObject*>& Roots() { return roots_; }
    // Calls f on every object, depth first in child order, inactive ones included.
    static void ForEachObject(const std::function<void(GameObject&)>& f);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachUntil([&](GameObject& g) {
            if (g.IsDestroyed() || (!includeInactive && !g.activeInHierarchy())) return false;
            found = g.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }

    // While a construction scope is open, Awake and OnEnable of new components wait until it
    // closes, so that a template's builder sets everything up first.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    static void BroadcastFocus(bool hasFocus);
    static void BroadcastQuit();
    static bool IsQuitting() { return quitting_; }

    // What Destroy() does; see GameObject.h.
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    static void DestroyLater(GameObject* object, float delaySeconds);

    // Destroys every object at once and frees them; for tests and shutdown.
    static void Clear();

    static std::size_t LiveBehaviourCount();
    static std::size_t PendingSequenceCount() { return sequences_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend void detail::Suspend(Sequence::promise_type&, Sequence::Wait, double);

    static void ForEachUntil(const std::function<bool(GameObject&)>& f);
    static void RegisterRoot(GameObject* g);
    static void UnregisterRoot(GameObject* g);
    static void OnComponentAttached(Component* c);
    static void RegisterBehaviour(Behaviour* b);
    static void UnregisterBehaviour(Behaviour* b);
    static void MarkObjectDestroyed(GameObject* g);
    static void TrackSequence(Sequence::Handle h);
    static bool ResumeSequence(Sequence::Handle h);  // false when it is finished or stopped
    static void ReleaseSequence(Sequence::Handle h);
    static void DetachSequence(Sequence::Handle h);  // from its owner's list; the frame stays tracked
    static void RunTimedDestroys();
    static void RunPass(bool endOfFrame);
    static void DeleteTree(GameObject* g);
    static void CallOnDestroyDeep(GameObject* g);

    struct HookEntry {
        int id;
        Phase phase;
        Hook hook;
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };

    static std::vector<GameObject*> roots_;
    static std::vector<Behaviour*> updateList_;
    static std::size_t updateListHoles_;
    static std::vector<Sequence::Handle> sequences_;
    static std::vector<GameObject*> destroyedObjects_;
    static std::vector<Component*> destroyedComponents_;
    static std::vector<Component*> pendingConstruction_;
    static std::vector<HookEntry> hooks_;
    static std::vector<TimedDestroy> timedDestroys_;
    static int constructionDepth_;
    static int nextHookId_;
    static bool renderingEnabled_;
    static bool inEndOfFramePass_;
    static bool quitting_;
    static std::uint64_t nextSequenceId_;
};

}  // namespace engine
