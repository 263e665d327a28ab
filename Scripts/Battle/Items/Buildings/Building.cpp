/*
 * Runs the shared life of a building. Initiation enters it into four map cells and the building
 * list, frames drive its repair, taps open signs for sending units, and zero health swaps it for a
 * building of the last attacker's faction. The cell array, building list and current selection
 * live in BattleData and are used by other code too, so whatever initiation registers must be
 * undone on destruction. In that step the order matters: the old building leaves its cells and the
 * list before the replacement is created, and its own object is destroyed last.
 */
#include "Battle/Items/Buildings/Building.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Buildings/BuildingCreator.h"
#include "Battle/Items/Buildings/SendUnitsSign.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/UI/BuildingBuiltProgressBar/BuildOrRepairProgressBar.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Battle/UI/SignsToObjects/SignToItem.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Graphics/Graphics1.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec3;

namespace {
// Gives null both for a reference whose object is gone and for an object without a Building, so
// callers need a single check.
Building* BuildingOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Building>() : nullptr;
}

std::string Translated(const std::string& id) {
    return TranslationData::GetTextBasedOnTextID(id);
}

// Null when the catalogue does not exist yet; callers then skip the visual and carry on.
const engine::Template* Prefab(const std::string& path) {
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance()) return catalogue->GetThisPrefab(path);
    return nullptr;
}
}  // namespace

// --- initiation ------------------------------------------------------------------------------------

void Building::InitiateWhenDataIsFilled() {
    Item::InitiateWhenDataIsFilled();
    // Without a record the building is not entered in the cells or the list, so the rest of the
    // battle does not see it.
    if (!buildingData) return;
    gameObject()->SetName(ToString(buildingData->buildingType) + "_" +
                          std::to_string(buildingData->uniqueItemNumber));
    const ObjectRef self(gameObject());
    const int column = GetColumnBasedOnTransformLocalPos(), row = GetRowBasedOnTransformLocalPos();
    // The transform's cell is the anchor, and the block grows by one column and one row: anchor
    // (4, 7) takes (4, 7), (5, 7), (4, 8) and (5, 8). RemoveThisBuildingFromItsCells has to use
    // the same offsets.
    for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        BattleData::TryToAddItemToItemArray(self, column + dc, row + dr);
    // Send-units signs, discovery numbers and automatic selection all work from this list.
    BattleData::AddToBuildingsList(self);
    AddBuildOrRepairProgressBar();
    ShowBuildingSprite();
    ShowSelectionEffectForThisBuilding();
    itemColor = ColorStaticData::GetBuildingDamageColor(buildingData->faction);
    gameObject()->transform().SetLocalScale({1, 1, 1});
    // Made just once, so a repeated initiation reuses the holder instead of adding a second one.
    if (!holderForSignsToAndFromOtherBuildings.get()) {
        auto* holder = engine::GameObject::Create("holderForSignsToAndFromOtherBuildings", gameObject());
        holderForSignsToAndFromOtherBuildings = holder;
    }
    engine::Transform& ht = holderForSignsToAndFromOtherBuildings.get()->transform();
    ht.SetLocalPosition({0, 0, 0});
    ht.SetLocalScale({1, 1, 1});
}

void Building::AssignParentObjectAtStart() {
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsBuildingsHolder))
        gameObject()->transform().SetParent(holder);
}

void Building::AddBuildOrRepairProgressBar() {
    const engine::Template* t = Prefab(PrefabsAndTextures::Paths::buildOrRepairProgressBarPrefab);
    if (!t) return;
    engine::GameObject* bar = engine::Templates::Instantiate(t, gameObject());
    if (!bar) return;
    bar->transform().SetLocalPosition({0, 1.4f, -5.5f});
    bar->transform().SetLocalScale({1, 1, 1});
    BuildOrRepairProgressBar::InitiateOn(bar, buildingData);
}

void Building::ShowBuildingSprite() {
    // Reached when a building type does not override this method.
    Log::Write("WARNING! this method is not filled");
}

std::string Building::GetItemNameText() {
    return Translated(ToString(buildingData ? buildingData->buildingType : BuildingType::BASE));
}

// --- per frame -------------------------------------------------------------------------------------

