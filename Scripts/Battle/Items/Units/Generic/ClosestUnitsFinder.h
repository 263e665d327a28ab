#pragma once
#include <utility>
#include <vector>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Unit;

// Keeps, for the ground around a base (or a spider's post), ready answers to "which enemy fighter or
// civilian is near here". Units ask this instead of scanning the field: the whole unit list is sorted
// by distance once a second per finder, shifted by a random part of a second so that the finders of
// different bases refresh in different frames; every other frame costs one clock comparison.
class ClosestUnitsFinder : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr std::size_t maxUnitsInAList = 4;
    static constexpr float fighterRadius = 15.f;
    static constexpr float civilianRadius = 14.f;
    static constexpr float berserkerRadius = 15.f;

    // Every unit with its distance in the plane to the guarded point, nearest first; equal distances
    // keep the order of the battle's unit list.
    std::vector<std::pair<ObjectRef, float>> dictionaryOfUnitsSortedByDistance;
    std::vector<ObjectList> arrayOfListsOfEnemyFighterUnitsThatAreClose;   // by Faction: its enemies
    std::vector<ObjectList> arrayOfListsOfEnemyCivilianUnitsThatAreClose;  // by Faction: its enemies
    ObjectList listOfUnitsThatBerserkerAntsConsiderEnemies;
    engine::Ref<Unit> thisUnitScriptIfThisIsAUnit;  // the spider carrying it; none on a base
    float timeToCalculateClosestUnits = 0;
    engine::Vec2 baseOrPatrollingPointV2;
    float timeToUpdateUnitsDictionary = 0;
    float uniqueTimerShift = 0;
    bool initiated = false;

    void Initiate(engine::Vec3 baseOrPatrolPosition);
    void Update() override;

    // A random member of the near list for that faction (not necessarily the nearest); none when the
    // list holds no living unit or the finder is not initiated.
    ObjectRef GetMilitaryUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(Faction faction) const;
    ObjectRef GetCivilianUnitThatIsClosestToThisGameObjectAndIsEnemyToThisFaction(Faction faction) const;
    ObjectRef GetBerserkerEnemy() const;

    void UpdateUnitDictionary();
    void CalculateListOfCloseEnemyFighterAndCivilianUnits();

    // Enemies in these searches: different factions, one of them the human's. The computer opponent
    // and the bugs therefore leave each other alone.
    static bool TrueIfThoseTwoFactionsAreEnemies(Faction faction1, Faction faction2);

private:
    static ObjectRef RandomLivingMember(const ObjectList& list);
    const ObjectList* ListOfThisFaction(const std::vector<ObjectList>& lists, Faction faction) const;
};
