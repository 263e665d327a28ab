// A turret-defence level played headless with armed bases: the bugs that come are shot.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Battle/AI/BugWaveGenerator.h"
#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Buildings/Turrets/LightningField.h"
#include "Battle/Items/Buildings/Turrets/Turret.h"
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "Battle/Items/Units/Generic/UnitCreator.h"
#include "BattleRun.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "SceneLayout.h"
#include "TestSupport.h"

namespace {

class TurretDefenceRunTest : public WorldFixture {
protected:
    // As the selection panel's OK button: the slot takes the artifact, then the base applies its slots.
    static void PlaceInSlot(BaseScript* base, int slot, ArtifactType artifact) {
        base->baseData->arrayOfChosenUnitTypes[static_cast<std::size_t>(slot)] = UnitType::NULL_;
        base->baseData->arrayOfChosenArtifactTypes[static_cast<std::size_t>(slot)] = artifact;
        ArtifactStaticData::AddOrRemoveArtifactScriptsAndSpritesAccordingToBaseAftifactArray(base);
    }
    static int BugsOnTheField() {
        int n = 0;
        for (const auto& u : BattleData::GetListOfUnitsOfThisFaction(Faction::BUG))
            if (engine::GameObject* g = u.get(); g && !g->GetComponent<SpiderPatrolling>()) ++n;
        return n;
    }
};

TEST_F(TurretDefenceRunTest, ArmedBasesShootTheBugsThatComeForThem) {
    scene::RegisterTemplates();
    engine::Log::Capture log;
    scene::BuildBattleAndCreateLevel({1, Faction::ANT, Difficulty::MEDIUM});
    // The test sends its own waves; the level's generator stays quiet.
    BugWaveGenerator::Instance()->SetEnabled(false);
    ASSERT_EQ(BattleData::battleType, BattleType::TURRET_DEFENCE);

    std::vector<engine::Ref<BaseScript>> bases;
    for (const auto& b :
         BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, Faction::ANT))
        bases.push_back(b.get()->GetComponent<BaseScript>());
    ASSERT_EQ(bases.size(), 2u);
    engine::Vec3 spawn{0, 0, 0};
    for (int c = 0; c < 112; ++c)
        for (int r = 0; r < 112; ++r)
            if (BattleData::tempArrayForBugCreators(c, r) == 1) spawn = {c - 55.5f, r - 55.5f, 0};
    ASSERT_GT(spawn.y, 30);

    // Two slots each. The base nearer the spawn point, which the bugs go for, gets a cannon with the
    // wrench; the other a rocket launcher with the lightning field.
    auto distanceToSpawn = [&](const engine::Ref<BaseScript>& b) {
        const engine::Vec3 p = b->gameObject()->transform().localPosition();
        return std::hypot(p.x - spawn.x, p.y - spawn.y);
    };
    if (distanceToSpawn(bases[1]) < distanceToSpawn(bases[0])) std::swap(bases[0], bases[1]);
    for (auto& b : bases) {
        b->baseData->levelOfBaseUpgradesArray[2] = 1;
        b->UpdateBaseParametersAccordingToUpgradeLevels();
        ASSERT_EQ(b->baseData->maxNumberOfButtons, 2);
    }
    PlaceInSlot(bases[0].get(), 0, ArtifactType::TURRET_CANNON);
    PlaceInSlot(bases[0].get(), 1, ArtifactType::WRENCH);
    PlaceInSlot(bases[1].get(), 0, ArtifactType::TURRET_ROCKET_LAUNCHER);
    PlaceInSlot(bases[1].get(), 1, ArtifactType::LIGHTNING_FIELD);
    std::vector<engine::Ref<Turret>> turrets;
    for (auto& b : bases) turrets.push_back(b->gameObject()->GetComponent<Turret>());
    ASSERT_TRUE(turrets[0].get() && turrets[1].get());
    ASSERT_NE(bases[1]->gameObject()->GetComponent<LightningField>(), nullptr);

    // The ground around the bases explored, as the starting units would have it by now: the
    // turrets see only what the player sees.
    for (auto& b : bases) {
        const engine::Vec3 at = b->gameObject()->transform().localPosition();
        for (float dx = -16; dx <= 16; dx += 2)
            for (float dy = -16; dy <= 16; dy += 2)
                if (dx * dx + dy * dy <= 16 * 16) b->CheckThisPositionForCloud({at.x + dx, at.y + dy, 0});
    }

    // Four waves from the level's spawn point, a minute apart; the last one brings a medium bug.
    const std::vector<std::vector<UnitType>> waves = {
        {UnitType::BUG_SMALL, UnitType::BUG_SMALL},
        {UnitType::BUG_SMALL, UnitType::BUG_SMALL, UnitType::BUG_SMALL},
        {UnitType::BUG_SMALL, UnitType::BUG_SMALL, UnitType::BUG_SMALL},
        {UnitType::BUG_SMALL, UnitType::BUG_SMALL, UnitType::BUG_MEDIUM}};
    int sent = 0;
    int shots[2] = {0, 0};
    float previousRecharge[2] = {0, 0};
    std::vector<float> waveCleared;
    for (const auto& wave : waves) {
        // The last wave gets its time: a medium bug at the rocket base takes a while.
        const int seconds = &wave == &waves.back() ? 150 : 60;
        for (UnitType t : wave)
            sent += UnitCreator::CreateUnitOfThisTypeAtThisPosition(Faction::BUG, t, spawn) != nullptr;
        const float start = BattleData::timeSinceRoundStart;
        float cleared = -1;
        for (int f = 0; f < seconds * 60; ++f) {
            engine::World::Step(1.f / 60);
            for (int i = 0; i < 2; ++i)
                if (Turret* t = turrets[static_cast<std::size_t>(i)].get()) {
                    shots[i] += t->rechargeTimer < previousRecharge[i];
                    previousRecharge[i] = t->rechargeTimer;
                }
            if (cleared < 0 && BugsOnTheField() == 0) cleared = BattleData::timeSinceRoundStart - start;
        }
        waveCleared.push_back(cleared);
    }
    int health[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (BaseScript* b = bases[static_cast<std::size_t>(i)].get()) health[i] = b->itemData->currentHealth;
    std::printf(
        "turret defence run: %d bugs sent, %d left; cannon shots %d, rocket shots %d; waves cleared after",
        sent, BugsOnTheField(), shots[0], shots[1]);
    for (float s : waveCleared) std::printf(" %.1f s", s);
    std::printf("; base health %d and %d of 150\n", health[0], health[1]);

    EXPECT_EQ(sent, 11);
    // The turrets do the work; the base's starting defender may help near the base.
    EXPECT_EQ(BugsOnTheField(), 0);
    for (float s : waveCleared) EXPECT_GT(s, 0);
    // The bugs go for the nearer base first; the cannon there must have done its share.
    EXPECT_GT(shots[0], 0);
    ASSERT_TRUE(bases[0].get() && bases[1].get());  // neither base fell to the bugs
    EXPECT_EQ(bases[0]->baseData->faction, Faction::ANT);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("ERROR! base"), std::string::npos) << line;
        EXPECT_EQ(line.find("ERROR! no turret"), std::string::npos) << line;
    }
}

}  // namespace
