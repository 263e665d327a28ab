/*
 * Sends up to eight waves of bugs at the bases, on a countdown driven by Update. Each expired
 * countdown records the age of the bugs still alive, picks one target, sizes the four kinds from
 * tables and spawns them. Progress lives in one shared data object: created waves, countdown,
 * spawn points and the counters behind the difficulty changes. A new level fills that object
 * first; initiating then places markers, shows the texts and lets the countdown run. Turning waves
 * off drops the object, and the countdown stays idle until the next initiation.
 */
#include "Battle/AI/BugWaveGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "Battle/UI/TopPanel/TopPanel.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "HelperMethods.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "Menu/Messages/Messages.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
// Cells along one side of the square field. Subtracting half of it, 56, turns cell indices into
// field coordinates, so indices 0 to 111 become -56 to 55.
constexpr int kFieldCells = 112;

// [wave][EASY, MEDIUM, HARD]
constexpr int kSmallBugs[8][3] = {{2, 4, 7},   {4, 6, 8},    {6, 9, 11},   {8, 11, 13},
                                  {9, 13, 16}, {11, 17, 21}, {15, 25, 32}, {12, 17, 21}};
// A zero means the kind stays away from that wave. The last row is lower than the one before it;
// the boss is added to that wave by TableNumberOfBugs.
constexpr int kMediumBugs[8][3] = {{0, 1, 1},  {1, 2, 3},   {2, 3, 4},   {3, 5, 7},
                                   {6, 8, 11}, {7, 10, 13}, {8, 12, 15}, {6, 7, 9}};
constexpr int kLargeBugs[8][3] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 2, 3},
                                  {1, 2, 4}, {2, 3, 4}, {2, 3, 5}, {2, 3, 4}};

// The position here is also the index into the four counts kept for each wave. Small bugs are
// sized first, so they are the first to draw on the limited difficulty changes.
constexpr UnitType kKindsInOrder[] = {UnitType::BUG_SMALL, UnitType::BUG_MEDIUM, UnitType::BUG_LARGE,
                                      UnitType::BUG_BOSS};

// Null both when the object is gone and when it is a building without a BaseScript, so callers can
// pass any entry of a building list.
BaseScript* BaseOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<BaseScript>() : nullptr;
}

bool HoldsArtifact(const engine::Ref<engine::GameObject>& ref, ArtifactType artifact) {
    BaseScript* base = BaseOf(ref);
    return base && base->baseData && base->baseData->HoldsThisArtifactInAUsedSlot(artifact);
}

// Without a situation object this reports no lost base, which ModifyNumberOfBugsToAdjustDifficulty
// treats as a player who is doing well.
int NumberOfTimesPlayerHasLostABase() {
    const CurrentGameSituation* situation = BattleData::currentGameSituation.get();
    return situation ? situation->numberOfTimesPlayerHasLostABase : 0;
}
}  // namespace

// Creates the data on first use, so merely asking for it gives the battle wave data. Code that
// must respect a battle without waves tests the pointer first. The reference is good only until
// the data object is replaced or dropped.
BugWaveGeneratorData& BugWaveGenerator::Data() {
    if (!data) data = std::make_shared<BugWaveGeneratorData>();
    return *data;
}

// --- start -----------------------------------------------------------------------------------------

void BugWaveGenerator::FillBugWaveGeneratorDataWhenCreatingNewLevel() {
    // A fresh object sets the wave count, the countdown and the difficulty counters back to their
    // initial values together, so nothing carries over from the level before.
    data = std::make_shared<BugWaveGeneratorData>();
    bossUnitScript = nullptr;
    bugsCreatedInEachWave.clear();
    FillListOfPlacesToCreateBugs();
}

