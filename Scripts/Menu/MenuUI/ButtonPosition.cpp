/*
 * Fits a button to what other objects actually draw, using their world bounds to set its x
 * position and its x scale. Enabling starts a sequence that waits one frame and then calls
 * PlaceAndSize. The two references are handled independently there, so a button may be moved,
 * stretched, both or neither.
 */
#include "Menu/MenuUI/ButtonPosition.h"

#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {
engine::Sequence PlaceNextFrame(ButtonPosition* self) {
    co_await engine::NextFrame();
    self->PlaceAndSize();
}
}  // namespace

void ButtonPosition::OnEnable() {
    StartSequence(PlaceNextFrame(this));
}

bool ButtonPosition::DrawnBounds(engine::GameObject* object, engine::RectF& bounds) {
    if (!object) return false;
    if (auto* text = object->GetComponent<engine::TextLabel>()) {
        bounds = text->WorldBounds();
        return true;
    }
    // A renderer with no sprite set counts as drawing nothing, so its bounds are not used.
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite) {
        bounds = sprite->WorldBounds();
        return true;
    }
    return false;
}

void ButtonPosition::PlaceAndSize() {
    engine::RectF r;
    if (objectToMoveFrom) {
        if (DrawnBounds(objectToMoveFrom.get(), r)) {
            engine::Vec3 p = transform().position();
            // The setting names the side the other element is on. With bounds x 2, width 3 and
            // shift 0.5, left puts the button at 5.5 and right at 1.5.
            p.x = objectPosition == Position::left ? r.x + r.w + shift : r.x - shift;
            transform().SetPosition(p);
        } else {
            engine::Log::Write("WARNING! ButtonPosition: " + objectToMoveFrom->name() +
                               " draws nothing to place beside");
        }
    }
    if (textOnAButton) {
        if (DrawnBounds(textOnAButton.get(), r)) {
            engine::Vec3 s = transform().localScale();
            // With k 0.5 and b 0.2, a text 4 wide gives an x scale of 2.2.
            s.x = r.w * k + b;
            transform().SetLocalScale(s);
        } else {
            engine::Log::Write("WARNING! ButtonPosition: " + textOnAButton->name() +
                               " has no text to size to");
        }
    }
}
