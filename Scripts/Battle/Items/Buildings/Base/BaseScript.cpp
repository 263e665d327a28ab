/*
 * Runs one base during a battle: it turns queued slots into units, keeps the slot buttons in step,
 * pays artifact income and handles damage and capture. An order takes energy and appends a slot
 * index to the queue; the per-frame update then runs a timer and spawns the unit of the front
 * slot. The panel code reads the same baseData that production writes, so its refreshes come after
 * a change to the queue or slots. The data must be filled before initiation, which derives health,
 * speed and slot count from the upgrade levels. At zero health the base leaves the building list
 * before the win or loss check looks at what remains.
 */
#include "Battle/Items/Buildings/Base/BaseScript.h"

#include <algorithm>
#include <cmath>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Turrets/LightningField.h"
#include "Battle/Items/Buildings/Turrets/Turret.h"
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/Menu/BotProductionMenu/BotProductionButton/UnitProductionButton.h"
#include "Battle/Menu/Buildings/BuildingUIPanel.h"
#include "Battle/Menu/GameOver/GameOverScript.h"
#include "Battle/Menu/GameOver/LevelCompleted.h"
#include "Battle/UI/ResourceRewardText.h"
#include "Battle/UI/SignsToObjects/SignToBase.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "Graphics/Graphics1.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec3;

namespace {
constexpr std::size_t Index(BaseUpgradeType t) {
    return static_cast<std::size_t>(t);
}

// Takes the sound as a pointer to member, so the checks for a missing SoundAndMusic instance or an
// unset sound sit here and callers can name a sound without testing for either.
void Play(SoundObject* SoundAndMusic::*sound, float volume = 1.f) {
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->*sound)
        (s->*sound)->PlayAttachedSound(volume, 1);
}

void PlayClip(const engine::Ref<engine::Animation>& animation, const char* clip) {
    if (engine::Animation* a = animation.get()) a->Play(clip);
}

// Ants use water as their second resource; the other factions, BUG included, fall through to ore.
ResourceType SecondResourceOf(Faction faction) {
    return faction == Faction::ANT ? ResourceType::WATER : ResourceType::ORE;
}

// The result serves as a column index into the characteristics table, so a stored level outside
// the range is pulled to the nearest end: with a maximum of 3, a stored 5 reads as 3 and a stored
// -1 as 0.
int UpgradeLevel(const BaseData& d, BaseUpgradeType t) {
    const int max = BaseStaticData::BaseUpgradeTypeMaxLevel[Index(t)];
    return std::clamp(d.levelOfBaseUpgradesArray[Index(t)], 0, max);
}
}  // namespace

// --- creation --------------------------------------------------------------------------------------

void BaseScript::CreateItemDataAndSetItToDefaultValues() {
    // The three pointers share one object, so a change made through baseData is also seen through
    // buildingData and itemData. Replacing one of them alone would split the state of the base in
    // two.
    baseData = std::make_shared<BaseData>();
    buildingData = baseData;
    itemData = baseData;
    // Entry i holds the button of slot i, in step with the six entries of the slot arrays.
    arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons.assign(6, nullptr);
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene())
        buildingUIpanelContentHolder = panel->contentHolder;
    closestResources = gameObject()->GetComponent<ClosestResourcesFinder>();
    closestUnits = gameObject()->GetComponent<ClosestUnitsFinder>();
    trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons = true;
}

void BaseScript::InitiateWhenDataIsFilled() {
    Building::InitiateWhenDataIsFilled();
    if (!baseData) return;
    // Has to follow the filling of the data, because health, production speed and slot count are
    // worked out here from the stored upgrade levels.
    UpdateBaseParametersAccordingToUpgradeLevels();
    // A template without the finders still gets them: units ask every base.
    if (!closestResources.get()) closestResources = gameObject()->AddComponent<ClosestResourcesFinder>();
    if (!closestUnits.get()) closestUnits = gameObject()->AddComponent<ClosestUnitsFinder>();
    closestResources->Initiate();
    closestUnits->Initiate(gameObject()->transform().localPosition());
    ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(this);
    // Starts with no cancelled orders on record; while this count is above zero,
    // RefundPortionOfResource gives nothing.
    numberOfUnitsRemovedFromQueueToAccountForCashback = 0;
}

void BaseScript::ShowBuildingSprite() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue || !baseData) return;
    const Faction f = baseData->faction;
    if (auto* r = bottomSpriteRenderer.get()) r->sprite = catalogue->GetBaseSprite(f, "BOTTOM");
    if (auto* r = middleSpriteRenderer.get()) r->sprite = catalogue->GetBaseSprite(f, "MIDDLE");
    if (auto* r = topSpriteRenderer.get()) {
        r->sprite = catalogue->GetBaseSprite(f, "TOP");
        // The top part also goes back to no rotation and normal scale, so that a turn or stretch
        // left on it does not carry over to the new sprite.
        r->gameObject()->transform().SetLocalEulerAngles({0, 0, 0});
        r->gameObject()->transform().SetLocalScale({1, 1, 1});
    }
}

void BaseScript::ShowSelectionEffectForThisBuilding() {
    PlayClip(appearAnimation, "ShowSize12");
}