void BugWaveGenerator::FillListOfPlacesToCreateBugs() {
    auto& places = Data().listOfPlacesToCreateBugs;
    places.clear();
    const auto& creators = BattleData::tempArrayForBugCreators;
    // A grid that is too small leaves the list empty; the waves then still count, but
    // CreateThisNumberOfThisBugType logs an error and makes no bugs.
    if (creators.Columns() < kFieldCells || creators.Rows() < kFieldCells) return;
    for (int i = 0; i < kFieldCells; ++i)
        for (int j = 0; j < kFieldCells; ++j)
            if (creators(i, j) == 1)
                places.push_back(
                    engine::Array<float>{static_cast<float>(i - 56), static_cast<float>(j - 56), 0.1f});
}

void BugWaveGenerator::InitiateBugWaveGeneratorWhenDataIsFilled() {
    // Makes sure an object exists and keeps one that is already filled, so a battle can go on from
    // its stored wave count.
    Data();
    SetEnabled(true);  // also after a level was torn down, which disables it
    // Instantiates a new marker for each place and removes none, so calling this twice in one
    // battle would double them.
    CreateSpritesToMarkBugGenerationPoints();
    ShowCurrentWaveText();
    isInitiated = true;
}

// Clearing the flag matters as much as dropping the data: GenerateNewWaveIfTimer tests it before
// its first call to Data(), which would otherwise create the object again.
void BugWaveGenerator::TurnOffWavesForThisBattle() {
    isInitiated = false;
    SetEnabled(false);
    data = nullptr;  // a battle without waves saves none
    bossUnitScript = nullptr;
    bugsCreatedInEachWave.clear();
    if (TopPanel* top = TopPanel::Current()) top->ShowWaveGroupAndNewWaveButton(false);
}

void BugWaveGenerator::CreateSpritesToMarkBugGenerationPoints() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* marker =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::bugSpawnPointPrefab) : nullptr;
    if (!marker) return;  // the catalogue has said so
    engine::GameObject* misc = NamesHolder::Get(&NamesHolder::battleScreenMiscHolder);
    for (const auto& p : Data().listOfPlacesToCreateBugs) {
        if (p.size() < 2) continue;
        engine::GameObject* g = engine::Templates::Instantiate(marker, misc);
        if (g) g->transform().SetLocalPosition({p[0], p[1], 0.99f});
    }
}

// --- texts -----------------------------------------------------------------------------------------

void BugWaveGenerator::ShowCurrentWaveText() {
    ShowTheComingWaveInTheTopPanel();
    // The count includes the wave just made, so this turns true right after the last wave is
    // created, not when it is about to come.
    const bool last = Data().numberOfCreatedWaves >= numberOfWaves;
    const std::string message = TranslationData::GetTextBasedOnTextID(last ? "finalWave" : "newWave");
    if (Messages* messages = Messages::Instance()) messages->AddMessageToMessageQueue(message);
}

void BugWaveGenerator::ShowTheComingWaveInTheTopPanel() {
    // Must come before Data(), which would create wave data in a battle that has none.
    if (!data) return;
    const int waves = Data().numberOfCreatedWaves;
    TopPanel* top = TopPanel::Current();
    if (!top) return;
    // With 0 waves created the panel shows 1/8, with 7 it shows 8/8, and after that the final wave
    // text.
    if (waves >= numberOfWaves)
        top->SetWaveNumberText(TranslationData::GetTextBasedOnTextID("finalWave"));
    else  // names the coming wave
        top->SetWaveNumberText(TranslationData::GetTextBasedOnTextID("wave") + " " +
                               std::to_string(waves + 1) + "/8");
}

void BugWaveGenerator::UpdateWaveTextInTheTopPanel() {
    BugWaveGeneratorData& d = Data();
    if (BattleData::timeSinceRoundStart <= d.timeToRefreshWaveTimer ||
        d.numberOfCreatedWaves >= numberOfWaves)
        return;
    // Limits the panel to about one refresh per second of battle time, although this is called on
    // each running frame.
    d.timeToRefreshWaveTimer = BattleData::timeSinceRoundStart + 1;
    // Part seconds are cut off, not rounded: 39.6 seconds left are shown as 39.
    const int seconds = static_cast<int>(
        std::trunc(static_cast<float>(BugWaveGeneratorData::_secondsBetweenWaves) - d.waveTimer));
    if (TopPanel* top = TopPanel::Current()) top->ShowWaveTimeText(true, seconds);
}

