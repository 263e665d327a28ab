/*
 * Registers builders for the battle's crates, the expanding light circle and the bug spawn mark
 * under their prefab paths. The crates share one function template, which puts logic, collider and
 * animation on a root and the picture on a child. Pictures go through a lookup that tolerates
 * missing art. The light circle plays its clip by itself and ends with it; the crates' fade is
 * only attached, ready to be played.
 */
#include "ContainerTemplates.h"

#include <memory>
#include <set>
#include <string>

#include "Animations/KillAfterAnimation.h"
#include "Battle/Items/Container/LightContainer.h"
#include "Battle/Items/Container/ResourceContainer.h"
#include "Battle/Items/Container/RobotContainer.h"
#include "Battle/Items/Container/SpeedTimeContainer.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using P = PrefabsAndTextures::Paths;

namespace scene {
namespace {

// The picture at the path, or none with one warning per path: the crate still works without it.
std::shared_ptr<const Sprite> Art(const std::string& path) {
    auto s = Assets::LoadSprite(path);
    // The set lives across calls, and insert().second is true only for a new path. Since !s is
    // tested first, paths that load never enter the set.
    static std::set<std::string> warned;
    if (!s && warned.insert(path).second)
        Log::Write("WARNING! container art \"" + path + "\" is missing; drawn without it");
    return s;
}

std::shared_ptr<const AnimationClip> AlphaFadeClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "ContainerAlphaFade";
    c->length = 1.2f;
    // The target name must equal the child's name in BuildContainer; the fade then acts on the
    // crate picture and not on the brackets, which are a separate child.
    c->Key("Sprite", AnimatedProperty::ColorA, 0, 1).Key("Sprite", AnimatedProperty::ColorA, 1.2f, 0);
    return c;
}

// Kind needs containerSpriteRenderer, collider1, brackets and spriteAnimation, or the
// instantiation does not compile.
template <class Kind>
GameObject* BuildContainer(GameObject* parent, const char* name, const std::string& sprite) {
    GameObject* root = GameObject::Create(name, parent);
    auto* container = root->AddComponent<Kind>();
    GameObject* look = GameObject::Create("Sprite", root);
    container->containerSpriteRenderer = look->AddComponent<SpriteRenderer>();
    container->containerSpriteRenderer->sprite = Art(sprite);
    auto* tapArea = root->AddComponent<BoxCollider2D>();
    tapArea->size = {1.3f, 1.3f};
    container->collider1 = tapArea;
    // If Instantiate gives null the crate is still finished, with its brackets field left as the
    // component set it up. The small negative z puts the brackets in front of the picture at 0.
    if (GameObject* brackets = Templates::Instantiate(P::selectionBracketPrefab, root)) {
        brackets->transform().SetLocalPosition({0, 0, -0.05f});
        if (auto* b = brackets->GetComponent<SelectionBrackets>())
            b->ShowBracketsOfThisSizeAndTransparency(0.7f, 0.7f, false);
        container->brackets = brackets;
    }
    auto* animation = root->AddComponent<Animation>();
    animation->AddClip(AlphaFadeClip());
    container->spriteAnimation = animation;
    return root;
}

// Grows over the 1.4 s the light crate takes to clear its 10 tiles, fading as it goes. The light
// circle has radius 1 at scale 1.
GameObject* BuildLightCircle(GameObject* parent) {
    GameObject* root = GameObject::Create("LightCircleExpansion", parent);
    auto* sprite = root->AddComponent<SpriteRenderer>();
    sprite->sprite = Art(P::lightCircleSprite);
    sprite->color = {1, 0.97f, 0.8f, 0.9f};
    // Matches the clip's first key, so the circle starts small even before the clip is applied.
    root->transform().SetLocalScale({0.25f, 0.25f, 1});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "LightCircleExpansion";
    clip->length = 1.5f;
    // Radius 1 times 10.5 reaches half a tile past the 10 cleared tiles. The last scale key is at
    // 1.4 s and the last alpha key at 1.5 s, so the fade ends just after the growth.
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Key("", p, 0, 0.25f).Key("", p, 1.4f, 10.5f);
    clip->Key("", AnimatedProperty::ColorA, 0, 0.9f).Key("", AnimatedProperty::ColorA, 1.5f, 0);
    clip->Event(1.5f, "KillThisObject");
    auto* animation = root->AddComponent<Animation>();
    animation->AddClip(clip);
    animation->defaultClip = clip->name;
    animation->playAutomatically = true;
    // Added for the clip's closing KillThisObject event, which ends the object at 1.5 s.
    root->AddComponent<KillAfterAnimation>();
    return root;
}

GameObject* BuildBugSpawnPoint(GameObject* parent) {
    GameObject* root = GameObject::Create("BugSpawnPoint", parent);
    auto* sprite = root->AddComponent<SpriteRenderer>();
    sprite->sprite = Art(P::bugSpawnPointSprite);
    return root;
}

}  // namespace

void RegisterContainerTemplates() {
    Templates::Register(P::lightContainerPrefab, [](GameObject* parent) {
        return BuildContainer<LightContainer>(parent, "LightContainer", P::lightContainerSprite);
    });
    Templates::Register(P::resourceContainerPrefab, [](GameObject* parent) {
        return BuildContainer<ResourceContainer>(parent, "ResourceContainer", P::resourceContainerSprite);
    });
    Templates::Register(P::robotContainerPrefab, [](GameObject* parent) {
        return BuildContainer<RobotContainer>(parent, "RobotContainer", P::robotContainerSprite);
    });
    Templates::Register(P::timeSpeedContainerPrefab, [](GameObject* parent) {
        return BuildContainer<SpeedTimeContainer>(parent, "TimeSpeedContainer", P::timeSpeedContainerSprite);
    });
    Templates::Register(P::lightCircleExpansionPrefab, BuildLightCircle);
    Templates::Register(P::bugSpawnPointPrefab, BuildBugSpawnPoint);
}

}  // namespace scene
