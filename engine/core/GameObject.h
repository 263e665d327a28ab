#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

namespace detail {
// One address per type: the key of GetComponent's remembered answers.
template <class T>
inline constexpr char componentTypeKey = 0;
}  // namespace detail

// 2-D affine placement plus depth: what a transform maps local points with.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d] times (x, y)
    float tx = 0, ty = 0;
    float zScale = 1, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D FromTRS(Vec3 position, float rotationZDegrees, Vec3 scale);
};

// Position, rotation about z (degrees, counter-clockwise positive) and scale, relative to the parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, as re-parenting items under holders expects.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<std::size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    void SetSiblingIndex(int index);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Quaternion localRotation() const {
        return Quaternion::Euler(localEuler_.x, localEuler_.y, localEuler_.z);
    }
    void SetLocalRotation(Quaternion q) { localEuler_ = {0, 0, q.EulerZ()}; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float worldRotationZ() const;  // degrees in [0, 360)
    Quaternion rotation() const { return Quaternion::AngleAxisZ(worldRotationZ()); }
    void SetRotation(Quaternion q);
    Vec3 eulerAngles() const { return {0, 0, worldRotationZ()}; }
    Vec3 lossyScale() const;

    // Facing (local +y) and right (local +x) in world space, unit length.
    Vec3 up() const;
    Vec3 right() const;

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

// A scene object: a name, an active flag, a transform and components. Created and freed by the World.
class GameObject : public Object {
public:
    // Creates a live object; under a parent when one is given (local position 0).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int renderLayer() const { return renderLayer_; }
    void SetRenderLayer(int layer) { renderLayer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // First live component that is a T (base classes match derived ones). The answer per type is
    // remembered until a component is added or destroyed: game code asks the same object for its
    // item or unit behaviour many times a frame, and a cast through the hierarchy is not cheap.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::componentTypeKey<T>;
        for (const Found& f : found_)
            if (f.key == key) return static_cast<T*>(f.component);
        T* found = nullptr;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if ((found = dynamic_cast<T*>(c.get()))) break;
        found_.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshHierarchyActive(bool parentActive);

    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    struct Found {
        const void* key;
        void* component;  // a T*, or null: no live component is a T
    };
    mutable std::vector<Found> found_;  // GetComponent's answers; cleared whenever components_ changes
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int renderLayer_ = 0;
};

// Deferred destruction: handles read as null at once, memory is freed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after a delay of game time.
void Destroy(GameObject* object, float delaySeconds);

}  // namespace engine
