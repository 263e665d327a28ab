/*
 * Builds in code the object trees that a battle instantiates and registers their builder functions
 * under the prefab paths. RegisterBattleTemplates is the entry and should run before a battle asks
 * for its first item; it registers functions, and no object is built at that point. A builder
 * receives the parent, creates a root with its components and children, wires the component fields
 * to those children and returns the root. Units share one builder whose template arguments choose
 * behaviour, movement and sprites. Animation clips find their targets by child name, so names in
 * clips and in builders must change together.
 */
#include "BattleTemplates.h"

#include <memory>
#include <string>

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Ants/AntLoader1.h"
#include "Battle/Items/Units/Ants/AntLoader2.h"
#include "Battle/Items/Units/Ants/AntWater1.h"
#include "Battle/Items/Units/Ants/AntWater2.h"
#include "Battle/Items/Units/Ants/AttackerAnt.h"
#include "Battle/Items/Units/Ants/AttackerAnt1.h"
#include "Battle/Items/Units/Ants/AttackerAnt2.h"
#include "Battle/Items/Units/Ants/DefenderAnt.h"
#include "Battle/Items/Units/Ants/DefenderAnt1.h"
#include "Battle/Items/Units/Ants/DefenderAnt2.h"
#include "Battle/Items/Units/Ants/FighterAnt.h"
#include "Battle/Items/Units/Ants/RepairAnt1.h"
#include "Battle/Items/Units/Ants/RepairAnt2.h"
#include "Battle/Items/Units/Ants/RepairUnit.h"
#include "Battle/Items/Units/Ants/WaterUnit.h"
#include "Battle/Items/Units/Bugs/Bug.h"
#include "Battle/Items/Units/Bugs/BugMedium.h"
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "Battle/Items/Units/Generic/ClosestResourcesFinder.h"
#include "Battle/Items/Units/Generic/ClosestUnitsFinder.h"
#include "Battle/Items/Units/Generic/EnergyCollector.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/AntMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/TruckMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Movement/WheeledMovement.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/AntSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/BugSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/RobotSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/SpiderSprites.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitDeadSprite.h"
#include "Battle/Items/Units/Robots/AttackerRobot.h"
#include "Battle/Items/Units/Robots/AttackerRobot1.h"
#include "Battle/Items/Units/Robots/AttackerRobot2.h"
#include "Battle/Items/Units/Robots/DefenderRobot.h"
#include "Battle/Items/Units/Robots/DefenderRobot1.h"
#include "Battle/Items/Units/Robots/DefenderRobot2.h"
#include "Battle/Items/Units/Robots/LoaderRobot1.h"
#include "Battle/Items/Units/Robots/LoaderRobot2.h"
#include "Battle/Items/Units/Robots/MinerRobot1.h"
#include "Battle/Items/Units/Robots/MinerRobot2.h"
#include "Battle/Items/Units/Robots/MinerUnit.h"
#include "Battle/Items/Units/Robots/PatrollingRobot1.h"
#include "Battle/Items/Units/Robots/PatrollingRobot2.h"
#include "Battle/Items/Units/Robots/PatrollingUnit.h"
#include "Battle/UI/UnitHealthPanel.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace scene {
namespace {

// The z of the local position sets the drawing depth: larger values lie further back, as with the
// shadow behind the base number and the back behind the health bar.
GameObject* Child(const char* name, GameObject* parent, Vec3 local = {0, 0, 0}) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// A swell to `peak` and back on the named child, in `seconds`.
std::shared_ptr<const AnimationClip> PulseClip(const char* name, const std::string& target, float peak,
                                               float seconds) {
    // Both axes get the same keys, so the shape keeps its proportions. With peak 1.2 and 0.3 s the
    // scale is 1 at the start, 1.2 at 0.12 s and 1 again at 0.3 s. The last key returns to 1, so
    // playing the clip again does not add up.
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = seconds;
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        c->Key(target, p, 0.f, 1.f).Key(target, p, seconds * 0.4f, peak).Key(target, p, seconds, 1.f);
    return c;
}

// The kick back takes 0.05 s and the return 0.25 s, five times as long. The clip moves Top inside
// the turret node, so the kick follows the direction the turret is turned to and leaves the
// turret's own transform alone.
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
    t->fontSize = 64;
    // The 64 in the divisor is the font size above, so their product stays 4.5. Changing the font
    // size alone would change the height of the number; change both to alter only its sharpness.
    t->characterSize = 0.45f * 10 / 64.f;  // about half a tile high
    t->fontStyle = 1;
    t->color = color;
    t->anchor = TextAnchor::MiddleCenter;
    return t;
}

