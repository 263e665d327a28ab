/*
 * Runs the life shared by objects on the battlefield: record, placement, visibility under clouds,
 * selection, damage, healing and target searches. OnEnable makes sure a record exists, and
 * InitiateWhenDataIsFilled then applies it to the object and opens the gate for Update. An item's
 * lasting state sits in itemData, while BattleData holds what items share, such as the number
 * counter, the current selection and the item array. Direct, delayed and explosion damage all end
 * in TryToTakeDamageAndReturnTrueIfDied, which starts the death step on the killing hit.
 */
#include "Battle/Items/Item.h"

#include <algorithm>
#include <cmath>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseData.h"
#include "Battle/LandAndCloudGeneration/CloudManager.h"
#include "Battle/UI/DamageText2.h"
#include "Battle/UI/ItemNameAndHealthPanel.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Data/BattleData.h"
#include "Data/FieldGeometry.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
// Null stands both for an empty reference and for an object without an Item, so callers need a
// single check.
Item* ItemOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Item>() : nullptr;
}

// Leaves z out, so items at different depths are compared by their distance on the field.
float PlaneDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

engine::GameObject* Holder(engine::Ref<engine::GameObject> NamesHolder::*field) {
    return NamesHolder::Get(field);
}
}  // namespace

// --- creation ------------------------------------------------------------------------------------

void Item::OnEnable() {
    // An existing record is kept, so enabling the item again does not reset it.
    if (!itemData) CreateItemDataAndSetItToDefaultValues();
    // Zero means not yet numbered; a record that already has a number keeps it.
    if (itemData && itemData->uniqueItemNumber == 0)
        itemData->uniqueItemNumber = BattleData::counterToAssignEachItemUniqueNumber++;
}

void Item::OnDisable() {
    // A delayed hit still waiting in its sequence is dropped with the others when the item is
    // disabled.
    StopAllSequences();
}

void Item::CreateItemDataAndSetItToDefaultValues() {
    itemData = std::make_shared<ItemData>();
    itemColor = engine::Color::Clear();
}

// The order matters: the parent is set before the local position that is relative to it, and the
// visibility check reads the resulting transform to find the cloud cell.
void Item::InitiateWhenDataIsFilled() {
    if (!itemData) {
        Log::Write("ERROR! item data is null in InitiateWhenDataIsFilled");
        return;
    }
    AssignParentObjectAtStart();
    SetCorrectPositionAndRotationAndScaleAccordingToDataVectors();
    SetItemVisibilityOnStart();
    infoBracketObject = nullptr;
    // Update does nothing until this is set, and it is set only after the record was found to be
    // present.
    isInitiated = true;
    impactForce = {0, 0};
    // Falls between 0 and about 0.067, drawn separately for each item.
    uniquePingTimerShift = engine::Random::value() / 15.f;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        damageTextPrefab = catalogue->GetDamageTextPrefab();
}

// --- visibility ----------------------------------------------------------------------------------

void Item::SetItemVisibilityOnStart() {
    // Unlike the later checks, this one runs a hook whatever the flag held before, so the sign is
    // set up even when a saved record already says visible.
    itemData->isCurrentlyVisibleByPlayer = ReturnTrueIfItemShouldBeVisibleByPlayer();
    if (itemData->isCurrentlyVisibleByPlayer)
        DoStuffWhenItemBecomesVisibleToPlayer();
    else
        DoStuffWhenItemBecomesInvisibleToPlayer();
}

void Item::DesideIfItemShouldChangeVisibilityStatus() {
    if (!itemData) return;
    const bool visible = ReturnTrueIfItemShouldBeVisibleByPlayer();
    // Hooks run on a change only; without this, each check of a visible item would create its sign
    // again.
    if (visible == itemData->isCurrentlyVisibleByPlayer) return;
    // Stored before the hook runs, so code called from the hook sees the new state.
    itemData->isCurrentlyVisibleByPlayer = visible;
    if (visible)
        DoStuffWhenItemBecomesVisibleToPlayer();
    else
        DoStuffWhenItemBecomesInvisibleToPlayer();
}

void Item::DoStuffWhenItemBecomesVisibleToPlayer() {
    CreateSignToThisItem();
}
void Item::DoStuffWhenItemBecomesInvisibleToPlayer() {
    DestroySignToThisItem();
}

void Item::DestroySignToThisItem() {
    if (engine::GameObject* sign = signToThisItem.get()) engine::Destroy(sign);
    // Cleared after the destroy, so a second call, such as death following a loss of visibility,
    // finds nothing to do.
    signToThisItem = nullptr;
}

