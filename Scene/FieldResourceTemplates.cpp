/*
 * Registers builder functions for the plant and the pickable resources under their catalogue
 * paths. A pickable is a root with its script, tap circle and animation, plus a child for the
 * picture; the script class is the template argument. The builders leave sprites unset, so whoever
 * creates an object has to supply its picture.
 */
#include "FieldResourceTemplates.h"

#include <memory>

#include "Battle/Items/Resources/EnergyPickableObject.h"
#include "Battle/Items/Resources/GemFieldObject.h"
#include "Battle/Items/Resources/OrePickableObject.h"
#include "Battle/Items/Resources/UnitDoublePickableResource.h"
#include "Battle/Items/Resources/UnitPromotionPickableResource.h"
#include "Battle/Items/Resources/UnitSpeedPickableResource.h"
#include "Battle/Items/Resources/WaterPickableObject.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {
namespace {

// A short grow-and-shrink of the sprite, played when a pickable swallows another.
std::shared_ptr<const engine::AnimationClip> ShowSize12Clip() {
    static const auto clip = [] {
        // Built on the first call and then shared by the pickables, since the clip is constant.
        // Its keys address a child called "Sprite", so the builder below must keep that name. The
        // root's scale is not animated, which leaves the tap circle at its size.
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = "ShowSize12";
        c->length = 0.25f;
        for (auto p : {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY})
            c->Key("Sprite", p, 0.f, 1.f).Key("Sprite", p, 0.1f, 1.2f).Key("Sprite", p, 0.25f, 1.f);
        return c;
    }();
    return clip;
}

// The resource type serves just to choose the path; it is not passed on to the object. Kind alone
// gives the pickable its behaviour, so the two must be paired correctly in the calls below.
template <class Kind>
void RegisterPickable(ResourceType resourceType) {
    engine::Templates::Register(
        PrefabsAndTextures::Paths::PickableResourcePrefab(resourceType), [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create("PickableResource", parent);
            auto* pickable = root->AddComponent<Kind>();
            engine::GameObject* spriteObject = engine::GameObject::Create("Sprite", root);
            pickable->resourceSpriteRenderer = spriteObject->AddComponent<engine::SpriteRenderer>();
            auto* animation = root->AddComponent<engine::Animation>();
            animation->AddClip(ShowSize12Clip());
            // The script gets the animation so that it can start the clip itself.
            pickable->animation1 = animation;
            // A finger is wider than the sprite: the tap area is generous.
            root->AddComponent<engine::CircleCollider2D>()->radius = 0.8f;
            return root;
        });
}

}  // namespace

// Has to run before anything is created from these paths. A new kind of pickable needs its own
// line here with a matching class.
void RegisterFieldResourceTemplates() {
    engine::Templates::Register(PrefabsAndTextures::Paths::plantPrefab, [](engine::GameObject* parent) {
        engine::GameObject* plant = engine::GameObject::Create("Plant", parent);
        // The renderer has no sprite yet; the plant's picture is chosen after creation.
        plant->AddComponent<engine::SpriteRenderer>();
        return plant;
    });
    RegisterPickable<EnergyPickableObject>(ResourceType::ENERGY);
    RegisterPickable<OrePickableObject>(ResourceType::ORE);
    RegisterPickable<WaterPickableObject>(ResourceType::WATER);
    RegisterPickable<GemFieldObject>(ResourceType::GEM);
    RegisterPickable<UnitPromotionPickableResource>(ResourceType::UNIT_PROMOTION);
    RegisterPickable<UnitSpeedPickableResource>(ResourceType::UNIT_SPEED);
    RegisterPickable<UnitDoublePickableResource>(ResourceType::UNIT_DOUBLE);
}

}  // namespace scene