// Fills the BaseScript references as the tree grows. The child names BuildingSprite and Top are
// also clip targets, so renaming either breaks its animation.
GameObject* BuildBase(GameObject* parent) {
    GameObject* root = GameObject::Create("Base", parent);
    auto* base = root->AddComponent<BaseScript>();
    base->closestUnits = root->AddComponent<ClosestUnitsFinder>();
    base->closestResources = root->AddComponent<ClosestResourcesFinder>();
    GameObject* foundation = Child("Foundation", root, {0, 0, 0.05f});
    foundation->SetActive(false);  // shown once the base is discovered
    base->foundationSpriteObject = foundation;
    GameObject* body = Child("BuildingSprite", root);
    base->buildingSpriteObject = body;
    base->bottomSpriteRenderer = Child("Bottom", body, {0, 0, 0.02f})->AddComponent<SpriteRenderer>();
    GameObject* middle = Child("Middle", body, {0, 0, 0.01f});
    base->middleSpriteRenderer = middle->AddComponent<SpriteRenderer>();
    // The turret is a node of its own around the Top sprite, so it can turn while the bottom and
    // middle stay still.
    GameObject* turret = Child("TurretRotation", body);
    base->turretRotationtransform = turret;
    base->topSpriteRenderer = Child("Top", turret)->AddComponent<SpriteRenderer>();
    GameObject* hit = Child("HitEffect", root);
    base->hitEffectHolderTransform = hit;
    GameObject* texts = Child("InfoTexts", root, {0, 0, -0.2f});
    base->infoTextsPanel = texts;
    // The discovery number sits on the base's lower right, clear of the turret.
    base->baseNumberShadow = NumberLabel(texts, "BaseNumberShadow", {0.84f, -0.86f, 0.01f}, {0, 0, 0, 0.8f});
    base->baseNumber = NumberLabel(texts, "BaseNumber", {0.8f, -0.82f, 0}, Color::White());

    // The component sits on the root but the clip scales BuildingSprite, so the swell leaves the
    // foundation and the info texts at their size.
    auto* appear = root->AddComponent<Animation>();
    appear->AddClip(PulseClip("ShowSize12", "BuildingSprite", 1.2f, 0.3f));
    base->appearAnimation = appear;
    auto* pulse = middle->AddComponent<Animation>();
    pulse->AddClip(PulseClip("ShowSize105", "", 1.05f, 0.25f));
    base->middleAnimation = pulse;
    // A peak below 1 turns the swell into a brief shrink: down to 0.96 at 0.06 s and back to 1 at
    // 0.15 s.
    auto* shake = hit->AddComponent<Animation>();
    shake->AddClip(PulseClip("ShowSize096", "", 0.96f, 0.15f));
    base->hitEffectAnimation = shake;
    auto* recoil = turret->AddComponent<Animation>();
    recoil->AddClip(RecoilClip());
    base->recoilAnimation = recoil;
    return root;
}

// One unit: its kind's behaviour, a movement style, the sprite and its frames, and a health meter.
template <class Kind, class Movement, class Sprites>
GameObject* BuildUnit(GameObject* parent) {
    GameObject* root = GameObject::Create("Unit", parent);
    // The behaviour, movement, renderer and sprite components all sit on the root, and the
    // renderer is added before the Sprites component that goes with it.
    auto* unit = root->AddComponent<Kind>();
    root->AddComponent<Movement>();
    root->AddComponent<SpriteRenderer>();
    root->AddComponent<Sprites>();
    GameObject* meter = Child("HealthMeter", root);
    // The panel sits on the meter and not on the holder, so switching the holder off hides the bar
    // and its back without switching off the component that has to show them again.
    auto* health = meter->AddComponent<UnitHealthPanel>();
    health->parentUnit = unit;
    GameObject* holder = Child("Holder", meter);
    holder->SetActive(false);
    health->holder = holder;
    GameObject* back = Child("Back", holder, {0, 0, 0.01f});
    // The meter's own scale of 0.25, set at the end, applies on top: 3.4 by 0.6 here becomes 0.85
    // by 0.15 in the unit's space.
    back->transform().SetLocalScale({3.4f, 0.6f, 1});
    auto* backSprite = back->AddComponent<SpriteRenderer>();
    backSprite->sprite = Assets::LoadSprite("Textures/UI/Battle/Bar");
    backSprite->color = {0, 0, 0, 0.55f};
    GameObject* bar = Child("Bar", holder);
    auto* barSprite = bar->AddComponent<SpriteRenderer>();
    // Shares the sprite already loaded for the back; the tint alone tells the two apart.
    barSprite->sprite = backSprite->sprite;
    barSprite->color = {0.35f, 0.85f, 0.35f, 1};
    // Points at the bar's transform, not the back's, so resizing it leaves the dark back at full
    // length as the measure.
    health->healthMeterSprite = &bar->transform();
    meter->transform().SetLocalScale({0.25f, 0.25f, 1});
    return root;
}