void Building::Update() {
    if (!isInitiated) return;
    Item::Update();
    RepairItselfDuringUpdateStepIfNecessary();
}

// Has two states. While the repair flag is set, health grows until it is full, without regard to
// the time since the last hit; otherwise the method checks whether a repair may begin.
void Building::RepairItselfDuringUpdateStepIfNecessary() {
    if (!buildingData) return;
    BuildingData& d = *buildingData;
    if (d.buildingIsBeingReparedRightNow) {
        // Tested before health is added, so the flag stays set through the frame that fills the
        // health and is cleared one frame later.
        if (d.currentHealth >= d.maxHealth) {
            d.currentHealth = d.maxHealth;
            d.buildingIsBeingReparedRightNow = false;
            // A building not yet built is completed through the same path: reaching full health
            // marks it as built. An ordinary repair skips this block and its sound.
            if (!d.isBuilt) {
                d.isBuilt = true;
                if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->BuildComplete)
                    s->BuildComplete->PlayAttachedSound(1, 1);
            }
            ShowSelectionEffectForThisBuilding();
            return;
        }
        float& acc = d.tempHealthValueUsedWhenCalculatingSelfHealing;
        // Health is a whole number, so fractions are gathered here first. With a maximum of 600
        // the rate is 600 / 300 = 2 points per second; at 0.02 s per frame that adds 0.04, and
        // after about 26 frames one point is paid out.
        acc += static_cast<float>(d.maxHealth) / secondsForFullRepair * engine::Time::deltaTime;
        if (acc > 1.f) {
            // Capped at the missing health, so 3 gathered points with 2 missing add 2 and the
            // maximum is not exceeded.
            const int whole = std::min(static_cast<int>(acc), d.maxHealth - d.currentHealth);
            d.currentHealth += whole;
            // The fraction is kept for later frames; dropping it would make the repair slower than
            // the set rate.
            acc -= static_cast<float>(whole);
        }
        return;
    }
    // Robot buildings alone start by themselves. For another faction the flag has to be set
    // elsewhere, after which the branch above repairs it in the same way.
    if (d.currentHealth < d.maxHealth && d.timeSinceLastAttackOnThisItem > secondsWithoutHitBeforeRepair &&
        d.faction == Faction::ROBOT) {
        d.buildingIsBeingReparedRightNow = true;
        // Clears what an earlier repair left over, so each new one starts from zero.
        d.tempHealthValueUsedWhenCalculatingSelfHealing = 0;
    }
}

// --- selection and the send-units menu ---------------------------------------------------------------

void Building::SelectItemAfterTap() {
    ShowSendUnitsFromThisBuildingOrToThisBuildingMenu();
    Item::SelectItemAfterTap();
}

SelectionBrackets* Building::ShowBracketsAfterClickOntheItem() {
    const engine::Template* t = Prefab(PrefabsAndTextures::Paths::selectionBracketPrefab);
    if (!t) return nullptr;
    engine::GameObject* brackets = engine::Templates::Instantiate(t, gameObject());
    if (!brackets) return nullptr;
    brackets->transform().SetLocalPosition({0, 0, -1});
    brackets->transform().SetLocalScale({1, 1, 1});
    HideItemInfoBrackets();
    infoBracketObject = brackets;
    return SelectionBrackets::ShowOn(brackets, 1.f, 1.f, false);
}

void Building::DeselectItem() {
    DestroyAllSignsTowardBuildings();
    Item::DeselectItem();
}

void Building::ShowSendUnitsFromThisBuildingOrToThisBuildingMenu() {
    if (engine::GameObject* h = holderForSignsToAndFromOtherBuildings.get()) h->SetActive(true);
    // Old signs go first, otherwise a second tap would put another set on top of them.
    DestroyAllSignsTowardBuildings();
    // On a player's building the signs lead out to other buildings; on a building of another
    // faction they lead in from the player's buildings.
    if (buildingData && buildingData->faction == BattleData::humanPlayerFaction)
        ShowSendPlayerUnitsFromThisBuildingMenu();
    else
        ShowSendPlayerUnitsToThisBuildingMenu();
}

