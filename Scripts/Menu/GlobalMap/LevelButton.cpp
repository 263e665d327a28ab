/*
 * Shows one level on the map and opens the right screen when it is tapped. ShowButton stores the
 * level's number, land and map, then runs the drawing steps, which read those fields and the
 * loaded progress. Whether a level is completed, open or locked is worked out from the progress on
 * each call and not stored, so a button must be shown again after the progress changes. Lines to
 * parent levels are looked up through the map, so they depend on the other buttons already being
 * there.
 */
#include "Menu/GlobalMap/LevelButton.h"

#include <algorithm>
#include <string>

#include "Battle/LevelCreator/LevelStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/BattleLevelSaver.h"
#include "Data/SaveLoad/GameData.h"
#include "Data/UnitStaticData.h"
#include "Menu/GlobalMap/GlobalMap.h"
#include "Menu/GlobalMap/LevelSettingsScreen.h"
#include "Menu/GlobalMap/LoadGameOrStartNewScreen.h"
#include "Menu/ManMenuAndButtons/MenuManager.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using engine::Color;
using engine::GameObject;

namespace {

// Splits a 0xRRGGBB number into an opaque colour: 0xfbe267 gives 251, 226 and 103, each divided by
// 255.
constexpr Color Hex(unsigned v) {
    return {static_cast<float>((v >> 16) & 255) / 255.f, static_cast<float>((v >> 8) & 255) / 255.f,
            static_cast<float>(v & 255) / 255.f, 1};
}

void SetShown(const engine::Ref<GameObject>& g, bool shown) {
    if (GameObject* o = g.get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<engine::SpriteRenderer>& r, bool shown) {
    if (engine::SpriteRenderer* s = r.get()) s->gameObject()->SetActive(shown);
}

GameDataValues* Progress() {
    return GameData::LoadedValues();
}

// Scales both axes alike to keep the proportions: for size 2, a picture of 4 x 1 units gets scale
// 0.5 and shows as 2 x 0.5. A size of 0 or less leaves the scale as it was.
void FitPicture(engine::SpriteRenderer* r, float size) {
    if (size <= 0 || !r->sprite) return;
    const engine::Vec2 s = r->sprite->SizeInUnits();
    const float longer = std::max(s.x, s.y);
    if (longer > 0) r->transform().SetLocalScale({size / longer, size / longer, 1});
}

// A level outside the array reads as false, so a short or empty record means "not yet". The
// negative check comes first because the cast would turn -1 into a huge index.
bool Flag(const engine::Array<bool>& flags, int levelID) {
    return levelID >= 0 && static_cast<std::size_t>(levelID) < flags.size() &&
           flags[static_cast<std::size_t>(levelID)];
}

}  // namespace

int LevelButton::NumberOfStarsForDifficulty(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::EASY:
            return 1;
        case Difficulty::MEDIUM:
            return 2;
        case Difficulty::HARD:
            return 3;
        default:
            return 0;
    }
}

bool LevelButton::ThisLevelIsCompleted() const {
    const GameDataValues* p = Progress();
    return p && Flag(p->thisLevelIsCompleted, levelID);
}

// Levels 0 and 1 are open from the start, even without loaded progress. Any other level needs just
// one completed parent, not all of them; one with no parents stays locked.
bool LevelButton::ThisLevelShouldBeUnlocked() const {
    if (levelID == 0 || levelID == 1) return true;
    const GameDataValues* p = Progress();
    if (!p) return false;
    const std::vector<int> parents = LevelStaticData::listOfParentLevelsForThisLevelID(levelID);
    return std::any_of(parents.begin(), parents.end(),
                       [p](int parent) { return Flag(p->thisLevelIsCompleted, parent); });
}

// The order matters: the fields are set before the steps that read them, and the state step comes
// after the frame and the rewards because a completed level hides both again. The boss look goes
// last, on top of whichever state was chosen.
void LevelButton::ShowButton(int id, LandType land, GlobalMap* map) {
    SetShown(bossSkullHolder, false);
    SetShown(saveIcon, false);
    SetShown(levelCompletedStarsGroup, false);
    levelID = id;
    landType = land;
    globalMapScript = map;
    // Even IDs are battles against the AI, odd ones turret defence. The player sees the ID plus
    // one, so the level shown as 3 has ID 2 and is against the AI.
    trueIfPlayerVsAiFalseIfTurretDefence = levelID % 2 == 0;

    ShowCorrectFrameAndBackground();
    ShowText();
    ShowLevelRewards();
    ShowLineToParentLevels();
    if (ThisLevelIsCompleted())
        ShowCompletedLevel();
    else if (ThisLevelShouldBeUnlocked())
        ShowUnlockedLevel();
    else
        ShowLockedLevel();
    const GameDataValues* p = Progress();
    SetShown(saveIcon,
             p && Flag(p->hasLevelSavedProgress_AND_ShouldShowSavedLevelProgressForThisLevel, levelID));
    ShowBossLevelIfItIsLastLevel();
}