void BaseScript::CreateSignToThisItem() {
    // A repeated call keeps the existing sign instead of adding a second one.
    if (signToThisItem.get()) return;
    signToThisItem = SignToBase::CreateSignToThisBase(gameObject());
}

// A number of 0 or below, or missing data, gives an empty label. The label and its shadow get the
// same string and must be changed together.
void BaseScript::ShowDiscoveryNumber() {
    const int n = baseData ? baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer : 0;
    const std::string s = n > 0 ? std::to_string(n) : "";
    if (auto* t = baseNumber.get()) t->text = s;
    if (auto* t = baseNumberShadow.get()) t->text = s;
}

bool BaseScript::IsHumans() const {
    return baseData && baseData->faction == BattleData::humanPlayerFaction;
}

// Tells whether the human's panel concerns this base. The slot-count rebuild and the progress bars
// depend on it, so that a base in the background does not draw its buttons into the panel of
// another.
bool BaseScript::IsSelectedHumanBase() const {
    return IsHumans() && BattleData::selectedBuilding == engine::Ref<engine::GameObject>(gameObject());
}

void BaseScript::UpdateBaseParametersAccordingToUpgradeLevels() {
    if (!baseData) return;
    BaseData& d = *baseData;
    // The table is addressed by upgrade type first and level second.
    const auto& table = BaseStaticData::BaseUpgradeCharacteristics;
    const int newMax =
        static_cast<int>(table(Index(BaseUpgradeType::BASE_HP), UpgradeLevel(d, BaseUpgradeType::BASE_HP)));
    // Current health moves by the same number of points as the maximum, so the damage already
    // taken is kept: 60 of 100 becomes 110 of 150. Running this again at the same level adds 0.
    // The old maximum is needed here, so it may be overwritten only afterwards.
    d.currentHealth += newMax - d.maxHealth;
    d.maxHealth = newMax;
    unitsPerSecond = table(Index(BaseUpgradeType::BASE_PRODUCTION_SPEED),
                           UpgradeLevel(d, BaseUpgradeType::BASE_PRODUCTION_SPEED));
    const int slots = static_cast<int>(table(Index(BaseUpgradeType::BASE_NUMBER_OF_UNITS),
                                             UpgradeLevel(d, BaseUpgradeType::BASE_NUMBER_OF_UNITS)));
    // Buttons are rebuilt only if the slot count really changed, and only for the base on show;
    // another base gets its buttons when its panel is opened.
    if (slots != d.maxNumberOfButtons) {
        d.maxNumberOfButtons = slots;
        if (IsSelectedHumanBase()) ClearPanelAndCreateUnitOrArtifactButtons();
    }
    if (d.turretType != ArtifactType::NULL_)
        if (Turret* turret = gameObject()->GetComponent<Turret>()) turret->UpdateTurretParameters();
}

// --- per frame -------------------------------------------------------------------------------------

void BaseScript::Update() {
    Building::Update();
    // Comes after the parent's update and shields the steps below, several of which use baseData
    // without testing it themselves.
    if (!isInitiated || !baseData || gameObject()->IsDestroyed()) return;
    ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer();
    // Starting comes before advancing, so a fresh order gets its first slice of time in the same
    // frame. After a unit is finished, the next order starts in the following frame.
    StartProducionIfNeeded();
    UpdateProductionIfProducing();
    RefreshButtonProgressBarsIfPanelIsShownAndIfBelongsToPlayer();
    CheckForArtifactsIfTimer();
    GiveResourcesIfArtifactAndTimer();
    UpdateThereAreNoMilitaryUnitsNearBaseIfTimer();
}

// --- production ------------------------------------------------------------------------------------

bool BaseScript::TryToAddUnitFromThisButtonNumberToProductionQueue(int buttonNumber) {
    // Refuses a slot that is not unlocked or lies outside the array. An empty slot or too little
    // energy also gives false, and in these cases neither the queue nor the energy has been
    // touched.
    if (!baseData || buttonNumber < 0 || buttonNumber >= baseData->maxNumberOfButtons ||
        buttonNumber >= static_cast<int>(baseData->arrayOfChosenUnitTypes.size()))
        return false;
    const UnitType unitType = baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(buttonNumber)];
    if (unitType == UnitType::NULL_) return false;
    const int price = UnitStaticData::GetUnitProductionPrice(unitType, this);
    if (BattleData::GetResourceValue(ResourceType::ENERGY, baseData->faction) < price) return false;
    // Looks at the count of cancelled orders before it is lowered below. After two cancellations
    // the next two orders therefore have no chance of a drop, and the third has one again.
    RefundPortionOfResource(ResourceType::ENERGY, price);
    BattleData::ChangeResourceByThisAmount(-price, ResourceType::ENERGY, baseData->faction);
    baseData->listOfButtonPositionsThatAreQueuedForProduction.push_back(buttonNumber);
    // The lower bound of 0 matters for the usual order with no cancellation before it; a negative
    // count would block the drops just as a positive one does.
    numberOfUnitsRemovedFromQueueToAccountForCashback =
        std::max(0, numberOfUnitsRemovedFromQueueToAccountForCashback - 1);
    if (IsHumans()) {
        RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue();
        RefreshBotProductionButtonsColor();
    }
    return true;
}