void Building::ShowSendPlayerUnitsFromThisBuildingMenu() {
    int shown = 0;
    for (const ObjectRef& other : GetListOfBuildingsThatAreNotThisBuilding()) {
        Building* b = BuildingOf(other);
        // Targets must be visible at this moment. The player's own other buildings qualify as
        // well, which is how help is sent.
        if (!b || !b->buildingData || !b->buildingData->isCurrentlyVisibleByPlayer) continue;
        CreateSendUnitsButtonFromThisPlayersBuildingToTargetBuilding(other);
        ++shown;
    }
    if (shown == 0) ShowTextThatThereAreNoOtherBuildingsFound();
}

void Building::ShowSendPlayerUnitsToThisBuildingMenu() {
    for (const ObjectRef& other : GetListOfBuildingsThatAreNotThisBuilding()) {
        Building* b = BuildingOf(other);
        // The sources are the player's own buildings, so visibility is not tested here, and
        // finding none shows no message.
        if (b && b->buildingData && b->buildingData->faction == BattleData::humanPlayerFaction)
            CreateSendUnitsButtonToThisBuildingFromPlayerBuilding(other);
    }
}

Item::ObjectList Building::GetListOfBuildingsThatAreNotThisBuilding() {
    ObjectList out;
    const ObjectRef self(gameObject());
    // Skips references whose object is gone, so callers get live buildings other than this one.
    for (const ObjectRef& b : BattleData::GetBuildingList())
        if (b.get() && !(b == self)) out.push_back(b);
    return out;
}

void Building::CreateSendUnitsButtonFromThisPlayersBuildingToTargetBuilding(ObjectRef targetBuilding) {
    // The first argument is this building in both sign methods; the source and then the target
    // follow it.
    SendUnitsSign::MakeSign(gameObject(), gameObject(), targetBuilding);
}

void Building::CreateSendUnitsButtonToThisBuildingFromPlayerBuilding(
    ObjectRef playerBuildingThatAttacksThisBuilding) {
    SendUnitsSign::MakeSign(gameObject(), playerBuildingThatAttacksThisBuilding, gameObject());
}

void Building::ShowTextThatThereAreNoOtherBuildingsFound() {
    const engine::Template* t = Prefab(PrefabsAndTextures::Paths::noOtherBasesSignPrefab);
    engine::GameObject* holder = holderForSignsToAndFromOtherBuildings.get();
    if (!t || !holder) return;
    // Parented to the same holder as the signs, so DestroyAllSignsTowardBuildings clears this text
    // too.
    if (engine::GameObject* sign = engine::Templates::Instantiate(t, holder)) {
        sign->transform().SetLocalPosition({0, 2, -2});
        sign->transform().SetLocalScale({1, 1, 1});
    }
}

void Building::DestroyAllSignsTowardBuildings() {
    engine::GameObject* holder = holderForSignsToAndFromOtherBuildings.get();
    if (!holder) return;
    // The children are copied out first, so the loop does not depend on the holder's list staying
    // unchanged while they are destroyed.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* c : holder->transform().children()) children.push_back(c->gameObject());
    for (engine::GameObject* c : children) engine::Destroy(c);
}

// Despite the name, this building is the source: its own attack and defence units are sent to the
// building passed in.
void Building::SendAttackAndDefenceUnitsToThisBuilding(ObjectRef targetBuilding) {
    Building* target = BuildingOf(targetBuilding);
    if (!target || !target->buildingData || !buildingData) {
        Log::Write("ERROR! target building = null");
        return;
    }
    int count = 0;
    const ObjectList units = BattleData::GetListOfAllUnitsOfThisPurposeAndFactionAndBase(
        gameObject(), UnitPurpose::ATTACK_AND_DEFENCE, buildingData->faction);
    for (const ObjectRef& u : units) {
        engine::GameObject* g = u.get();
        Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        if (!unit || !unit->itemData) continue;
        // The target's faction decides the order given: units move their home to a friendly
        // building and attack a hostile one.
        if (target->buildingData->faction == unit->itemData->faction)
            unit->TryToSetThisBuildingAsHomeBuilding(targetBuilding);
        else
            unit->TryToSetThisBuildingAsTarget(targetBuilding, false);
        // Counts the units that were given an order, whatever the Try calls report back.
        ++count;
    }
    std::string text;
    // Tested first, so an empty group gives the failure text and not a message ending in 0.
    if (count == 0)
        text = Translated("failedToFindUnits");
    else if (target->buildingData->faction == buildingData->faction)
        text = Translated("unitsSendToHelpBase") + ": " + std::to_string(count);
    else
        text = Translated("unitsSendToAttackBase") + ": " + std::to_string(count);
    if (Messages* messages = Messages::Instance()) messages->AddMessageToMessageQueue(text);
}

