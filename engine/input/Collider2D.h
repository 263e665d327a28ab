#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2-D tap area in the object's space (moved, turned and scaled with it). Pointer events go to the
// front-most live collider under the pointer: highest render layer, then smallest world z, then the
// one created last.
class Collider2D : public Component {
public:
    Collider2D();
    Vec2 offset;
    virtual bool OverlapPoint(Vec2 world) const = 0;
    std::uint64_t creationOrder() const { return creationOrder_; }

    static const std::vector<Collider2D*>& LiveColliders();
    // The front-most live collider containing the world point, or null.
    static Collider2D* FrontMostAt(Vec2 world);

protected:
    void OnEnable() final;
    void OnDisable() final;
    Vec2 ToLocal(Vec2 world) const;

private:
    std::uint64_t creationOrder_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 world) const override;
};

}  // namespace engine