// Gives the human player an occasional part of the price back, as a pickable dropped at the base
// and not as a direct credit. It needs a zero count of cancelled orders: cancelling returns the
// price, so otherwise ordering and cancelling in turn would give free draws.
void BaseScript::RefundPortionOfResource(ResourceType resourceType, int price) {
    if (!IsHumans() || numberOfUnitsRemovedFromQueueToAccountForCashback != 0) return;
    if (engine::Random::value() >= 0.1f) return;
    // The share lies between 0.2 and 1 of the price, cut to a whole number: a price of 50 with a
    // share of 0.5 gives 25. A price of 5 with a share of 0.3 gives 1.5, which is cut to 1.
    // Results below 2 become 1, so the drop is not empty even for a price of 0.
    int value = static_cast<int>(std::trunc(engine::Random::Range(0.2f, 1.f) * static_cast<float>(price)));
    if (value < 2) value = 1;
    CreatePickableResourceHere(resourceType, value);
}

void BaseScript::RemoveUnitFromQueue(int buttonPosition) {
    if (!baseData) return;
    const auto& types = baseData->arrayOfChosenUnitTypes;
    if (buttonPosition < 0 || buttonPosition >= static_cast<int>(types.size()) ||
        types[static_cast<std::size_t>(buttonPosition)] == UnitType::NULL_) {
        Log::Write(
            "ERROR! Trying to remove bot from the production queue that is not supported by this building");
        return;
    }
    auto& queue = baseData->listOfButtonPositionsThatAreQueuedForProduction;
    // Searches from the back, so the newest order of this slot goes first and an older one,
    // perhaps already in production at the front, stays: removing slot 1 from {1, 0, 1} leaves {1,
    // 0}.
    const auto last = std::find(queue.rbegin(), queue.rend(), buttonPosition);
    if (last != queue.rend()) {
        // The base of a reverse iterator points one element past the one it refers to, so it is
        // advanced by one first; erasing last.base() directly would hit the wrong element or the
        // end.
        queue.erase(std::next(last).base());
        // The price is looked up now, not remembered from the time of the order. Energy comes back
        // only if an order of this slot was really found in the queue.
        const int price =
            UnitStaticData::GetUnitProductionPrice(types[static_cast<std::size_t>(buttonPosition)], this);
        BattleData::ChangeResourceByThisAmount(price, ResourceType::ENERGY, baseData->faction);
        ++numberOfUnitsRemovedFromQueueToAccountForCashback;
    }
    RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue();
    RefreshBotProductionButtonsColor();
}

// Drops the orders without returning the energy paid for them. The timer may keep its old value,
// since StartProducionIfNeeded sets it to 0 before the next unit.
void BaseScript::ClearRobotProductionQueue() {
    if (!baseData) return;
    baseData->listOfButtonPositionsThatAreQueuedForProduction.clear();
    baseData->buildingIsProducingUnit = false;
}

// Includes the unit being built, because its entry leaves the queue only when it is finished.
int BaseScript::GetNumberOfUnitsInAQueueForThisButtonID(int buttonID) const {
    if (!baseData) return 0;
    const auto& q = baseData->listOfButtonPositionsThatAreQueuedForProduction;
    return static_cast<int>(std::count(q.begin(), q.end(), buttonID));
}

void BaseScript::StartProducionIfNeeded() {
    if (baseData->buildingIsProducingUnit ||
        baseData->listOfButtonPositionsThatAreQueuedForProduction.empty())
        return;
    // The front entry stays in the queue while it is built; the flag says that the timer is
    // running for it. Without this reset the next unit would inherit the time of an earlier one.
    baseData->productionTimer = 0;
    baseData->buildingIsProducingUnit = true;
}

void BaseScript::UpdateProductionIfProducing() {
    if (!baseData->buildingIsProducingUnit) return;
    // Cancelling can empty the queue in the middle of production. Lowering the flag makes the next
    // order start again from a zero timer.
    if (baseData->listOfButtonPositionsThatAreQueuedForProduction.empty()) {
        baseData->buildingIsProducingUnit = false;
        return;
    }
    baseData->productionTimer += engine::Time::deltaTime;
    const float rate = GetTempUnitsPerSecond();
    // The rate is in units per second, so one unit takes 1 / rate seconds: at 0.25 it appears once
    // the timer passes 4. A rate of 0 halts production and must not reach the division.
    if (rate > 0 && baseData->productionTimer > 1.f / rate) CreateUnit();
}

void BaseScript::CreateUnit() {
    // Time beyond the finishing point is discarded, not carried over to the next unit.
    baseData->productionTimer = 0;
    baseData->buildingIsProducingUnit = false;
    auto& queue = baseData->listOfButtonPositionsThatAreQueuedForProduction;
    if (queue.empty()) {
        Log::Write("ERROR: production finished but the bot queue is empty");
        return;
    }
    // The queue holds a slot number, so the unit type is read from the slot now and not at the
    // time of the order. An order whose slot is empty or out of range is used up without creating
    // a unit.
    const int slot = queue.front();
    queue.erase(queue.begin());
    const auto& types = baseData->arrayOfChosenUnitTypes;
    const UnitType unitType = slot >= 0 && slot < static_cast<int>(types.size())
                                  ? types[static_cast<std::size_t>(slot)]
                                  : UnitType::NULL_;
    if (unitType != UnitType::NULL_)
        UnitCreator::CreateUnitOfThisTypeAttachedToThisBuilding(baseData->faction, unitType, gameObject());
    // Both counters change at this point: one more unit exists and one order fewer is waiting.
    RefreshBotProductionButtonsNumberOfUnitsProduced();
    RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue();
}

