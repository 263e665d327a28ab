#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// A template ("prefab"): a named builder of an object tree.
struct Template {
    using Builder = std::function<GameObject*(GameObject* parent)>;
    std::string path;
    Builder build;
};

// Registry from asset path to builder. Instantiate runs Awake and OnEnable of every new component
// before it returns, so the caller can fill the new object's record right after.
class Templates {
public:
    static void Register(std::string path, Template::Builder builder);
    static const Template* Find(std::string_view path);  // nullptr when no such template
    static bool Exists(std::string_view path) { return Find(path) != nullptr; }

    static GameObject* Instantiate(const Template* t, GameObject* parent = nullptr);
    // Local position and rotation under the parent (or world ones for a root object).
    static GameObject* Instantiate(const Template* t, Vec3 localPosition, Quaternion localRotation,
                                   GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr) {
        return Instantiate(Find(path), parent);
    }

    static void Unregister(std::string_view path);
    static void Clear();
    static std::size_t Count();
};

}  // namespace engine