// --- discovery ---------------------------------------------------------------------------------------

void Building::DoStuffWhenItemBecomesVisibleToPlayer() {
    if (engine::GameObject* f = foundationSpriteObject.get()) f->SetActive(true);
    CheckForCloudsNearThisBuildingIfItIsDiscovered();
    // Zero stands for no number yet. A building that is hidden and seen again keeps its first
    // number, while the sign below is requested each time.
    if (buildingData && buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer == 0) {
        buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer =
            GetBuildingDiscoveredOrderNumber();
        ShowDiscoveryNumber();
    }
    CreateSignToThisItem();
}

int Building::GetBuildingDiscoveredOrderNumber() {
    // Takes the lowest number no listed building holds: with 1, 2 and 4 in use the answer is 3.
    // Destroyed buildings leave the list, so their numbers are given out again.
    for (int n = 1; n <= 19; ++n) {
        bool taken = false;
        for (const ObjectRef& r : BattleData::GetBuildingList()) {
            Building* b = BuildingOf(r);
            if (b && b->buildingData &&
                b->buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer == n) {
                taken = true;
                break;
            }
        }
        if (!taken) return n;
    }
    // With all 19 numbers in use the building stays at zero, so the search is repeated the next
    // time it becomes visible.
    return 0;
}

void Building::CheckForCloudsNearThisBuildingIfItIsDiscovered() {
    if (!itemData || !itemData->isCurrentlyVisibleByPlayer) return;
    const Vec3 p = gameObject()->transform().localPosition();
    // The building's own position and eight points around it, reaching 3 units to the negative
    // side and 2 to the positive: at x = 10 the checks span 7 to 12.
    static constexpr float offsets[][2] = {{0, 0},  {2, 2},  {2, 0},  {0, 2},  {2, -3},
                                           {0, -3}, {-3, 0}, {-3, 2}, {-3, -3}};
    for (const auto& o : offsets) CheckThisPositionForCloud({p.x + o[0], p.y + o[1], p.z});
}

int Building::GetNumberOfAttackingUnitsOfThisBuilding() {
    if (!buildingData) return 0;
    return BattleData::GetNumberOfUnitsOfThisPurposeAndFactionAndBase(
        gameObject(), UnitPurpose::ATTACK_AND_DEFENCE, buildingData->faction);
}

void Building::ShowBuildingPanelByAutoSelectionManager() {
    // Does nothing but check the faction; a building type with a panel overrides this to show it.
    if (!buildingData || buildingData->faction != BattleData::humanPlayerFaction)
        Log::Write("ERROR! auto selection mamager tried to show building panel of wrong faction");
}

// --- damage and the change of hands -----------------------------------------------------------------

bool Building::TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef objectThatDealsDamage,
                                                  engine::Vec2 impactForce1, float freezingPercent) {
    if (!itemData) return false;
    // Restarts the wait for self-repair: a hit after 14 quiet seconds means another full 15.
    itemData->timeSinceLastAttackOnThisItem = 0;
    engine::GameObject* attacker = objectThatDealsDamage.get();
    Unit* unit = attacker ? attacker->GetComponent<Unit>() : nullptr;
    // The sign flashes just for hits by units: red when the player's building is hit, green when a
    // player's unit hits someone else's.
    if (engine::GameObject* sign = signToThisItem.get(); sign && unit && unit->itemData) {
        if (itemData->faction == BattleData::humanPlayerFaction)
            SignToItem::ShowHitAnimationOn(sign, {1, 0, 0, 1});
        else if (unit->itemData->faction == BattleData::humanPlayerFaction)
            SignToItem::ShowHitAnimationOn(sign, {0, 1, 0, 1});
    }
    return Item::TryToTakeDamageAndReturnTrueIfDied(damage, objectThatDealsDamage, impactForce1,
                                                    freezingPercent);
}

