#pragma once
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

// The arrow between two buildings in the send-units menu: a tap sends the sender's fighting units to the
// target (to attack it, or to help when both share a faction).
class SendUnitsSign : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::shared_ptr<const engine::Sprite> antsSprite;
    std::shared_ptr<const engine::Sprite> robotsSprite;
    engine::Ref<engine::SpriteRenderer> signFrameSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> signSpriteRenderer;
    ObjectRef signRotationHolder;
    ObjectRef textHolder;
    engine::Ref<engine::SpriteRenderer> unitSpriteRenderer;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::TextLabel> shadowText;
    ObjectRef buildingThatIsClicked;
    ObjectRef buildingThatSendsUnits;
    ObjectRef buildingThatIsBeingAttacked;

    // Makes a sign from its template under the clicked building's sign holder; null without the template.
    static SendUnitsSign* MakeSign(ObjectRef buildingThatIsClicked, ObjectRef buildingThatSendsUnits,
                                   ObjectRef buildingThatIsBeingAttacked);

    void CreateSign(ObjectRef clicked, ObjectRef sender, ObjectRef target);
    void PlaceSignAtCorrectPosition();
    void PaintSignInCorrectColor();
    void ShowSignNumber();
    void ClickSign();
    void OnPointerClick(const engine::PointerEventData&) override { ClickSign(); }

    static constexpr const char* helpColor = "#63e961";
    static constexpr const char* attackColor = "#ec273f";
};