void LevelButton::ShowCorrectFrameAndBackground() {
    const bool vsAi = trueIfPlayerVsAiFalseIfTurretDefence;
    if (engine::SpriteRenderer* frame = buttonFrameSprite.get()) {
        frame->sprite = vsAi ? frameForPlayerVSAi : frameForTurretDefence;
        frame->color = ThisLevelShouldBeUnlocked() ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1};
    }
    if (engine::SpriteRenderer* back = buttonBackgroundSprite.get())
        back->sprite = vsAi ? backgroundForPlayerVSAi : backgroundForTurretDefence;
}

void LevelButton::ShowText() {
    const std::string number = std::to_string(levelID + 1);
    if (engine::TextLabel* t = levelIDText.get()) t->text = number;
    if (engine::TextLabel* t = levelIDTextShadow.get()) t->text = number;
}

// The artifact and the unit reward are independent, so a level can show both, one or neither.
// Without the catalogue both pictures are hidden.
void LevelButton::ShowLevelRewards() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const ArtifactType artifact = LevelStaticData::GetArtifactRewardForThisLevel(levelID);
    if (engine::SpriteRenderer* r = moduleRewardSprite.get()) {
        const bool shown = artifact != ArtifactType::NULL_ && catalogue;
        r->gameObject()->SetActive(shown);
        if (shown) {
            r->sprite = catalogue->GetArtifactSprite(artifact);
            FitPicture(r, rewardIconSize);
        }
    }
    const UnitType unit = LevelStaticData::GetUnitRewardForThisLevel(levelID);
    if (engine::SpriteRenderer* r = mutationRewardSprite.get()) {
        const bool shown = unit != UnitType::NULL_ && catalogue;
        r->gameObject()->SetActive(shown);
        if (shown) {
            const auto robots = UnitStaticData::GetListOfUnitTypesThatThisFactionCanProduce(Faction::ROBOT);
            // The reward table gives only the unit type, so the faction is found by looking it up
            // in the robots' production list; a type not listed there is drawn as an ant.
            const Faction faction =
                std::find(robots.begin(), robots.end(), unit) != robots.end() ? Faction::ROBOT : Faction::ANT;
            const int mutation = LevelStaticData::GetUnitRewardMutationForThisLevel(levelID);
            // Frame 0 of the sheet serves as a still picture.
            r->sprite = catalogue->GetFrameOfThisSpriteArray(
                PrefabsAndTextures::Paths::UnitSpriteSheet(faction, unit, mutation), 0);
            FitPicture(r, rewardIconSize);
        }
    }
}

// Can run repeatedly: the old lines are removed before new ones are drawn.
void LevelButton::ShowLineToParentLevels() {
    if (GameObject* holder = holderForLineRednerers.get())
        while (holder->transform().childCount() > 0) {
            GameObject* old = holder->transform().GetChild(0)->gameObject();
            // Detaching makes the child count drop at once. The loop ends on that count, so it
            // must not depend on when Destroy really removes the object.
            old->transform().SetParent(static_cast<engine::Transform*>(nullptr), false);
            engine::Destroy(old);
        }
    // Level 1 is open from the start and gets no line.
    if (levelID == 1) return;
    for (int parent : LevelStaticData::listOfParentLevelsForThisLevelID(levelID))
        DrawLineToThisLevelButton(parent);
}

LevelButton* LevelButton::GetButtonForThisLevel(int parentID) const {
    return globalMapScript ? globalMapScript->GetButtonForThisLevel(parentID) : nullptr;
}

void LevelButton::DrawLineToThisLevelButton(int parentID) {
    LevelButton* parent = GetButtonForThisLevel(parentID);
    GameObject* holder = holderForLineRednerers.get();
    // A parent's button has to exist before this one is shown, or its line is left out and only a
    // log entry tells of it.
    if (!parent) {
        engine::Log::Write("ERROR! failed to find parent level button");
        return;
    }
    if (!holder) return;
    GameObject* g = GameObject::Create("LineToLevel" + std::to_string(parentID + 1), holder);
    auto* line = g->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 0.5f;
    line->texture = pathMaterial;
    line->textureTileLength = 0.5f;
    // Positions are in the line's own space, so the parent's world position is converted first.
    // The line runs from there to this button's origin, with depth flattened to 0.
    const engine::Vec3 from = g->transform().InverseTransformPoint(parent->transform().position());
    line->SetPositions({{from.x, from.y, 0}, {0, 0, 0}});
    const GameDataValues* p = Progress();
    // A path from a completed parent is white; otherwise it is a faint black.
    line->color = p && Flag(p->thisLevelIsCompleted, parentID) ? Color::White() : Color{0, 0, 0, 0.4f};
}