// Each combination of the three classes becomes its own builder function, and its address is
// registered under the path for faction, type and mutation. Different paths may hold the same
// function.
template <class Kind, class Movement, class Sprites>
void RegisterUnit(Faction faction, UnitType type, int mutation) {
    Templates::Register(PrefabsAndTextures::Paths::UnitPrefab(faction, type, mutation),
                        BuildUnit<Kind, Movement, Sprites>);
}

// The three mutations of a kind: the plain class and its two mutation classes.
template <class K0, class K1, class K2, class Movement, class Sprites>
void RegisterUnitAndMutations(Faction faction, UnitType type) {
    // The order of the class arguments is the mutation number, so swapping K1 and K2 in a call
    // would swap the mutations in play without a compile error.
    RegisterUnit<K0, Movement, Sprites>(faction, type, 0);
    RegisterUnit<K1, Movement, Sprites>(faction, type, 1);
    RegisterUnit<K2, Movement, Sprites>(faction, type, 2);
}

// A new unit type needs a line here, or no template stands under its path. Both factions' loaders
// use EnergyCollector as their plain class and differ in movement and sprites.
void RegisterUnitTemplates() {
    using F = Faction;
    using T = UnitType;
    RegisterUnitAndMutations<EnergyCollector, AntLoader1, AntLoader2, AntMovement, AntSprites>(F::ANT,
                                                                                               T::ANT_LOADER);
    RegisterUnitAndMutations<WaterUnit, AntWater1, AntWater2, AntMovement, AntSprites>(F::ANT, T::ANT_WATER);
    RegisterUnitAndMutations<RepairUnit, RepairAnt1, RepairAnt2, AntMovement, AntSprites>(F::ANT,
                                                                                          T::ANT_REPAIR);
    RegisterUnitAndMutations<DefenderAnt, DefenderAnt1, DefenderAnt2, AntMovement, AntSprites>(
        F::ANT, T::ANT_DEFENDER);
    RegisterUnitAndMutations<AttackerAnt, AttackerAnt1, AttackerAnt2, AntMovement, AntSprites>(
        F::ANT, T::ANT_ATTACKER);
    // Registered for mutation 0 alone, so no template exists here for its mutations 1 and 2. The
    // bugs below are registered the same way.
    RegisterUnit<FighterAnt, AntMovement, AntSprites>(F::ANT, T::ANT_TROOPER, 0);
    // The loader is a wheeled cart, the miner, defender and attacker run on tracks, the patrol flies.
    RegisterUnitAndMutations<EnergyCollector, LoaderRobot1, LoaderRobot2, WheeledMovement, RobotSprites>(
        F::ROBOT, T::ROBOT_LOADER);
    RegisterUnitAndMutations<MinerUnit, MinerRobot1, MinerRobot2, TruckMovement, RobotSprites>(
        F::ROBOT, T::ROBOT_MINER);
    RegisterUnitAndMutations<DefenderRobot, DefenderRobot1, DefenderRobot2, TruckMovement, RobotSprites>(
        F::ROBOT, T::ROBOT_DEFENDER);
    RegisterUnitAndMutations<AttackerRobot, AttackerRobot1, AttackerRobot2, TruckMovement, RobotSprites>(
        F::ROBOT, T::ROBOT_ATTACKER);
    RegisterUnitAndMutations<PatrollingUnit, PatrollingRobot1, PatrollingRobot2, WheeledMovement,
                             RobotSprites>(F::ROBOT, T::ROBOT_PATROLLING);
    RegisterUnit<Bug, AntMovement, BugSprites>(F::BUG, T::BUG_SMALL, 0);
    RegisterUnit<BugMedium, AntMovement, BugSprites>(F::BUG, T::BUG_MEDIUM, 0);
    // Small, large and boss bugs share one builder, so whatever sets them apart has to come from
    // their data or type and not from the object tree.
    RegisterUnit<Bug, AntMovement, BugSprites>(F::BUG, T::BUG_LARGE, 0);
    RegisterUnit<Bug, AntMovement, BugSprites>(F::BUG, T::BUG_BOSS, 0);
    RegisterUnit<SpiderPatrolling, AntMovement, SpiderSprites>(F::BUG, T::SPIDER, 0);
}

// A separate object instead of a state of the unit, with neither behaviour nor movement, so
// remains do not depend on the unit that left them.
GameObject* BuildRemains(GameObject* parent) {
    GameObject* g = GameObject::Create("DeadUnit", parent);
    g->AddComponent<SpriteRenderer>();
    g->AddComponent<UnitDeadSprite>();
    return g;
}

}  // namespace

// Paths come from PrefabsAndTextures, so the code that instantiates and the code that registers
// agree on the keys without repeating strings.
void RegisterBattleTemplates() {
    Templates::Register(PrefabsAndTextures::Paths::BuildingPrefab(BuildingType::BASE), BuildBase);
    Templates::Register(PrefabsAndTextures::Paths::deadUnitSpritePrefab, BuildRemains);
    RegisterUnitTemplates();
}

}  // namespace scene
