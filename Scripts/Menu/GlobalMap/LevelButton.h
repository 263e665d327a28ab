#pragma once
#include <memory>

#include "Data/Enums.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class GlobalMap;

// One level on the campaign map: its number, locked, open or completed (with stars for the
// difficulty), its rewards, a mark when a battle save waits, and lines to the levels that open it.
class LevelButton : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    ObjectRef HolderForScale;
    engine::Ref<engine::SpriteRenderer> buttonFrameSprite;
    engine::Ref<engine::SpriteRenderer> buttonBackgroundSprite;
    ObjectRef lockObject;
    ObjectRef playObject;
    ObjectRef levelCompletedObject;
    engine::Ref<engine::TextLabel> levelIDText;
    engine::Ref<engine::TextLabel> levelIDTextShadow;
    ObjectRef bossSkullHolder;
    ObjectRef levelCompletedStarsGroup;
    engine::Ref<engine::SpriteRenderer> levelCompletedStar0, levelCompletedStar1, levelCompletedStar2;
    engine::Ref<engine::SpriteRenderer> moduleRewardSprite;
    engine::Ref<engine::SpriteRenderer> mutationRewardSprite;
    ObjectRef saveIcon;
    ObjectRef holderForLineRednerers;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    SpritePtr frameForPlayerVSAi, backgroundForPlayerVSAi, frameForTurretDefence, backgroundForTurretDefence;
    std::shared_ptr<const engine::Texture> pathMaterial;
    // Above 0: a reward picture is scaled so that its longer side is this many units.
    float rewardIconSize = 0;

    int levelID = 0;
    LandType landType = LandType::GRASS;
    bool trueIfPlayerVsAiFalseIfTurretDefence = true;
    GlobalMap* globalMapScript = nullptr;

    static constexpr int bossLevelID = 21;

    void ShowButton(int levelID, LandType landType, GlobalMap* globalMapScript);
    bool ThisLevelShouldBeUnlocked() const;
    bool ThisLevelIsCompleted() const;
    // The tap: the continue-or-new screen when a save waits, else the level settings.
    void ClickOnButton();

    void ShowCorrectFrameAndBackground();
    void ShowText();
    void ShowLevelRewards();
    void ShowLineToParentLevels();
    void ShowCompletedLevel();
    void ShowLevelCompletedStars();
    void ShowUnlockedLevel();
    void ShowLockedLevel();
    void ShowBossLevelIfItIsLastLevel();
    // The background's colour of an open level, by its land.
    static engine::Color GetColorForButton(LandType landType);
    void DrawLineToThisLevelButton(int parentID);
    LevelButton* GetButtonForThisLevel(int parentID) const;

    // How many stars a completion on this difficulty earns.
    static int NumberOfStarsForDifficulty(Difficulty difficulty);
};