bool Item::ReturnTrueIfItemShouldBeVisibleByPlayer() {
    CloudManager* clouds = BattleData::cloudManager.get();
    // A battle without a cloud manager counts as fully uncovered.
    if (!clouds) return true;
    // Uses the cloud grid's cells, which have a conversion of their own; field columns and rows do
    // not belong here.
    return !clouds->ThereisACloudInThisCloudCoordinate(GetCloudColumnBasedOnTransformLocalPos(),
                                                       GetCloudRowBasedOnTransformLocalPos());
}

// --- placement -----------------------------------------------------------------------------------

void Item::AssignParentObjectAtStart() {
    if (engine::GameObject* holder = Holder(&NamesHolder::battleScreenMiscHolder))
        gameObject()->transform().SetParent(holder);
}

void Item::SetCorrectPositionAndRotationAndScaleAccordingToDataVectors() {
    if (!itemData) {
        Log::Write("ERROR! itemData is null");
        return;
    }
    // A position needs three numbers. With fewer, the transform is left entirely as it was,
    // rotation and scale included.
    if (itemData->currentLocalPosArray.size() < 3) {
        Log::Write("ERROR! itemData.currentLocalPosArray is null");
        return;
    }
    engine::Transform& t = gameObject()->transform();
    t.SetLocalPosition(itemData->GetCurrentLocalPosVector3());
    // Rotation is optional: a record without three angles keeps the object's present rotation.
    if (itemData->currentLocalRotationEulerAnglesArray.size() >= 3)
        t.SetLocalEulerAngles(itemData->GetLocalRotationEulerVector3());
    // One scale serves both x and y, and z stays at 1.
    t.SetLocalScale({itemData->visualScale, itemData->visualScale, 1});
}

// --- per frame -----------------------------------------------------------------------------------

void Item::Update() {
    // Also protects the unchecked uses of itemData below, since an initiated item had a record.
    if (!isInitiated) return;
    // The battle is over: stop ticking from the next frame, finish this one.
    if (!BattleData::battleIsActive) engine::Destroy(this);
    const float dt = engine::Time::deltaTime;
    itemData->currentTimeOfExistanceInSeconds += dt;
    itemData->timeSinceLastAttackOnThisItem += dt;
    const engine::Ref<engine::GameObject> self(gameObject());
    // The countdown covers the tapped item unless the player is steering it by hand; during manual
    // control the timer stands still and keeps its value.
    if (BattleData::itemOntheFieldThatIsCurrentlySelectedByTap == self &&
        !(BattleData::unitThatIsCurrentlyUnderManualControl == self)) {
        itemData->itemInfoShowTimer += dt;
        // The selection closes after more than five seconds. The timer is zeroed first, so the
        // next selection starts a full period.
        if (itemData->itemInfoShowTimer > 5.0f) {
            itemData->itemInfoShowTimer = 0;
            DeselectItemAfterTimer();
        }
    }
}

// --- selection -----------------------------------------------------------------------------------

void Item::SelectItemAfterTap() {
    if (itemData) {
        // Tapping an item that is already selected gives it another full five seconds.
        itemData->itemInfoShowTimer = 0;
        itemData->itemIsCurrentlySelectedByTap = true;
    }
    ShowBracketsAfterClickOntheItem();
    ShowNameAndHealthPanelAfterClickOnTheItem();
    BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = gameObject();
}

SelectionBrackets* Item::ShowBracketsAfterClickOntheItem() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetSelectionBracketPrefab() : nullptr;
    // Leaving here or after a failed instantiation keeps any brackets already shown.
    if (!t) return nullptr;
    engine::GameObject* brackets = engine::Templates::Instantiate(t, gameObject());
    if (!brackets) return nullptr;
    engine::Transform& bt = brackets->transform();
    bt.SetLocalPosition({0, 0, -1});
    bt.SetLocalScale({1, 1, 1});
    bt.SetRotation(gameObject()->transform().rotation());
    // Must come before the new reference is stored, otherwise it would destroy the brackets just
    // made.
    HideItemInfoBrackets();
    infoBracketObject = brackets;
    return SelectionBrackets::ShowOn(brackets, 0.4f, 1.f, false);
}