void Building::RemoveThisBuildingFromItsCells() {
    const ObjectRef self(gameObject());
    const int column = GetColumnBasedOnTransformLocalPos(), row = GetRowBasedOnTransformLocalPos();
    for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const int c = column + dc, r = row + dr;
        // The range test comes first because a block at the map's edge can reach outside the
        // array. A cell that now holds something else is left alone.
        if (BattleData::itemsArray.InRange(c, r) && BattleData::itemsArray(c, r) == self)
            BattleData::itemsArray(c, r) = nullptr;
    }
}

void Building::DoThisWhenHealthIsZero() {
    if (!buildingData) return;
    const ObjectRef self(gameObject());
    // The change of hands runs once, however many hits land in the same frame.
    if (gameObject()->IsDestroyed()) return;
    // Must come before CreateBuilding, since the replacement claims the same four cells.
    RemoveThisBuildingFromItsCells();
    BattleData::RevomeFromBuildingList(self);
    buildingData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer = 0;
    // The panel and selection effects belong to this object, so they are closed while it still
    // exists and the selection is emptied.
    if (BattleData::selectedBuilding == self) {
        DoVisualStuffWhenBuildingIsDeselectedOrDestroied();
        if (BuildingUIPanel* panel = BuildingUIPanel::OfScene())
            panel->HidePanelByBuildingAutoSelectionManager();
        BattleData::selectedBuilding = nullptr;
    }
    // Same level, type and anchor cell; the new owner is the faction that made the last attack.
    engine::GameObject* replacement = BuildingCreator::CreateBuilding(
        buildingData->itemLevel, buildingData->buildingType, factionOfTheLastItemThatAttackedThisItem,
        GetColumnBasedOnTransformLocalPos(), GetRowBasedOnTransformLocalPos());
    // Done while this object still exists, because units are found by comparing their target with
    // it.
    if (replacement)
        ForAllUnitsThatWereTargetingThisBuildingSetNewBuildingThatReplacesThisBuilding(replacement);
    buildingData->isBuilt = false;
    Explode();
    DestroyAllSignsTowardBuildings();
    DestroySignToThisItem();
    // Comes last, since the steps above still read the transform and the record. It is also what
    // the guard at the top detects when another hit arrives.
    engine::Destroy(gameObject());
}

void Building::ForAllUnitsThatWereTargetingThisBuildingSetNewBuildingThatReplacesThisBuilding(
    ObjectRef newBuilding) {
    Building* nb = BuildingOf(newBuilding);
    if (!nb || !nb->buildingData) return;
    const ObjectRef self(gameObject());
    for (const ObjectRef& u : BattleData::GetListOfUnitsOfAllFactions()) {
        engine::GameObject* g = u.get();
        Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        if (!unit || !unit->itemData || !(unit->targetEnemyBuilding == self)) continue;
        // When an ant base falls to robots, the robots that were attacking it adopt the new base
        // as home and drop their target, while attacking bugs are pointed at the new base.
        if (unit->itemData->faction == nb->buildingData->faction) {
            unit->homeBase = newBuilding;
            unit->ClearBuildingTarget();
        } else {
            unit->TryToSetThisBuildingAsTarget(newBuilding, true);
        }
    }
}

void Building::Explode() {
    // Effect and sound depend on the item being in focus; the damage below is dealt either way.
    if (TrueIfItemIsInFocus()) {
        if (Graphics1* g = Graphics1::Instance())
            g->ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
                gameObject()->transform().localPosition(), itemColor);
        if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->Explosion)
            s->Explosion->PlayAttachedSound(1, 1);
    }
    if (!itemData) return;
    // The faction is still the old owner's, so its own units are spared: a falling robot building
    // goes through the ant and bug lists.
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
        if (f != itemData->faction)
            DealExplosionDamageToMembersOfThisList(BattleData::GetListOfUnitsOfThisFaction(f), 8, 0.07f, 6,
                                                   0.7f);
}
