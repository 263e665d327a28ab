#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawContext;

// Base of everything the renderer draws. While live it sits in the draw list; the renderer sorts
// the list by render layer (higher in front), then world z (larger first, so a smaller z is in
// front), then creation order.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;
    std::uint64_t creationOrder() const { return creationOrder_; }
    // The z the draw order uses; the object's world z unless a drawable says otherwise.
    virtual float SortZ() const;
    virtual void Draw(DrawContext& ctx) = 0;

    // Every live drawable, in no particular order.
    static const std::vector<Drawable*>& LiveDrawables();

protected:
    void OnEnable() final;
    void OnDisable() final;
    // What subclasses use instead of OnEnable / OnDisable.
    virtual void OnBecameLive() {}
    virtual void OnStoppedBeingLive() {}

private:
    std::uint64_t creationOrder_;
    std::size_t slot_ = SIZE_MAX;
};

}  // namespace engine