void Item::ShowNameAndHealthPanelAfterClickOnTheItem() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t = catalogue ? catalogue->GetItemNameAndHealthPanelPrefab() : nullptr;
    if (!t) return;
    // Parented to the signs holder, not to the item, so it does not inherit the item's position,
    // rotation or scale; ShowFor ties it to the item instead.
    engine::GameObject* panel =
        engine::Templates::Instantiate(t, Holder(&NamesHolder::battleScreenItemsSignsHolder));
    if (!panel) return;
    panel->transform().SetLocalPosition({0, 0, -8.48f});
    panel->transform().SetLocalScale({1, 1, 1});
    // The old panel goes once the new one exists, so a missing template leaves the old one up.
    HideNameAndHealthPanel();
    nameAndHealthInfoPanel = panel;
    ItemNameAndHealthPanel::ShowFor(panel, gameObject());
}

// Meant for the item that holds the selection, because the shared reference is emptied whichever
// item it points to.
void Item::DeselectItem() {
    HideItemInfoBrackets();
    HideNameAndHealthPanel();
    if (itemData) itemData->itemIsCurrentlySelectedByTap = false;
    BattleData::itemOntheFieldThatIsCurrentlySelectedByTap = nullptr;
}

void Item::HideItemInfoBrackets() {
    if (engine::GameObject* b = infoBracketObject.get()) engine::Destroy(b);
    infoBracketObject = nullptr;
}

void Item::HideNameAndHealthPanel() {
    if (engine::GameObject* p = nameAndHealthInfoPanel.get()) engine::Destroy(p);
    nameAndHealthInfoPanel = nullptr;
}

// --- damage and healing --------------------------------------------------------------------------

bool Item::TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef itemThatTriedToDealDamage,
                                              Vec2 impactForce1, float freezingPercent) {
    // Returns true for the killing hit alone; a missing record, a survivor and an item already at
    // zero all give false.
    if (!itemData) return false;
    // Any hit restarts this timer, even one that does no damage.
    itemData->timeSinceLastAttackOnThisItem = 0;
    // With no attacker, as in an explosion, the faction remembered from an earlier hit stays.
    if (Item* attacker = ItemOf(itemThatTriedToDealDamage); attacker && attacker->itemData)
        factionOfTheLastItemThatAttackedThisItem = attacker->itemData->faction;
    // Stops a second hit on a dead item from running the death step again or being counted as
    // another kill.
    if (itemData->currentHealth <= 0) return false;
    // Pushes add up, and a hit with zero damage still pushes.
    impactForce += impactForce1;
    // A negative amount would heal past the maximum: it counts as no damage.
    damage = std::clamp(damage, 0, itemData->currentHealth);
    // The clamp keeps health from going below zero: 50 damage against 30 health takes 30, and the
    // text shows that 30 as well.
    itemData->currentHealth -= damage;
    if (damage > 0) {
        ShowDamageText(damage);
        if (engine::GameObject* panel = nameAndHealthInfoPanel.get(); panel)
            ItemNameAndHealthPanel::RefreshOn(panel);
    }
    if (itemData->currentHealth > 0) return false;
    DoThisWhenHealthIsZero();
    return true;
}

namespace {
// A floating number over the item, from the pool (or the template when the pool is gone).
void ShowFloatingNumber(const Item& item, const engine::Template* fallback, int value, float z) {
    // The template is a substitute for a missing pool, not for an empty one: a pool that returns
    // null means no number is shown.
    engine::GameObject* text = nullptr;
    if (ObjectPools* pools = ObjectPools::Instance())
        text = pools->GetDamageTextFromQueue();
    else if (fallback)
        text = engine::Templates::Instantiate(fallback);
    if (!text) return;
    // Parented before positioning, because the item's local coordinates are reused as the text's
    // own.
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsHolder))
        text->transform().SetParent(holder, false);
    const Vec3 p = item.gameObject()->transform().localPosition();
    // Half a tile above the item's centre.
    text->transform().SetLocalPosition({p.x, p.y + 0.5f, z});
    DamageText2::ShowOn(text, value, item.itemColor);
}
}  // namespace

void Item::ShowDamageText(int damage1) {
    // Damage to an item hidden from the player still counts but shows no number, which would give
    // its place away.
    if (!itemData || !itemData->isCurrentlyVisibleByPlayer) return;
    // The minus sign marks a loss. The random part moves z by 0 to -0.1, so that numbers over one
    // spot do not share a depth.
    ShowFloatingNumber(*this, damageTextPrefab, -damage1,
                       ZPositions::damageTexts + engine::Random::value() / -10.f);
}

