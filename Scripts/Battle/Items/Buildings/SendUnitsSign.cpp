/*
 * Creates, places, colours and numbers the arrow shown at a clicked building for a pair of sender
 * and target, and carries out the order when it is tapped. The clicked building is one end of the
 * pair, and comparing it with the sender decides which side the sign sits on, whose colour the
 * frame takes and where the number goes. The three building references are stored first, since
 * every later step reads them.
 */
#include "Battle/Items/Buildings/SendUnitsSign.h"

#include <algorithm>
#include <cmath>

#include "Battle/Items/Buildings/Building.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/SaveLoad/GameData.h"
#include "HelperMethods.h"
#include "engine/core/Random.h"

namespace {
// Gives null both for an empty reference and for an object without a Building, so callers need a
// single check.
Building* BuildingOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<Building>() : nullptr;
}
}  // namespace

// The clicked building supplies the parent holder, so without it no sign is made, just as without
// the template.
SendUnitsSign* SendUnitsSign::MakeSign(ObjectRef clicked, ObjectRef sender, ObjectRef target) {
    Building* b = BuildingOf(clicked);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* t =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::sendUnitsSignPrefab) : nullptr;
    if (!b || !t) return nullptr;
    engine::GameObject* g = engine::Templates::Instantiate(t, b->holderForSignsToAndFromOtherBuildings.get());
    SendUnitsSign* sign = g ? g->GetComponent<SendUnitsSign>() : nullptr;
    if (!sign) return nullptr;
    sign->CreateSign(clicked, sender, target);
    return sign;
}

void SendUnitsSign::CreateSign(ObjectRef clicked, ObjectRef sender, ObjectRef target) {
    buildingThatIsClicked = clicked;
    buildingThatSendsUnits = sender;
    buildingThatIsBeingAttacked = target;
    PlaceSignAtCorrectPosition();
    PaintSignInCorrectColor();
    ShowSignNumber();
}

// Puts the sign on the line between the two buildings, near the clicked one, and turns the arrow
// from sender towards target.
void SendUnitsSign::PlaceSignAtCorrectPosition() {
    Building* clicked = BuildingOf(buildingThatIsClicked);
    engine::GameObject* sender = buildingThatSendsUnits.get();
    engine::GameObject* target = buildingThatIsBeingAttacked.get();
    if (!clicked || !sender || !target) return;
    engine::Transform& t = gameObject()->transform();
    if (engine::GameObject* holder = clicked->holderForSignsToAndFromOtherBuildings.get())
        t.SetParent(holder, false);
    t.SetLocalScale({1, 1, 1});
    const engine::Vec3 a = sender->transform().localPosition(), b = target->transform().localPosition();
    engine::Vec2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Two buildings on the same spot have no direction; the zero vector avoids a division by zero
    // and leaves the sign at the holder's origin.
    const engine::Vec2 u = length <= 0.00001f ? engine::Vec2{0, 0} : d / length;
    // The offset is a tenth of the distance, held between 2 and 5, and negative when the target
    // was clicked. With the sender at (0, 0) and the target at (30, 40), the length is 50 and k is
    // 5: the sign sits at (3, 4) from a clicked sender, or at (-3, -4) from a clicked target,
    // which is the side facing the sender.
    const float k =
        std::clamp(length / 10.f, 2.f, 5.f) * (buildingThatIsClicked == buildingThatSendsUnits ? 1.f : -1.f);
    // The tiny random part gives overlapping signs slightly different depths.
    t.SetLocalPosition({u.x * k, u.y * k, -9.f + engine::Random::value() / 10000.f});
    if (engine::GameObject* arrow = signRotationHolder.get())
        arrow->transform().SetLocalEulerAngles(
            {0, 0, -HelperMethods::TransformDirectionToDegreesClockWise(u)});
}

void SendUnitsSign::PaintSignInCorrectColor() {
    Building* sender = BuildingOf(buildingThatSendsUnits);
    Building* target = BuildingOf(buildingThatIsBeingAttacked);
    if (!sender || !target || !sender->buildingData || !target->buildingData) return;
    // The frame shows the faction at the far end of the arrow, as the player already knows which
    // building was clicked.
    Building* other = buildingThatIsClicked == buildingThatSendsUnits ? target : sender;
    if (engine::SpriteRenderer* frame = signFrameSpriteRenderer.get())
        frame->color = ColorStaticData::GetBuildingDamageColor(other->buildingData->faction);
    if (engine::SpriteRenderer* s = signSpriteRenderer.get())
        s->color = ColorStaticData::GetColorFromString(
            sender->buildingData->faction == target->buildingData->faction ? helpColor : attackColor);
}

void SendUnitsSign::ShowSignNumber() {
    Building* sender = BuildingOf(buildingThatSendsUnits);
    if (!sender || !sender->buildingData) return;
    // The count is taken once, when the sign is made; nothing in this class refreshes it later.
    const std::string number = std::to_string(sender->GetNumberOfAttackingUnitsOfThisBuilding());
    if (engine::TextLabel* l = text.get()) l->text = number;
    if (engine::TextLabel* l = shadowText.get()) l->text = number;
    // On a clicked sender the number moves to a world position beside that building, with an
    // offset that grows with the zoom: at zoom 2 it is 2.2 across and 2.4 up. Otherwise it stays
    // where the template put it.
    if (buildingThatIsClicked == buildingThatSendsUnits)
        if (engine::GameObject* h = textHolder.get()) {
            const engine::Vec3 p = sender->gameObject()->transform().position();
            const float zoom = BattleData::Zoom();
            h->transform().SetPosition({p.x + zoom * 1.1f, p.y + zoom * 1.2f, -4});
        }
    // Every faction other than ROBOT gets the ant picture.
    if (engine::SpriteRenderer* icon = unitSpriteRenderer.get())
        icon->sprite = sender->buildingData->faction == Faction::ROBOT ? robotsSprite : antsSprite;
}

void SendUnitsSign::ClickSign() {
    Building* sender = BuildingOf(buildingThatSendsUnits);
    Building* target = BuildingOf(buildingThatIsBeingAttacked);
    if (!sender || !target) return;
    // A local copy, because the member goes away with the sign while the send below still needs
    // the target.
    const ObjectRef targetRef = buildingThatIsBeingAttacked;
    // Deselecting destroys this sign with the others: nothing of it is read after this point.
    sender->DeselectItem();
    target->DeselectItem();
    sender->SendAttackAndDefenceUnitsToThisBuilding(targetRef);
    if (GameData* data = GameData::Instance(); data && data->gameDataValues) {
        data->gameDataValues->shouldTeachPlayerThatHeCanTapBaseToSendUnits = false;
        data->gameDataValues->playerHasTappedBaseToSendUnitsAtLeasOneTime = true;
    }
}