// Gives the rate that the timer and the progress bar both use, so that they agree on when a unit
// is ready. Factions other than the enemy AI get a factor of 1.2, and the artifact one of 2.2: a
// base rate of 0.1 becomes 0.1 * 2.2 * 1.2 = 0.264 for the human player, or about 3.8 seconds a
// unit.
float BaseScript::GetTempUnitsPerSecond() const {
    float r = unitsPerSecond;
    if (artifactThatMakesProductionFasterIsInstalled) r *= 2.2f;
    if (!baseData || baseData->faction != BattleData::enemyAIFaction) return r * 1.2f;
    const auto& situation = BattleData::currentGameSituation;
    // The enemy AI speeds up under pressure, when this base was attacked in the last 10 seconds,
    // the game is in its middle stage and the human player is winning. On HARD a rate of 0.1
    // becomes 0.6, so a unit takes about 1.7 seconds instead of 10. VERY_HARD gets no boost from
    // this.
    if (baseData->timeSinceLastAttackOnThisItem < 10.f && situation &&
        situation->gameStage == GameStage::MIDGAME &&
        situation->whoIsWinning == WhoIsWinning::HUMAN_PLAYER_IS_WINNING) {
        switch (BattleData::difficulty) {
            case Difficulty::EASY:
                return r * 2;
            case Difficulty::MEDIUM:
                return r * 3;
            case Difficulty::HARD:
                return r * 6;
            case Difficulty::VERY_HARD:
                return r;
        }
    }
    return r;
}

// --- panel -----------------------------------------------------------------------------------------

void BaseScript::ShowBuildingPanelByAutoSelectionManager() {
    Building::ShowBuildingPanelByAutoSelectionManager();
    if (!IsHumans()) return;
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    // Old content goes first, then the buttons of this base are created, and the panel is switched
    // on after that, so that it opens already filled.
    if (panel) panel->ClearContentHolder();
    ClearPanelAndCreateUnitOrArtifactButtons();
    if (panel) {
        panel->gameObject()->SetActive(true);
        panel->ShowBuildingPanelByBuildingAutoSelectionManager();
    }
    ShowRangeCircleIfThereIsAnArtifactWIthRange();
}

// Clears the entry as well as the object, so that later refreshes find no button in this slot. A
// number outside the array is ignored.
void BaseScript::DestroyPrefiousButton(int buttonNumber) {
    auto& buttons = arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons;
    if (buttonNumber < 0 || buttonNumber >= static_cast<int>(buttons.size())) return;
    if (engine::GameObject* b = buttons[static_cast<std::size_t>(buttonNumber)].get()) engine::Destroy(b);
    buttons[static_cast<std::size_t>(buttonNumber)] = nullptr;
}

// Replaces the button of one slot, preferring a unit over an artifact and offering an add button
// when the slot has neither. The number must be a valid slot and baseData must exist; the loop in
// ClearPanelAndCreateUnitOrArtifactButtons sees to both. The old button is removed even if there
// is no panel to build a new one.
void BaseScript::СreateUnitButtonOrArtifactButtonAtThisPlace(int buttonNumber) {
    DestroyPrefiousButton(buttonNumber);
    const std::size_t i = static_cast<std::size_t>(buttonNumber);
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    if (!panel) return;
    const BaseData& d = *baseData;
    const UnitType unit = d.arrayOfChosenUnitTypes[i];
    engine::GameObject* button =
        unit != UnitType::NULL_ ? panel->CreateUnitButtonForThisUnitTypeAndThisBuildingItem(
                                      buttonNumber, d.faction, unit, this, d.maxNumberOfButtons)
        : d.arrayOfChosenArtifactTypes[i] != ArtifactType::NULL_
            ? panel->CreateArtifactButton(buttonNumber, d.maxNumberOfButtons, d.arrayOfChosenArtifactTypes[i])
            : panel->CreateAddButton(buttonNumber, d.faction, unit, this, d.maxNumberOfButtons);
    arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons[i] = button;
}

void BaseScript::CreateDestroyButtonAtThisPlace(int buttonNumber) {
    DestroyPrefiousButton(buttonNumber);
    const std::size_t i = static_cast<std::size_t>(buttonNumber);
    // In the removal view a filled slot, be it unit or artifact, gets a remove button, while an
    // empty one keeps its add button.
    const bool used = baseData->arrayOfChosenUnitTypes[i] != UnitType::NULL_ ||
                      baseData->arrayOfChosenArtifactTypes[i] != ArtifactType::NULL_;
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    if (!panel) return;
    const BaseData& d = *baseData;
    arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons[i] =
        used ? panel->CreateRemoveButton(buttonNumber, d.faction, d.arrayOfChosenUnitTypes[i], this,
                                         d.maxNumberOfButtons)
             : panel->CreateAddButton(buttonNumber, d.faction, d.arrayOfChosenUnitTypes[i], this,
                                      d.maxNumberOfButtons);
}

