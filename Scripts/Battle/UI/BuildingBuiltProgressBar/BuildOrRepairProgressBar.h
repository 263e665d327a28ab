#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
struct BuildingData;

// The bar over a base while its health is below the maximum: blue while unbuilt, red once built,
// with the health in numbers and a turning wrench while it repairs.
class BuildOrRepairProgressBar : public engine::Behaviour {
public:
    engine::SpriteRenderer* colorBackground = nullptr;
    engine::Transform* progressBarTransform = nullptr;
    engine::Ref<engine::GameObject> animationHolder;
    bool everythingIsDisabled = false;
    bool trueIfColorIsBlueFalseIfRed = true;
    engine::Ref<engine::GameObject> repareRotatingAnimationObject;
    engine::TextLabel* healthText = nullptr;
    std::shared_ptr<BuildingData> buildingItemData;

    void Initiate(std::shared_ptr<BuildingData> data);
    void Update() override;
    // The bar on a bar object made from its template starts watching the building's record.
    static void InitiateOn(engine::GameObject* bar, std::shared_ptr<BuildingData> data);

private:
    void SetPartsShown(bool shown);
};