// --- the countdown ---------------------------------------------------------------------------------

void BugWaveGenerator::Update() {
    GenerateNewWaveIfTimer();
}

void BugWaveGenerator::GenerateNewWaveIfTimer() {
    // The countdown stands still while the battle is inactive and goes on from the same value
    // afterwards.
    if (!isInitiated || !BattleData::battleIsActive) return;
    UpdateWaveTextInTheTopPanel();
    BugWaveGeneratorData& d = Data();
    d.waveTimer += engine::Time::deltaTime;
    if (d.waveTimer <= static_cast<float>(BugWaveGeneratorData::_secondsBetweenWaves)) return;
    if (d.numberOfCreatedWaves < numberOfWaves) {
        // Comes before the wave is made because the sizes depend on the recorded age, and that age
        // is cleared only after they have been used.
        CalculateTimeItTiookToDestroyAllPreviousBugs();
        CreateNewWaveAndDoStuffAfterItIsCreated();
        d.timeItTookToDestroyAllPreviousBugs = 0;
    } else if (TopPanel* top = TopPanel::Current()) {
        // After the last wave the countdown keeps running and only switches off the wave time
        // whenever it expires.
        top->ShowWaveTimeText(false, 0);
    }
    // Starts from zero and not from the overshoot, so each interval is longer than the set time by
    // a fraction of a frame.
    d.waveTimer = 0;
}

// Bugs still alive count with their present age. A wave that nobody has beaten thus registers as a
// slow one, instead of leaving only the quick kills on record.
void BugWaveGenerator::CalculateTimeItTiookToDestroyAllPreviousBugs() {
    for (const auto& ref : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG))
        if (engine::GameObject* g = ref.get())
            if (Unit* unit = g->GetComponent<Unit>(); unit && unit->unitData)
                RecordAgeOfDeadBug(unit->unitData->currentTimeOfExistanceInSeconds);
}

// Keeps the highest age since the last reset: ages of 40, 95 and 60 seconds leave 95.
void BugWaveGenerator::RecordAgeOfDeadBug(float currentTimeOfExistanceInSeconds) {
    if (!data) return;  // no waves in this battle
    data->timeItTookToDestroyAllPreviousBugs =
        std::max(data->timeItTookToDestroyAllPreviousBugs, currentTimeOfExistanceInSeconds);
}

// --- a wave ----------------------------------------------------------------------------------------

void BugWaveGenerator::CreateNewWaveAndDoStuffAfterItIsCreated() {
    // The tables end with the eighth wave; the countdown and the button stop there too.
    if (Data().numberOfCreatedWaves >= numberOfWaves) {
        Log::Write("WARNING! all " + std::to_string(numberOfWaves) + " bug waves were created already");
        return;
    }
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->NewWave) s->NewWave->PlayAttachedSound(1, 1);
    // Refreshed before any sizes are worked out, since the number of lost bases is read from this
    // object.
    if (CurrentGameSituation* situation = BattleData::currentGameSituation.get())
        situation->UpdateCurrentSituationData();
    // Chosen once, so all kinds of a wave head for the same building. It may be null; the bugs are
    // then created without a target.
    engine::GameObject* target = GetTargetBase();
    std::array<int, 4> made{};
    for (std::size_t k = 0; k < std::size(kKindsInOrder); ++k) {
        const UnitType kind = kKindsInOrder[k];
        // The wave count is raised only after this loop, so here it is the zero-based table row of
        // the wave being made.
        const int n = ModifyNumberOfBugsToAdjustDifficulty(GetNumberOfBugsOfThisType(kind), kind);
        made[k] = CreateThisNumberOfThisBugType(n, kind, target);
    }
    // Stores how many bugs were really created, which is lower than the number asked for when
    // spawning fails.
    bugsCreatedInEachWave.push_back(made);
    DoStuffAfterCreatingNewWave();
}

