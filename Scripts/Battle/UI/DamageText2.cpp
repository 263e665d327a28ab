/*
 * Animates a floating damage number with its own simple physics and retires it after a fixed time.
 * ShowOn finds the component and starts it, Update moves the text, and the object then goes to the
 * pool, or is destroyed when no pool exists.
 */
#include "Battle/UI/DamageText2.h"

#include "Data/ObjectPools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/TextLabel.h"

// A pooled object still carries its last flight, so position, speeds, scale and timer are all set
// anew here.
void DamageText2::ShowThisTextDamage(int damage, engine::Color color) {
    if (textObjectAnimation) textObjectAnimation->Play("DamageText");
    transform().SetLocalScale({1, 1, 1});
    xPos = yPos = 0;
    xSpeed = engine::Random::Range(-1.f, 1.f);
    ySpeed = 3;
    xAcceleration = 0;
    // With an acceleration of -5 the number peaks after 0.6 seconds at about 0.9 and ends near
    // -1.1, below its start.
    yAcceleration = engine::Random::Range(-5.5f, -4.f);
    destructionTimer = 0;
    text = std::to_string(damage);
    if (textObject) {
        textObject->text = text;
        textObject->color = color;
        // Damage reads dark on the field, healing light.
        textObject->outlineColor = damage < 0 ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (textObjectTransform) textObjectTransform->SetLocalPosition({0, 0, 0});
}

void DamageText2::Update() {
    const float dt = engine::Time::deltaTime;
    xSpeed += xAcceleration * dt;
    ySpeed += yAcceleration * dt;
    xPos += xSpeed * dt;
    yPos += ySpeed * dt;
    if (textObjectTransform) textObjectTransform->SetLocalPosition({xPos, yPos, 0});
    destructionTimer += dt;
    if (destructionTimer <= secondsShown) return;
    if (ObjectPools* pools = ObjectPools::Instance())
        pools->AddDamageTextToQueue(gameObject());
    else
        engine::Destroy(gameObject());
}

void DamageText2::ShowOn(engine::GameObject* text, int damage, engine::Color color) {
    if (DamageText2* d = text ? text->GetComponent<DamageText2>() : nullptr)
        d->ShowThisTextDamage(damage, color);
}