void BaseScript::ClearPanelAndCreateUnitOrArtifactButtons() {
    if (!baseData) return;
    // Brings the holder back to x = 0 and keeps its y and z, so the rebuilt buttons do not appear
    // shifted by an earlier sideways move.
    if (engine::GameObject* h = buildingUIpanelContentHolder.get()) {
        Vec3 p = h->transform().localPosition();
        h->transform().SetLocalPosition({0, p.y, p.z});
    }
    // Goes through all six places and not just the unlocked ones, so that buttons left beyond the
    // current slot count are removed too. With 3 slots, 0 to 2 are built and 3 to 5 are cleared.
    for (int i = 0; i < 6; ++i) {
        if (i < baseData->maxNumberOfButtons)
            СreateUnitButtonOrArtifactButtonAtThisPlace(i);
        else
            DestroyPrefiousButton(i);
    }
    // The refreshes find their buttons through the array filled by the loop above, so they have to
    // come after it.
    RefreshBotProductionButtonsNumberOfUnitsProduced();
    RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue();
    RefreshBotProductionButtonsColor();
    trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons = true;
    PlaceRemoveButtonAtCorrectPosition();
}

void BaseScript::ClearPanelAndCreateUnitDestroyButtons() {
    if (!baseData) return;
    for (int i = 0; i < 6; ++i) {
        if (i < baseData->maxNumberOfButtons)
            CreateDestroyButtonAtThisPlace(i);
        else
            DestroyPrefiousButton(i);
    }
    trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons = false;
    PlaceRemoveButtonAtCorrectPosition();
}

// Switches between the normal and the removal view. Both builders set the flag themselves, so it
// matches what was built last, whichever path led there, and the next click goes the other way.
void BaseScript::ClickRemoveUnitsAndArtifactsButton() {
    if (trueIfUnitButtonsAreShownFalseIfRemoveUnitsButtons)
        ClearPanelAndCreateUnitDestroyButtons();
    else
        ClearPanelAndCreateUnitOrArtifactButtons();
}

void BaseScript::PlaceRemoveButtonAtCorrectPosition() {
    if (BuildingUIPanel* panel = BuildingUIPanel::OfScene(); panel && baseData)
        panel->PlaceRemoveButtonForThisNumberOfSlots(baseData->maxNumberOfButtons);
}

// Gives null for a slot that is locked, empty, holding an artifact or without a button, and also
// if the object there is not a production button, as can happen in the removal view. The refresh
// loops skip such slots, so they can be called when no panel was built.
UnitProductionButton* BaseScript::ProductionButtonOfSlot(int slot) const {
    if (!baseData || slot < 0 || slot >= baseData->maxNumberOfButtons || slot >= 6) return nullptr;
    if (baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] == UnitType::NULL_) return nullptr;
    engine::GameObject* b =
        arrayOfButtonsIncludingUnitButtonsAddButtonsAndRemoveButtons[static_cast<std::size_t>(slot)].get();
    return b ? b->GetComponent<UnitProductionButton>() : nullptr;
}

void BaseScript::RefreshBotProductionButtonsNumberOfUnitsProduced() {
    for (int i = 0; i < 6; ++i)
        if (UnitProductionButton* button = ProductionButtonOfSlot(i))
            button->RefreshNumberOfBotsProduced(BattleData::GetNumberOfUnitsOfThisTypeAndFactionAndBase(
                gameObject(), baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(i)],
                baseData->faction));
}

void BaseScript::RefreshBotProductionButtonsNumberOfBotsAddedToTheQueue() {
    for (int i = 0; i < 6; ++i)
        if (UnitProductionButton* button = ProductionButtonOfSlot(i))
            button->RefreshNumberOfBotsAddedToTheQueue(GetNumberOfUnitsInAQueueForThisButtonID(i));
}

void BaseScript::RefreshBotProductionButtonsColor() {
    for (int i = 0; i < 6; ++i)
        if (UnitProductionButton* button = ProductionButtonOfSlot(i))
            button->RefreshBotProductionColorDependingOnRemainingEnergyAndOre();
}

// Runs after the production steps of the same frame, so the bar shows the timer as it stands now.
void BaseScript::RefreshButtonProgressBarsIfPanelIsShownAndIfBelongsToPlayer() {
    if (!IsSelectedHumanBase()) return;
    const auto& queue = baseData->listOfButtonPositionsThatAreQueuedForProduction;
    // With nothing queued, -1 matches no slot and the bars are switched off.
    const int first = queue.empty() ? -1 : queue.front();
    for (int i = 0; i < baseData->maxNumberOfButtons && i < 6; ++i) {
        UnitProductionButton* button = ProductionButtonOfSlot(i);
        if (!button) continue;
        // Only the slot at the front of the queue is being built; other slots with waiting orders
        // have their bar reset.
        if (i != first || !baseData->buildingIsProducingUnit) {
            button->RefreshProgressBar(false, 0);
            continue;
        }
        const float rate = GetTempUnitsPerSecond();
        // Elapsed time multiplied by the rate is the finished share: 3 seconds at 0.25 units per
        // second give 0.75.
        float fraction = rate > 0 ? baseData->productionTimer * rate : 0;
        if (fraction > 1) Log::Write("ERROR! completion percent > 0");
        if (fraction < 0) Log::Write("ERROR! completion percent < 0");
        button->RefreshProgressBar(true, std::clamp(fraction, 0.f, 1.f));
    }
}

