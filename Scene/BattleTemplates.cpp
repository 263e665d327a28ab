#include "BattleTemplates.h"

#include <memory>
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace scene {
namespace {

GameObject* Child(const char* name, GameObject* parent, Vec3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// A swell to `peak` and back on the named child, in `seconds`.
std::shared_ptr<const AnimationClip> PulseClip(const char* name, const std::string& target, float peak, float seconds) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = seconds;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key(target, p, 0.f, 1.f).Key(target, p, seconds * 0.4f, peak).Key(target, p, seconds, 1.f);
    return c;
}

std::shared_ptr<const AnimationClip> RecoilClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "CannonRecoil";
    c->length = 0.3f;
    c->Key("Top", AnimatedProperty::PositionY, 0.f, 0.f)
        .Key("Top", AnimatedProperty::PositionY, 0.05f, -0.25f)
        .Key("Top", AnimatedProperty::PositionY, 0.3f, 0.f);
    return c;
}

TextLabel* NumberLabel(GameObject* parent, const char* name, Vec3 at, Color color) {
    auto* t = Child(name, parent, at)->AddComponent<TextLabel>();
    t->characterSize = 0.5f;
    t->fontSize = 48;
    t->color = color;
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

GameObject* BuildBase(GameObject* parent) {
    GameObject* root = GameObject::Create("Base", parent);
    auto* base = root->AddComponent<BaseScript>();
    GameObject* foundation = Child("Foundation", root, {0, 0, 0.05f});
    foundation->SetActive(false);  // shown once the base is discovered
    base->foundationSpriteObject = foundation;
    GameObject* body = Child("BuildingSprite", root);
    base->buildingSpriteObject = body;
    base->bottomSpriteRenderer = Child("Bottom", body, {0, 0, 0.02f})->AddComponent<SpriteRenderer>();
    GameObject* middle = Child("Middle", body, {0, 0, 0.01f});
    base->middleSpriteRenderer = middle->AddComponent<SpriteRenderer>();
    GameObject* turret = Child("TurretRotation", body);
    base->turretRotationtransform = turret;
    base->topSpriteRenderer = Child("Top", turret)->AddComponent<SpriteRenderer>();
    GameObject* hit = Child("HitEffect", root);
    base->hitEffectHolderTransform = hit;
    GameObject* texts = Child("InfoTexts", root, {0, 0, -0.2f});
    base->infoTextsPanel = texts;
    base->baseNumberShadow = NumberLabel(texts, "BaseNumberShadow", {0.04f, -0.04f, 0.01f}, {0, 0, 0, 0.8f});
    base->baseNumber = NumberLabel(texts, "BaseNumber", {0, 0, 0}, Color::White());

    auto* appear = root->AddComponent<Animation>();
    appear->AddClip(PulseClip("ShowSize12", "BuildingSprite", 1.2f, 0.3f));
    base->appearAnimation = appear;
    auto* pulse = middle->AddComponent<Animation>();
    pulse->AddClip(PulseClip("ShowSize105", "", 1.05f, 0.25f));
    base->middleAnimation = pulse;
    auto* shake = hit->AddComponent<Animation>();
    shake->AddClip(PulseClip("ShowSize096", "", 0.96f, 0.15f));
    base->hitEffectAnimation = shake;
    auto* recoil = turret->AddComponent<Animation>();
    recoil->AddClip(RecoilClip());
    base->recoilAnimation = recoil;
    return root;
}

GameObject* BuildRemains(GameObject* parent) {
    GameObject* g = GameObject::Create("DeadUnit", parent);
    g->AddComponent<SpriteRenderer>();
    g->AddComponent<UnitDeadSprite>();
    return g;
}

}  // namespace

void RegisterBattleTemplates() {
    Templates::Register(PrefabsAndTextures::Paths::BuildingPrefab(BuildingType::BASE), BuildBase);
    Templates::Register(PrefabsAndTextures::Paths::deadUnitSpritePrefab, BuildRemains);
}

}  // namespace scene
