/*
 * Draws an outline by adding child labels around the object's own label when Start runs.
 * Createoutline goes round the eight directions and CreateOutlineWithThisShift makes one copy for
 * each. Nothing links the copies to the label afterwards, and calling Createoutline again adds
 * eight more.
 */
#include "Text/TextOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"

void TextOutline::Start() {
    Createoutline();
}

void TextOutline::Createoutline() {
    // Sides lie at distance shift and corners about 1.41 times as far: 0.05 and 0.071.
    CreateOutlineWithThisShift(shift, 0);
    CreateOutlineWithThisShift(shift, -shift);
    CreateOutlineWithThisShift(0, -shift);
    CreateOutlineWithThisShift(-shift, -shift);
    CreateOutlineWithThisShift(-shift, 0);
    CreateOutlineWithThisShift(-shift, shift);
    CreateOutlineWithThisShift(0, shift);
    CreateOutlineWithThisShift(shift, shift);
}

void TextOutline::CreateOutlineWithThisShift(float xShift, float yShift) {
    const auto* label = gameObject()->GetComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::Error("TextOutline on " + gameObject()->name() + " has no text label");
        return;
    }
    engine::GameObject* copyObject =
        engine::GameObject::Create(gameObject()->name() + " outline", gameObject());
    // Relative to the label's object, which is the parent, so the outline moves with it.
    copyObject->transform().SetLocalPosition({xShift, yShift, depthBehindLabel});
    copyObject->SetRenderLayer(gameObject()->renderLayer());

    auto* copy = copyObject->AddComponent<engine::TextLabel>();
    copy->text = label->text;
    copy->offsetZ = label->offsetZ;
    copy->characterSize = label->characterSize;
    copy->lineSpacing = label->lineSpacing;
    copy->anchor = label->anchor;
    copy->alignment = label->alignment;
    copy->tabSize = label->tabSize;
    copy->fontSize = label->fontSize;
    copy->fontStyle = label->fontStyle;
    copy->richText = label->richText;
    // The colour is the one setting not taken from the label.
    copy->color = outlineColor;
}