void BaseScript::ShowRangeCircleIfThereIsAnArtifactWIthRange() {
    if (!IsHumans()) return;
    // A turret takes precedence, so the reach of the lightning field is shown only for a base
    // without one.
    if (baseData->turretType != ArtifactType::NULL_) {
        if (const Turret* turret = gameObject()->GetComponent<Turret>())
            ShowRangeCircleWithThisRangeIfThereIsNoCircle(turret->range);
        else
            Log::Write("ERROR! no turret script found");
    } else if (ArtifactStaticData::TrueIfThisBaseHasThisArtifact(this, ArtifactType::LIGHTNING_FIELD)) {
        // The circle shows how far the strikes really reach from this base.
        ShowRangeCircleWithThisRangeIfThereIsNoCircle(LightningField::GetReachOfThisBase(this));
    }
}

// Creates the circle on first use as a child of the base and reuses it afterwards. Despite the
// name, a circle that exists is also resized and shown again, which matters when the range has
// changed or HideRangeCricle has switched it off.
void BaseScript::ShowRangeCircleWithThisRangeIfThereIsNoCircle(float range) {
    if (!rangeCircleObject.get()) {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        const engine::Template* t =
            catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::buildingRangeCirclePrefab)
                      : nullptr;
        if (!t) return;
        rangeCircleObject = engine::Templates::Instantiate(t, gameObject());
        if (!rangeCircleObject.get()) return;
    }
    engine::Transform& c = rangeCircleObject.get()->transform();
    c.SetLocalPosition({0, 0, 0.99f});
    c.SetLocalScale({range, range, 1});
    rangeCircleObject.get()->SetActive(true);
}

void BaseScript::HideRangeCricle() {
    if (engine::GameObject* c = rangeCircleObject.get()) c->SetActive(false);
}

// Shows the upgrade hint once, pausing the game while it is up. The mark lives in the game data,
// and the size test protects the access to index 2.
void BaseScript::ShowinfoPanelThatTheBaseCanBeUpgraded() {
    GameData* data = GameData::Instance();
    if (!data || !data->gameDataValues || data->gameDataValues->generalBoolArray.size() < 3) return;
    auto& flags = data->gameDataValues->generalBoolArray;
    if (flags[2] || !IsSelectedHumanBase()) return;
    // The hint waits until health is below 70 percent: with a maximum of 1000, it can appear at
    // 650 but not at 800.
    if (baseData->currentHealth >= 0.7f * static_cast<float>(baseData->maxHealth)) return;
    BuildingUIPanel* panel = BuildingUIPanel::OfScene();
    if (!panel || !panel->panelIsShown || !BuildingUIPanel::CanMakeAtLeastOneBaseUpgrade(this)) return;
    panel->ShowUpgradeBaseInfoPanel();
    engine::Time::SetTimeScale(0);
    // Set only after the panel was really opened, so an attempt that stopped at one of the tests
    // above can succeed on a later hit.
    flags[2] = true;
}

// --- deliveries ------------------------------------------------------------------------------------

void BaseScript::ShowReceivedResource(ResourceType resourceType, int amount) {
    ObjectPools* pools = ObjectPools::Instance();
    engine::GameObject* text = pools ? pools->GetResourceRewardFromQueue() : nullptr;
    // Affects the display only; callers change the stock of resources themselves, so a missing
    // text loses no income.
    if (!text) return;
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder))
        text->transform().SetParent(holder, false);
    const Vec3 p = gameObject()->transform().localPosition();
    // A base attacked within the last 2 seconds gets its text 4 units up instead of 2.
    const float up = baseData->timeSinceLastAttackOnThisItem < 2.f ? 4.f : 2.f;
    text->transform().SetLocalPosition({p.x, p.y + up, ZPositions::damageTexts});
    text->transform().SetLocalScale({1, 1, 1});
    ResourceRewardText::ShowOn(text, std::to_string(amount), resourceType);
}

void BaseScript::ShowBaseAnimationWhenReceivingResource() {
    PlayClip(middleAnimation, "ShowSize105");
}

void BaseScript::ShowReceivedEnergyAndOreAndIncreaseTimersIfBelongsToPlayer() {
    if (!IsHumans()) return;
    BaseData& d = *baseData;
    const float now = BattleData::timeSinceRoundStart;
    struct Entry {
        ResourceType type;
        int* pending;
        float* showTime;
    };
    // Pointers to the pending amounts and show times let one loop serve the three resources and
    // write straight back to the data.
    Entry entries[] = {
        {ResourceType::ORE, &d.buildingShouldShowThatItHasReceivedThisMuchOre, &d.timeToShowOre},
        {ResourceType::ENERGY, &d.buildingShouldShowThatItHasReceivedThisMuchEnergy, &d.timeToShowEnergy},
        {ResourceType::WATER, &d.buildingShouldShowThatItHasReceivedThisMuchWater, &d.timeToShowWater}};
    // Spaces the texts out so that they do not pile up. With ore and energy both due at time 10,
    // ore is shown and may return at 11, while energy is pushed to 10.5 and so fails the test in
    // this same pass. At 10.5 energy appears and sets its own time to 11.5. Amounts added while
    // waiting are shown as one sum.
    for (Entry& e : entries) {
        if (*e.pending <= 0 || now < *e.showTime) continue;
        ShowReceivedResource(e.type, *e.pending);
        *e.pending = 0;
        for (Entry& other : entries) *other.showTime = now + (&other == &e ? 1.0f : 0.5f);
    }
}