void BugWaveGenerator::DoStuffAfterCreatingNewWave() {
    // Must precede the texts, which name the coming wave: once the first wave is out, the panel
    // reads 2/8.
    ++Data().numberOfCreatedWaves;
    ShowCurrentWaveText();
    if (TopPanel* top = TopPanel::Current(); top && Data().numberOfCreatedWaves >= numberOfWaves)
        top->HideNewWaveButton();
}

engine::GameObject* BugWaveGenerator::GetTargetBase() {
    // The first holder in the whole building list wins, whatever its faction, and overrides both
    // the random choice and the camouflage below.
    for (const auto& b : BattleData::GetBuildingList())
        if (HoldsArtifact(b, ArtifactType::MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE)) return b.get();
    BattleData::ObjectList buildings =
        BattleData::GetListOfBuildingsOfThisFaction(BattleData::humanPlayerFaction, true);
    // Dead references go first, so that the size test below counts real buildings and the random
    // pick cannot land on a null.
    std::erase_if(buildings, [](const auto& b) { return !b.get(); });
    if (buildings.empty()) return nullptr;
    // Camouflage works only while there is another building to attack, and it takes just the first
    // holder off the list. A lone base with the artifact is still the target.
    if (buildings.size() >= 2)
        if (auto it = std::find_if(
                buildings.begin(), buildings.end(),
                [](const auto& b) { return HoldsArtifact(b, ArtifactType::CAMMO_TO_HIDE_BASE); });
            it != buildings.end())
            buildings.erase(it);
    // The index relies on Range leaving out its upper bound; with three buildings it yields 0, 1
    // or 2.
    return buildings[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(buildings.size())))]
        .get();
}

