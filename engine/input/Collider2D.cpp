/*
 * Keeps a list of enabled colliders and finds which of them a world point hits. Enabling a
 * collider adds it to the list and installs the input hook; disabling takes it out again.
 * FrontMostAt asks each shape's OverlapPoint, which does its test in the object's local space.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
std::vector<Collider2D*>& List() {
    static std::vector<Collider2D*> v;
    return v;
}
std::uint64_t g_nextOrder = 0;
}  // namespace

Collider2D::Collider2D() : creationOrder_(g_nextOrder++) {}

const std::vector<Collider2D*>& Collider2D::LiveColliders() {
    return List();
}

void Collider2D::OnEnable() {
    Input::Install();
    List().push_back(this);
}

void Collider2D::OnDisable() {
    auto& v = List();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Vec2 Collider2D::ToLocal(Vec2 world) const {
    // The inverse world matrix undoes the object's move, turn and scale, so the shapes can compare
    // against their plain size, radius and offset.
    return transform().WorldMatrix().Inverse().Apply(Vec3(world, 0)).xy();
}

Collider2D* Collider2D::FrontMostAt(Vec2 world) {
    Collider2D* best = nullptr;
    int bestLayer = 0;
    float bestZ = 0;
    for (Collider2D* c : List()) {
        if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
        int layer = c->gameObject()->renderLayer();
        float z = c->transform().position().z;
        // Layer 2 beats layer 1 at any z; within one layer z -1 beats z 0, and at equal z the
        // higher creation order wins.
        bool better =
            !best || layer > bestLayer ||
            (layer == bestLayer && (z < bestZ || (z == bestZ && c->creationOrder() > best->creationOrder())));
        if (better) {
            best = c;
            bestLayer = layer;
            bestZ = z;
        }
    }
    return best;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 p = ToLocal(world) - offset;
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 p = ToLocal(world) - offset;
    return p.SqrMagnitude() <= radius * radius;
}

}  // namespace engine