// --- timers ----------------------------------------------------------------------------------------

void BaseScript::CheckForArtifactsIfTimer() {
    const float now = BattleData::timeSinceRoundStart;
    if (now < timeToCheckForArtifacts) return;
    // The artifact is looked up about once a second and the answer kept for GetTempUnitsPerSecond,
    // which runs every frame during production. A newly installed artifact can therefore take up
    // to a second to count.
    timeToCheckForArtifacts = now + 1.f;
    artifactThatMakesProductionFasterIsInstalled = ArtifactStaticData::TrueIfThisBaseHasThisArtifact(
        this, ArtifactType::PROCESSOR_TO_MAKE_PRODUCTION_FASTER);
}

void BaseScript::GiveResourcesIfArtifactAndTimer() {
    const float now = BattleData::timeSinceRoundStart;
    // The wrench doubles both incomes below, from 1 to 2 per payment.
    const int amount = ArtifactStaticData::TrueIfThisBaseHasThisArtifact(this, ArtifactType::WRENCH) ? 2 : 1;
    const Faction human = BattleData::humanPlayerFaction;
    if (ArtifactStaticData::TrueIfThisBaseHasThisArtifact(this, ArtifactType::ENERGY_REACTOR) &&
        now >= timerForEnergyReactorArtifact) {
        // The next payment is counted from the frame of this one, and missed intervals are not
        // made up. Without the wrench this comes to about 30 energy a minute, with it about 60.
        timerForEnergyReactorArtifact = now + 2.f;
        BattleData::ChangeResourceByThisAmount(amount, ResourceType::ENERGY, human);
        ShowReceivedResource(ResourceType::ENERGY, amount);
    }
    if (ArtifactStaticData::TrueIfThisBaseHasThisArtifact(this, ArtifactType::SECOND_RESOURCE_DRILL) &&
        now >= timerForSecondResourceArtifact) {
        // Has its own timer, so a base with both artifacts pays the two incomes independently of
        // each other.
        timerForSecondResourceArtifact = now + 8.f;
        BattleData::ChangeResourceByThisAmount(amount, SecondResourceOf(human), human);
        ShowReceivedResource(SecondResourceOf(human), amount);
    }
}

void BaseScript::UpdateThereAreNoMilitaryUnitsNearBaseIfTimer() {
    const float now = BattleData::timeSinceRoundStart;
    if (now < timeToUpdatethereAreNoMilitaryUnitsNearBase) return;
    timeToUpdatethereAreNoMilitaryUnitsNearBase = now + 1.f;
    // Starts from a clear surrounding and is lowered by a single unit within 10 units of distance.
    // Without a finder it stays true.
    thereAreNoMilitaryUnitsNearBase = true;
    ClosestUnitsFinder* finder = closestUnits.get();
    if (!finder) return;
    // Asks for the closest enemy from the viewpoint of three factions in turn, so a unit that one
    // of them does not count as an enemy can still be found through another.
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG}) {
        engine::GameObject* u =
            finder->GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(f).get();
        if (u && HelperMethods::GetDistanceBetweenTwoGameObjectsIgnoringZCoordinate(gameObject(), u) <= 10.f)
            thereAreNoMilitaryUnitsNearBase = false;
    }
}

// --- damage and capture ----------------------------------------------------------------------------

bool BaseScript::TryToTakeDamageAndReturnTrueIfDied(int damage, ObjectRef objectThatDealsDamage,
                                                    engine::Vec2 impactForce1, float freezingPercent) {
    if (!baseData) return false;
    PlayClip(hitEffectAnimation, "ShowSize096");
    // Needs more than 20 seconds without an attack, so the alarm marks the start of an assault and
    // does not repeat with each hit.
    if (IsHumans() && baseData->timeSinceLastAttackOnThisItem > 20.f) Play(&SoundAndMusic::Alarm);
    // Called before the damage is handed to the parent, so the hint judges the health the base had
    // before this hit.
    ShowinfoPanelThatTheBaseCanBeUpgraded();
    return Building::TryToTakeDamageAndReturnTrueIfDied(damage, objectThatDealsDamage, impactForce1,
                                                        freezingPercent);
}

void BaseScript::PlayCaptureSound() {
    // Compares with the owner the base has at the moment of the call, so it must run before
    // ownership changes. A base passing between two factions that are not the human player's makes
    // no sound here.
    if (IsHumans())
        Play(&SoundAndMusic::BaseLost);
    else if (factionOfTheLastItemThatAttackedThisItem == BattleData::humanPlayerFaction)
        Play(&SoundAndMusic::BaseCaptured);
}

void BaseScript::CreatePickableResourcesIfItWasCapturedByHumanPlayer() {
    if (factionOfTheLastItemThatAttackedThisItem != BattleData::humanPlayerFaction) return;
    GenerateResourcesWhenBaseIsCapturedBuHumanPlayer();
    GeneratePromotionResourcesWhenBaseIsCapturedBuHumanPlayer();
}

