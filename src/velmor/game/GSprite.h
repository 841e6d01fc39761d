#pragma once

#include "core/Platform.h"
#include "platform/display/Sprite.h"

namespace velmor::game {

/// The container of the battlefield's views. It disposes itself and its children when it leaves the stage.
class GSprite : public Sprite {
public:
    explicit GSprite(double innerWidth = 0, double innerHeight = 0);

    /// The size to lay out against, whatever it holds.
    double innerWidth() const { return inner_.width; }
    double innerHeight() const { return inner_.height; }

protected:
    void onRemovedFromStage() override;

private:
    Size inner_;
};

}  // namespace velmor::game