void Item::TryToTakeHealing(int health, ObjectRef itemThatTriedToDealHealing) {
    if (!itemData || itemData->currentHealth >= itemData->maxHealth) return;
    // Cuts the amount to what is missing: with 90 of 100 health, healing by 25 restores 10, and 10
    // is the number shown.
    health = std::min(health, itemData->maxHealth - itemData->currentHealth);
    // A negative amount would be damage in disguise: healing never lowers health.
    if (health <= 0) return;
    // Healed first, so that the open panel shows the new health rather than the old one.
    itemData->currentHealth += health;
    ShowFloatingNumber(*this, damageTextPrefab, health, ZPositions::damageTexts);
    if (engine::GameObject* panel = nameAndHealthInfoPanel.get(); panel)
        ItemNameAndHealthPanel::RefreshOn(panel);
}

void Item::DoThisWhenHealthIsZero() {
    // Taken out of the item array before the object is destroyed, so the array does not keep an
    // entry for a dead item.
    BattleData::RemoveItemFromItemArray(gameObject());
    DestroySignToThisItem();
    engine::Destroy(gameObject());
}

// False covers both a target that survived and one that is gone, so it does not prove that a hit
// took place.
bool Item::TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject, Vec2 impactForce1) {
    Item* target = ItemOf(targetObject);
    if (!target) return false;
    return target->TryToTakeDamageAndReturnTrueIfDied(GetModifiedDamage(), gameObject(), impactForce1, 0);
}

// Returns at once; the hit happens later, inside the sequence.
void Item::DealDamageToTargetEnemyAfterDelayCoroutine(ObjectRef targetObject, float delay,
                                                      Vec2 impactForce1) {
    StartSequence(DealDamageAfterDelay(targetObject, delay, impactForce1));
}

// Parameters are taken by value because the coroutine outlives the call; references could dangle
// by the end of the wait.
engine::Sequence Item::DealDamageAfterDelay(ObjectRef targetObject, float delay, Vec2 impactForce1) {
    co_await engine::WaitSeconds{delay};
    // The target is resolved and the damage worked out after the wait, so a target lost meanwhile
    // is skipped and changes to the damage in between count.
    TryToDealDamageAndReturnTrueIfTargetDied(targetObject, impactForce1);
}

void Item::DealExplosionDamageToMembersOfThisList(const ObjectList& listOfExplosionTargets,
                                                  float explosionStrength,
                                                  float reductionOfCurrentHealthInPercent,
                                                  float explosionRadius, float impactForceCoefficient) {
    // Deaths during the loop change the caller's list, so walk a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const ObjectList targets = listOfExplosionTargets;
    // Read once before the loop, so all targets are measured from the same point. The item itself
    // is hit too if the list contains it.
    const Vec3 centre = gameObject()->transform().localPosition();
    for (const ObjectRef& entry : targets) {
        Item* target = ItemOf(entry);
        if (!target || !target->itemData) continue;
        const Vec3 tp = target->gameObject()->transform().localPosition();
        const float d = PlaneDistance(centre, tp);
        // A target exactly on the edge is spared. The test also rules out a radius of zero, so the
        // division below is sound.
        if (d >= explosionRadius) continue;
        // Falls in a straight line from 1 at the centre to 0 at the edge: a radius of 4 and a
        // distance of 1 give 0.75.
        const float c = (explosionRadius - d) / explosionRadius;
        // The larger of a fixed strength and a share of the target's current health, where 0.5
        // means half. Strength 100 against 400 health at 0.5 gives 200, and at a factor of 0.75
        // the damage is 150.
        const float strength =
            std::max(explosionStrength, target->itemData->currentHealth * reductionOfCurrentHealthInPercent);
        const int damage = std::max(0, static_cast<int>(std::trunc(c * strength)));
        Vec2 push{0, 0};
        // Points away from the centre and fades like the damage. A target at the very centre has
        // no direction, so it gets no push and the division by zero is avoided.
        if (d > 0.00001f) push = Vec2{tp.x - centre.x, tp.y - centre.y} / d * (c * impactForceCoefficient);
        target->TryToTakeDamageAndReturnTrueIfDied(damage, nullptr, push, 0);
    }
}

// --- searches ------------------------------------------------------------------------------------