// The collider stays on, so a completed level can be played again. The rewards are hidden here,
// after ShowLevelRewards may have shown them.
void LevelButton::ShowCompletedLevel() {
    SetShown(buttonFrameSprite, false);
    SetShown(buttonBackgroundSprite, false);
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    SetShown(lockObject, false);
    SetShown(playObject, false);
    SetShown(levelCompletedObject, true);
    SetShown(moduleRewardSprite, false);
    SetShown(mutationRewardSprite, false);
    ShowLevelCompletedStars();
}

// This drawing step can change the loaded progress: an empty difficulty array is filled in place.
// A level beyond the array's end counts as EASY and gets one star.
void LevelButton::ShowLevelCompletedStars() {
    SetShown(levelCompletedStarsGroup, true);
    GameDataValues* p = Progress();
    if (!p) return;
    auto& difficulties = p->ifPlayerCompletedLevelThisWasTheDifficulty;
    // An old record without the array gets one.
    if (difficulties.empty()) difficulties = engine::Array<Difficulty>(1000, Difficulty::EASY);
    const Difficulty d = levelID >= 0 && static_cast<std::size_t>(levelID) < difficulties.size()
                             ? difficulties[static_cast<std::size_t>(levelID)]
                             : Difficulty::EASY;
    const int stars = NumberOfStarsForDifficulty(d);
    int i = 0;
    for (engine::SpriteRenderer* star :
         {levelCompletedStar0.get(), levelCompletedStar1.get(), levelCompletedStar2.get()}) {
        // Unearned stars are dimmed, not hidden: MEDIUM gives two at full alpha and the third at
        // 0.15. The index advances past a missing star too, so the others keep their places.
        if (star) star->color.a = i < stars ? 1.f : 0.15f;
        ++i;
    }
}

engine::Color LevelButton::GetColorForButton(LandType land) {
    switch (land) {
        case LandType::SAND:
            return Hex(0xfbe267);
        case LandType::GRASS:
            return Hex(0x50fa24);
        case LandType::STONE:
            return Hex(0xccc7b3);
        default:
            return Color::White();
    }
}

void LevelButton::ShowUnlockedLevel() {
    SetShown(lockObject, false);
    SetShown(playObject, true);
    SetShown(levelCompletedObject, false);
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    // Tints the background only; the frame's colour was set earlier by
    // ShowCorrectFrameAndBackground.
    if (engine::SpriteRenderer* back = buttonBackgroundSprite.get())
        back->color = GetColorForButton(landType);
}

void LevelButton::ShowLockedLevel() {
    // With the collider off a locked button takes no taps; ClickOnButton checks the state again
    // for other callers.
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    SetShown(lockObject, true);
    SetShown(playObject, false);
    SetShown(levelCompletedObject, false);
    if (engine::SpriteRenderer* back = buttonBackgroundSprite.get()) back->color = Hex(0x969399);
}

// The last level, ID 21, is drawn 1.4 times as large, with a skull in place of its number. Its
// locked, open or completed look stays as set before.
void LevelButton::ShowBossLevelIfItIsLastLevel() {
    if (levelID != bossLevelID) return;
    if (GameObject* scale = HolderForScale.get()) scale->transform().SetLocalScale({1.4f, 1.4f, 1});
    SetShown(bossSkullHolder, true);
    if (engine::TextLabel* t = levelIDText.get()) t->gameObject()->SetActive(false);
    if (engine::TextLabel* t = levelIDTextShadow.get()) t->gameObject()->SetActive(false);
}

void LevelButton::ClickOnButton() {
    // Both tests are needed: a completed level may have no completed parent in the record and must
    // still open.
    if (!ThisLevelIsCompleted() && !ThisLevelShouldBeUnlocked()) return;
    MenuManager* menu = MenuManager::Instance();
    if (!menu) return;
    std::shared_ptr<SerializedLevelData> save = BattleLevelSaver::GetThisLevelSerializedSaveData(levelID);
    // The save is handed on to the next screen, so it need not be loaded again there. The return
    // keeps the settings screen from opening on top.
    if (save) {
        menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::LoadGameOrStartNewGameScreen), true);
        if (auto* screen = LoadGameOrStartNewScreen::Find())
            screen->ShowLoadOrStartNewGameScreen(save, levelID);
        return;
    }
    menu->SwitchScreenToThis(NamesHolder::Get(&NamesHolder::LevelSettingsScreen), true);
    if (auto* screen = LevelSettingsScreen::Find()) screen->ShowLevelSettingsScreen(levelID);
}
