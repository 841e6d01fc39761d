#pragma once

#include "component/layout/VBox.h"
#include "velmor/module/pvp/PvpState.h"

namespace velmor {
class GLabel;
}

namespace velmor::ui {

/// The uncollected honour of a room or a seat, with the button that collects it.
class CollectBlock : public VBox {
public:
    enum class Source { room = 1, seat };

    CollectBlock(Source source, const model::UncollectedHonour& honour);

    /// One second has passed.
    void tick();
    void updateHonour(const model::HonourUpdate& left);

private:
    void drawAmount();
    void collect();

    Source source_;
    model::UncollectedHonour honour_;
    Ref<GLabel> amount_;
};

}  // namespace velmor::ui
