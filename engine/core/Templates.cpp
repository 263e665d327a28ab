/*
 * Keeps one map from path to builder and runs the builders to make object trees. The builds happen
 * inside a World::ConstructionScope, so the new components wake only after parent and pose are
 * set.
 */
#include "engine/core/Templates.h"

#include "engine/core/World.h"

namespace engine {
namespace {
std::unordered_map<std::string, std::unique_ptr<Template>>& Registry() {
    // Built on first use, so the map exists even when a static initialiser elsewhere registers a
    // template.
    static std::unordered_map<std::string, std::unique_ptr<Template>> r;
    return r;
}
}  // namespace

void Templates::Register(std::string path, Template::Builder builder) {
    // Registering a path again replaces the builder in place: callers keep Template pointers.
    if (auto it = Registry().find(path); it != Registry().end()) {
        it->second->build = std::move(builder);
        return;
    }
    auto t = std::make_unique<Template>();
    t->path = path;
    t->build = std::move(builder);
    Registry()[std::move(path)] = std::move(t);
}

const Template* Templates::Find(std::string_view path) {
    auto it = Registry().find(std::string(path));
    return it == Registry().end() ? nullptr : it->second.get();
}

GameObject* Templates::Instantiate(const Template* t, GameObject* parent) {
    if (!t || !t->build) return nullptr;
    // Closes on return. Inside an outer scope, such as a builder that instantiates another
    // template, Awake waits for the outer one to close.
    World::ConstructionScope scope;
    GameObject* g = t->build(parent);
    // The builder may have attached the object to the parent already.
    if (g && parent && g->transform().parent() != &parent->transform())
        g->transform().SetParent(parent, false);
    return g;
}

GameObject* Templates::Instantiate(const Template* t, Vec3 localPosition, Quaternion localRotation,
                                   GameObject* parent) {
    if (!t || !t->build) return nullptr;
    World::ConstructionScope scope;
    GameObject* g = t->build(parent);
    if (!g) return nullptr;
    if (parent && g->transform().parent() != &parent->transform()) g->transform().SetParent(parent, false);
    // The pose is local, so it is set after parenting.
    g->transform().SetLocalPosition(localPosition);
    g->transform().SetLocalRotation(localRotation);
    return g;
}

void Templates::Unregister(std::string_view path) {
    Registry().erase(std::string(path));
}
void Templates::Clear() {
    Registry().clear();
}
std::size_t Templates::Count() {
    return Registry().size();
}

}  // namespace engine
