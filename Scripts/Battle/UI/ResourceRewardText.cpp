/*
 * Shows a reward text beside its resource icon and floats both upwards. Showing it fills in text,
 * colour and icon and then resets the motion; Update moves the shared holder until the time is up
 * and passes the object to the pool, or destroys it when there is no pool.
 */
#include "Battle/UI/ResourceRewardText.h"

#include "Data/ColorStaticData.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void ResourceRewardText::ShowRewardFloatingTextWithResourceSprite(const std::string& rewardText,
                                                                  ResourceType resourceType) {
    text = rewardText;
    this->resourceType = resourceType;
    textColor = ColorStaticData::GetResourceUIColor(resourceType);
    if (textLabel) {
        textLabel->text = text;
        textLabel->color = textColor;
    }
    if (spriteObject)
        if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
            spriteObject->sprite = catalogue->GetResourceIcon(resourceType);
    InitiatePositionAndAcceleration();
}

// Restarts the flight from zero, which a pooled object needs because it still holds the values of
// its last one.
void ResourceRewardText::InitiatePositionAndAcceleration() {
    yPos = 0;
    ySpeed = 5;
    // With an acceleration of -5 the text peaks after one second at 2.5 and has sunk to about 1.9
    // when it is retired at 1.5 seconds.
    yAcceleration = engine::Random::Range(-6.f, -4.5f);
    destructionTimer = 0;
    isInitiated = true;
    if (spriteAndTextObjectHolderTransform) spriteAndTextObjectHolderTransform->SetLocalPosition({0, 0, 0});
}

void ResourceRewardText::Update() {
    if (!isInitiated) return;
    const float dt = engine::Time::deltaTime;
    ySpeed += yAcceleration * dt;
    yPos += ySpeed * dt;
    if (spriteAndTextObjectHolderTransform)
        spriteAndTextObjectHolderTransform->SetLocalPosition({0, yPos, 0});
    destructionTimer += dt;
    if (destructionTimer <= 1.5f) return;
    // Cleared before the object is handed over, so Update does nothing until the text is shown
    // again and the object is not queued twice.
    isInitiated = false;
    if (ObjectPools* pools = ObjectPools::Instance())
        pools->AddContainerRewardToQueue(gameObject());
    else
        engine::Destroy(gameObject());
}

void ResourceRewardText::ShowOn(engine::GameObject* rewardText, const std::string& text,
                                ResourceType resourceType) {
    if (ResourceRewardText* r = rewardText ? rewardText->GetComponent<ResourceRewardText>() : nullptr)
        r->ShowRewardFloatingTextWithResourceSprite(text, resourceType);
}
