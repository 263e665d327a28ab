#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Draws its object's descendants (and the object itself) only inside a rectangle centred on the
// object, sized in its local units: a picture zoomed inside a frame stays in it whatever lies
// around the frame. The rectangle follows the object's position and scale; rotation is ignored.
class ClipArea : public Component {
public:
    Vec2 size{1, 1};

    RectF WorldRect() const;
    // The nearest clip on the object or its ancestors, or null.
    static const ClipArea* Enclosing(const GameObject& g);
    // Whether any clip is live: the renderer looks for none otherwise.
    static bool AnyLive() { return liveCount_ > 0; }

protected:
    void OnEnable() override { ++liveCount_; }
    void OnDisable() override { --liveCount_; }

private:
    static inline int liveCount_ = 0;
};

}  // namespace engine
