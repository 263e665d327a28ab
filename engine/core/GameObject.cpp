/*
 * Does the 2-D placement math and keeps the scene tree and its active flags consistent. A
 * Transform stores only local values; world position, rotation and scale are worked out on request
 * by walking the parent links, so nothing needs refreshing when an ancestor moves. An object
 * without a parent is registered with World as a root, and SetParent trades that for a place in a
 * parent's children. SetActive and SetParent both pass state changes to RefreshHierarchyActive,
 * which tells components first and then goes down the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

// ---- Affine2D ---------------------------------------------------------------------------------

Affine2D Affine2D::operator*(const Affine2D& o) const {
    // The product applies o first and this second, so a parent's matrix goes on the left of its
    // child's.
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.zScale = zScale * o.zScale;
    r.tz = zScale * o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    Affine2D r;
    float det = a * d - b * c;
    // A scale of 0 on one axis makes det 0; the floor of 1e-12 avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The translation is undone through the already inverted 2x2 part, so r.a to r.d must be set
    // first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.zScale = zScale != 0 ? 1.f / zScale : 1.f;
    r.tz = -tz * r.zScale;
    return r;
}

// Scales, then rotates, then moves: with 90 degrees and scale (2, 1), local (1, 0) lands at (0, 2)
// plus p.
Affine2D Affine2D::FromTRS(Vec3 p, float rotZ, Vec3 s) {
    float rad = rotZ * math::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.zScale = s.z;
    m.tz = p.z;
    return m;
}

// ---- Transform --------------------------------------------------------------------------------

Affine2D Transform::LocalMatrix() const {
    return Affine2D::FromTRS(localPosition_, localEuler_.z, localScale_);
}

Affine2D Transform::WorldMatrix() const {
    Affine2D m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->WorldMatrix().Apply(localPosition_);
}

// Under a parent at (10, 0) with scale 2, world (14, 0) is stored as local (2, 0).
void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world;
}

float Transform::worldRotationZ() const {
    float r = localEuler_.z;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
    return math::Repeat360(r);
}

// Only the z angle is kept; the local x and y angles become 0.
void Transform::SetRotation(Quaternion q) {
    float parentRot = parent_ ? parent_->worldRotationZ() : 0.f;
    localEuler_ = {0, 0, math::Repeat360(q.EulerZ() - parentRot)};
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Vec3 Transform::up() const {
    float rad = worldRotationZ() * math::Deg2Rad;
    return {-std::sin(rad), std::cos(rad), 0};
}

Vec3 Transform::right() const {
    float rad = worldRotationZ() * math::Deg2Rad;
    return {std::cos(rad), std::sin(rad), 0};
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
    SetParent(newParent ? &newParent->transform() : nullptr, worldPositionStays);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // a cycle would hang every walk up the tree
    Vec3 worldPos{};
    float worldRot = 0;
    Vec3 worldScale{};
    // The world values must be read before the links change, because they are derived from the old
    // parent chain.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = worldRotationZ();
        worldScale = lossyScale();
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        World::UnregisterRoot(owner_);
    }
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        World::RegisterRoot(owner_);

    if (worldPositionStays) {
        SetPosition(worldPos);
        float parentRot = parent_ ? parent_->worldRotationZ() : 0.f;
        // World rotation 10 under a parent turned by 30 gives -20, stored as 340.
        localEuler_.z = math::Repeat360(worldRot - parentRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent scale of 4 becomes 0.5; a parent scale of 0 leaves the
        // world value as the local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Comes last so that component callbacks see the new links and placement.
    owner_->RefreshHierarchyActive(parent_ ? parent_->owner_->activeInHierarchy() : true);
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : children_;
    if (!parent_) return;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Values
    // out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// ---- GameObject -------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto* g = new GameObject(std::move(name));
    // Every object starts as a root, since SetParent unregisters a parentless object as one when
    // it moves it.
    World::RegisterRoot(g);
    if (parent) g->transform_.SetParent(&parent->transform_, false);
    return g;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // A remembered null may be wrong once a new component joins.
    found_.clear();
    World::OnComponentAttached(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent the flag is only remembered; the object goes live when the parent
    // does.
    activeSelf_ = value;
    Transform* p = transform_.parent_;
    RefreshHierarchyActive(p ? p->owner_->activeInHierarchy() : true);
}

void GameObject::RefreshHierarchyActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !IsDestroyed();
    if (now == activeInHierarchy_) return;  // nothing below can change either
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLiveState();
    for (std::size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->owner_->RefreshHierarchyActive(activeInHierarchy_);
}

}  // namespace engine