void BaseScript::GenerateResourcesWhenBaseIsCapturedBuHumanPlayer() {
    const int count = engine::Random::Range(7, 9);
    for (int i = 0; i < count; ++i) {
        // Each drop begins as a gem. The first draw may turn it into the second resource, and the
        // later one turns it into energy whatever it was before. With even draws that is about
        // half energy, a quarter second resource and a quarter gems. Type and value are replaced
        // together, so the amount fits the type.
        ResourceType type = ResourceType::GEM;
        int value = engine::Random::Range(7, 12);
        if (engine::Random::value() < 0.5f)
            type = SecondResourceOf(BattleData::humanPlayerFaction), value = engine::Random::Range(7, 20);
        if (engine::Random::value() < 0.5f) type = ResourceType::ENERGY, value = engine::Random::Range(9, 30);
        CreatePickableResourceHere(type, value);
    }
}

void BaseScript::GeneratePromotionResourcesWhenBaseIsCapturedBuHumanPlayer() {
    CreatePickableResourceHere(ResourceType::UNIT_PROMOTION, 1);
}

void BaseScript::CreatePickableResourceHere(ResourceType resourceType, int value) {
    const Vec3 p = gameObject()->transform().localPosition();
    // They hop off the base, so that a capture's drops do not all lie on one spot.
    ManuallyPickableResource::CreatePickableResourceFromItsTemplate(resourceType, value, {p.x, p.y, -0.5f},
                                                                    true);
}

// Expects the fallen base to be gone from the building list already. If the human player owned it
// and has no other base, the loss is recorded and the game over panel is shown; otherwise the
// check for a won battle follows.
void BaseScript::CheckWinOrLooseGameOverCondition() {
    if (IsHumans()) {
        const bool noBuildingLeft = BattleData::GetBuildingList().empty();
        const bool noHumanBaseLeft = noBuildingLeft || BattleData::GetListOfBuildingsWithThisTypeAndFaction(
                                                           BuildingType::BASE, BattleData::humanPlayerFaction)
                                                           .empty();
        if (noHumanBaseLeft) {
            if (GameData* data = GameData::Instance(); data && data->gameDataValues) {
                auto& losses = data->gameDataValues->numberOfTimesHumanPlayerLostAtThisDifficulty;
                const int difficulty = static_cast<int>(BattleData::difficulty);
                // A difficulty or level outside the table is not counted, but the game over panel
                // still appears.
                if (losses.InRange(difficulty, BattleData::currentLevelID))
                    ++losses(difficulty, BattleData::currentLevelID);
            }
            GameOverScript::ShowPanel(factionOfTheLastItemThatAttackedThisItem);
            // Leaves here so that a lost battle is not tested for victory as well.
            return;
        }
    }
    LevelCompleted::CheckIfTheBattleIsWon(true);
}

void BaseScript::DoThisWhenHealthIsZero() {
    // Stops a base that is already destroyed from handing out rewards and counting a loss again.
    if (!baseData || gameObject()->IsDestroyed()) return;
    // The steps from here to the win check depend on who owned the base and who struck last, so
    // they come before the parent's handling.
    PlayCaptureSound();
    ClearRobotProductionQueue();
    CreatePickableResourcesIfItWasCapturedByHumanPlayer();
    if (IsHumans() && BattleData::currentGameSituation)
        ++BattleData::currentGameSituation->numberOfTimesPlayerHasLostABase;
    RemoveThisBuildingFromItsCells();
    // Must come before the check below; a human base still in the list would count as a remaining
    // one and the defeat would go unnoticed.
    BattleData::RevomeFromBuildingList(gameObject());
    CheckWinOrLooseGameOverCondition();
    HideRangeCricle();
    // Comes last, once the steps that need the base in its present state are done.
    Building::DoThisWhenHealthIsZero();
}

// Without the bomb artifact this is the ordinary explosion of a building. With it, units of other
// factions are damaged as well.
void BaseScript::Explode() {
    if (!ArtifactStaticData::TrueIfThisBaseHasThisArtifact(
            this, ArtifactType::BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED)) {
        Building::Explode();
        return;
    }
    // Out of focus the visual effect is left out and the sound plays at half volume.
    if (TrueIfItemIsInFocus()) {
        if (Graphics1* g = Graphics1::Instance())
            g->ShowExplosionEffectBigWithoutSoundAndWithoutCameraEffect(
                gameObject()->transform().localPosition(), itemColor);
        Play(&SoundAndMusic::Explosion, 1.f);
    } else {
        Play(&SoundAndMusic::Explosion, 0.5f);
    }
    const float strength =
        ArtifactStaticData::TrueIfThisBaseHasThisArtifact(this, ArtifactType::WRENCH) ? 40.f : 20.f;
    // Spares the units of the faction that baseData names at this moment: for an ANT base, the
    // ROBOT and BUG lists are hit. The wrench raises the strength passed on from 20 to 40.
    for (Faction f : {Faction::ANT, Faction::ROBOT, Faction::BUG})
        if (f != baseData->faction)
            DealExplosionDamageToMembersOfThisList(BattleData::GetListOfUnitsOfThisFaction(f), strength, 0.2f,
                                                   6, 0.8f);
}