int BugWaveGenerator::CreateThisNumberOfThisBugType(int numberOfBugs, UnitType unitType,
                                                    engine::GameObject* targetBase) {
    if (numberOfBugs <= 0) return 0;
    const auto& places = Data().listOfPlacesToCreateBugs;
    if (places.empty()) {
        Log::Write("ERROR! empty list of bug generators");
        return 0;
    }
    // Held as a reference and checked again for each bug, not once for the whole batch.
    const engine::Ref<engine::GameObject> target(targetBase);
    int made = 0;
    for (int n = 0; n < numberOfBugs; ++n) {
        // Each bug draws its own place, so one wave spreads over the spawn points and a point may
        // be used repeatedly. The random direction then moves the bug 3 units away from the point.
        const auto& p =
            places[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
        const Vec3 point = p.size() >= 3 ? Vec3{p[0], p[1], p[2]} : Vec3{};
        const Vec2 direction = HelperMethods::GetRandomVector2Normalized();
        engine::GameObject* g = UnitCreator::CreateUnitOfThisTypeAtThisPosition(
            Faction::BUG, unitType, {point.x + 3 * direction.x, point.y + 3 * direction.y, point.z});
        Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        // A failed creation ends the batch for this kind. The bugs made before it stay in the
        // field and are counted in the result.
        if (!unit || !unit->unitData) {
            Log::Write("ERROR! cannot produce bug because created unit is null");
            return made;
        }
        // Facing the middle of the field.
        const Vec3 at = g->transform().localPosition();
        // The middle is the origin, so the direction to it is the negated position: a bug at (10,
        // 0) looks along (-10, 0).
        const float angle = HelperMethods::TransformDirectionToDegreesClockWise({-at.x, -at.y});
        unit->unitData->currentLocalRotationEulerAnglesArray = {0, 0, -angle};
        // Applies what is stored in unitData, so the angle has to be written there first.
        unit->SetCorrectPositionAndRotationAndScaleAccordingToDataVectors();
        if (target.get()) unit->TryToSetThisBuildingAsTarget(target, true);
        if (unitType == UnitType::BUG_BOSS) bossUnitScript = unit;
        ++made;
    }
    return made;
}

// --- sizes -----------------------------------------------------------------------------------------

int BugWaveGenerator::TableNumberOfBugs(UnitType bugType, int wave, Difficulty difficulty) {
    // Waves are counted from zero, and one outside the tables yields no bugs. On MEDIUM, wave 3
    // gives 11 small, 5 medium and 2 large bugs.
    if (wave < 0 || wave >= numberOfWaves) return 0;
    // Keeps the column inside the table: a difficulty above HARD uses the HARD numbers.
    const int column = std::clamp(static_cast<int>(difficulty), 0, 2);
    switch (bugType) {
        case UnitType::BUG_SMALL:
            return kSmallBugs[wave][column];
        case UnitType::BUG_MEDIUM:
            return kMediumBugs[wave][column];
        case UnitType::BUG_LARGE:
            return kLargeBugs[wave][column];
        case UnitType::BUG_BOSS:
            return wave == numberOfWaves - 1 ? 1 : 0;
        default:
            return 0;
    }
}

int BugWaveGenerator::GetNumberOfBugsOfThisType(UnitType bugType) {
    switch (bugType) {
        case UnitType::BUG_SMALL:
            return GetNumberOfSmallBugs();
        case UnitType::BUG_MEDIUM:
            return GetNumberOfMediumBugs();
        case UnitType::BUG_LARGE:
            return GetNumberOfLargeBugs();
        case UnitType::BUG_BOSS:
            return GetNumberOfBossBugs();
        default:
            Log::Write("ERROR! not a wave bug type: " + ToString(bugType));
            return 0;
    }
}

int BugWaveGenerator::GetNumberOfSmallBugs() {
    return GetModifiedNumberOfUnitsIfItIsFinalLevel(
        TableNumberOfBugs(UnitType::BUG_SMALL, Data().numberOfCreatedWaves, BattleData::difficulty));
}
int BugWaveGenerator::GetNumberOfMediumBugs() {
    return GetModifiedNumberOfUnitsIfItIsFinalLevel(
        TableNumberOfBugs(UnitType::BUG_MEDIUM, Data().numberOfCreatedWaves, BattleData::difficulty));
}
int BugWaveGenerator::GetNumberOfLargeBugs() {
    return GetModifiedNumberOfUnitsIfItIsFinalLevel(
        TableNumberOfBugs(UnitType::BUG_LARGE, Data().numberOfCreatedWaves, BattleData::difficulty));
}
// Takes the table number directly, without the share applied to the other kinds, so the boss comes
// in the last wave of every battle type.
int BugWaveGenerator::GetNumberOfBossBugs() {
    return TableNumberOfBugs(UnitType::BUG_BOSS, Data().numberOfCreatedWaves, BattleData::difficulty);
}

float BugWaveGenerator::GetBugFractionOnFinalLevelDependingOnDifficulty() {
    switch (BattleData::difficulty) {
        case Difficulty::EASY:
            return 0.3f;
        case Difficulty::MEDIUM:
            return 0.4f;
        default:  // HARD, and VERY_HARD with it
            return 0.5f;
    }
}

// The test is on the battle type, not on a level number: whatever is not turret defence gets the
// reduced share.
int BugWaveGenerator::GetModifiedNumberOfUnitsIfItIsFinalLevel(int numberOfUnits) {
    if (BattleData::battleType == BattleType::TURRET_DEFENCE) return numberOfUnits;
    // The opponent fights too, so only a share of the swarm comes; a kind the table sends still comes.
    const int share = static_cast<int>(
        std::trunc(static_cast<float>(numberOfUnits) * GetBugFractionOnFinalLevelDependingOnDifficulty()));
    // The lower bound keeps a kind from being rounded away and the upper bound keeps zero at zero.
    // On EASY, 1 bug gives a share of 0 and is raised to 1; on MEDIUM, 11 give 4.
    return std::min(std::max(share, 1), numberOfUnits);
}

int BugWaveGenerator::ModifyNumberOfBugsToAdjustDifficulty(int numberOfBugs, UnitType bugType) {
    const BugWaveGeneratorData& d = Data();
    // The first three waves come unadjusted, and the boss is never multiplied.
    if (bugType == UnitType::BUG_BOSS || d.numberOfCreatedWaves < 3) return numberOfBugs;
    // Each step starts again from the table number; the last one that applies wins.
    int result = numberOfBugs;
    // An age of 0, when no bug has been recorded since the reset, also counts as quick. Ages from
    // 60 to 150 seconds change nothing here.
    if (d.timeItTookToDestroyAllPreviousBugs < 60)
        result = TryToIncreaseNumberOfBugsToMakeTheWaveHarder(numberOfBugs);
    if (d.timeItTookToDestroyAllPreviousBugs > 150)
        result = TryToDecreaseNumberOfBugsToMakeTheWaveEasier(numberOfBugs);
    // On these levels the beginner rule alone decides the result, and the two checks on lost bases
    // are not reached.
    if (BattleData::currentLevelID < 2) return TryToDecreaseNumberOfBugsForBeginner(numberOfBugs);
    // A count of 4 means the fifth wave is being made, and 7 below means the eighth, where one
    // lost base is still tolerated.
    if (d.numberOfCreatedWaves == 4 && NumberOfTimesPlayerHasLostABase() == 0)
        result = TryToIncreaseNumberOfBugsToMakeTheWaveHarder(numberOfBugs);
    if (d.numberOfCreatedWaves == 7 && NumberOfTimesPlayerHasLostABase() <= 1)
        result = TryToIncreaseNumberOfBugsToMakeTheWaveHarder(numberOfBugs);
    return result;
}

int BugWaveGenerator::TryToIncreaseNumberOfBugsToMakeTheWaveHarder(int bugNumber) {
    BugWaveGeneratorData& d = Data();
    // Allows two increases per data object. Each call counts, and calls are made per kind, so the
    // small and medium bugs of a single wave can use up both.
    if (d.numberOfTimesTheWavesWereMadeHarder > 1) return std::max(bugNumber, 0);
    ++d.numberOfTimesTheWavesWereMadeHarder;
    Log::Write("Increasing number of bugs to make the wave harder");
    // The fraction is cut off, so small numbers may not grow: 1 stays 1, while 10 becomes at least
    // 11.
    return std::max(
        static_cast<int>(std::trunc(static_cast<float>(bugNumber) * engine::Random::Range(1.15f, 1.5f))), 0);
}

int BugWaveGenerator::TryToDecreaseNumberOfBugsToMakeTheWaveEasier(int bugNumber) {
    BugWaveGeneratorData& d = Data();
    // Has its own limit of two, separate from the increases and likewise counted per call.
    if (d.numberOfTimesTheWavesWereMadeEasier > 1) return std::max(bugNumber, 0);
    ++d.numberOfTimesTheWavesWereMadeEasier;
    // Cutting off the fraction can remove a kind from the wave: a single bug becomes 0.
    return std::max(
        static_cast<int>(std::trunc(static_cast<float>(bugNumber) * engine::Random::Range(0.65f, 0.9f))), 0);
}

int BugWaveGenerator::TryToDecreaseNumberOfBugsForBeginner(int numberOfBugs) {
    const bool gentle =
        BattleData::difficulty == Difficulty::EASY || BattleData::difficulty == Difficulty::MEDIUM;
    // Numbers below 6 pass unchanged, so the result is not monotonic: 5 stays 5 but 6 becomes 3.
    // This reduction has no counter and applies on each call.
    if (gentle && numberOfBugs >= 6 && BattleData::currentLevelID < 2)
        return static_cast<int>(std::trunc(static_cast<float>(numberOfBugs) * 0.6f));
    return numberOfBugs;
}