Item::ObjectRef Item::GetClosestItemObjectFromThisListThatIsWithinThisDistance(
    const ObjectList& listOfObjects, float distance) {
    // An empty list is logged as a caller's error, whereas a list with nothing in reach just gives
    // an empty reference.
    if (listOfObjects.empty()) {
        Log::Write("ERROR! trying to find closest object from empty list");
        return {};
    }
    const Vec3 from = gameObject()->transform().localPosition();
    ObjectRef best;
    // Starts at the limit, so one strict comparison serves both tests: an item exactly at the
    // limit is not found, and of two equally near items the earlier one wins.
    float bestDistance = distance;
    for (const ObjectRef& entry : listOfObjects) {
        Item* it = ItemOf(entry);
        // Entries that are gone, lack a record or have no health left are passed over.
        if (!it || !it->itemData || it->itemData->currentHealth <= 0) continue;
        const float d = PlaneDistance(from, it->gameObject()->transform().localPosition());
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

// Takes the list by reference and may remove an entry from it, so a caller that needs the full
// list should pass a copy.
Item::ObjectRef Item::GetClosestItemObjectFromThisListIfArtifacts(ObjectList& listOfObjects) {
    // The megaphone's building wins outright, whatever its distance and even when the list is
    // empty.
    if (ObjectRef megaphone = ArtifactStaticData::GetBuildingObjectWithThisArtifact(
            ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE);
        megaphone.get())
        return megaphone;
    if (listOfObjects.empty()) return {};
    // The camouflaged building is dropped only while other targets remain; as the sole entry it is
    // still chosen.
    if (listOfObjects.size() > 1) {
        if (ObjectRef cammo =
                ArtifactStaticData::GetBuildingObjectWithThisArtifact(ArtifactType::CAMMO_TO_HIDE_BASE);
            cammo.get()) {
            auto it = std::find(listOfObjects.begin(), listOfObjects.end(), cammo);
            // The building need not be in this list, and erasing the end iterator would be
            // undefined behaviour.
            if (it != listOfObjects.end()) listOfObjects.erase(it);
        }
    }
    // The huge distance serves as no limit.
    return GetClosestItemObjectFromThisListThatIsWithinThisDistance(listOfObjects, 100000000.f);
}

// --- cells ---------------------------------------------------------------------------------------

int Item::GetColumnBasedOnTransformLocalPos() const {
    return FieldGeometry::CellOfLocalCoordinate(gameObject()->transform().localPosition().x);
}
int Item::GetRowBasedOnTransformLocalPos() const {
    return FieldGeometry::CellOfLocalCoordinate(gameObject()->transform().localPosition().y);
}
// Cloud cells go through a different conversion from field cells, so the two kinds of index must
// not be mixed.
int Item::GetCloudColumnBasedOnTransformLocalPos() const {
    return FieldGeometry::CloudCellOfLocalCoordinate(gameObject()->transform().localPosition().x);
}
int Item::GetCloudRowBasedOnTransformLocalPos() const {
    return FieldGeometry::CloudCellOfLocalCoordinate(gameObject()->transform().localPosition().y);
}

// --- misc ----------------------------------------------------------------------------------------

bool Item::TrueIfItemIsInFocus() const {
    // Stays zero when the holder is missing, as if the map had not been moved.
    Vec3 shift{0, 0, 0};
    if (engine::GameObject* h = NamesHolder::Get(&NamesHolder::battleScreenHolderForMapShift))
        shift = h->transform().localPosition();
    const Vec3 p = gameObject()->transform().localPosition();
    // Adds the map's shift to the item's own position: an item at x = 12 on a map shifted by -6
    // counts as 6, inside the limit of 8.
    return std::fabs(p.x + shift.x) < 8.f && std::fabs(p.y + shift.y) < 10.f;
}

Vec2 Item::GetNormalizedRandomVector2() {
    const float u = engine::Random::value();
    const float v = engine::Random::value();
    // Both parts lie around zero, from -0.5 to 0.5, so all directions can occur, with diagonals
    // somewhat likelier because the points fill a square.
    return Vec2{u - 0.5f, v - 0.5f}.Normalized();
}

// Uncovers the cloud cell over a local position, which need not be this item's own; without a
// cloud there it does nothing.
void Item::CheckThisPositionForCloud(Vec3 localPosition) {
    if (!CloudManager::TrueIfThereIsACloudAtThisLocalCoordinate(localPosition)) return;
    const int cloudColumn = FieldGeometry::CloudCellOfLocalCoordinate(localPosition.x);
    const int cloudRow = FieldGeometry::CloudCellOfLocalCoordinate(localPosition.y);
    if (CloudManager* clouds = BattleData::cloudManager.get())
        clouds->ClearCloudAtThisCloudCoordinateIfItIsNotClearedAndDiscoverItems(cloudColumn, cloudRow);
}
