#pragma once

#include "component/GButtonGroup.h"
#include "component/GQuadBatch.h"
#include "platform/display/Sprite.h"

namespace velmor::model {
class BarrierObj;
}

namespace velmor::ui {

/// The flags of the campaign map, and the dotted path between them.
class BarrierLine : public Sprite {
public:
    static constexpr int kLastFlag = 26;
    /// Bubbles with the stage's index.
    static constexpr EventType<int> FLAG_CHOSEN{"flagChosen"};

    /// In map pixels.
    static Point positionOf(int index);

    BarrierLine();

    /// Draws the stages up to `frontier`, whose index is at most `kLastFlag`.
    void build(const Ref<model::BarrierObj>& frontier);
    /// Taps the saved flag or, failing that, this one. A flag that is not drawn is passed over.
    void selectFlag(int fallback);
    void clearSelection();

private:
    static constexpr int kNoFlag = -1;

    void addDots(Point from, Point to);
    void addFlag(int index);
    void removeLastFlag();
    void redrawFrontier();
    void onFlag(int index);

    /// The flag chosen last, unless that was the frontier's.
    static inline int SAVE_BARRIER_ID = kNoFlag;

    Ref<model::BarrierObj> frontier_;
    Subscription frontierWatch_;
    Ref<GQuadBatch> path_;
    Ref<Sprite> posts_;  // one child for each stage: its flag with all that surrounds it
    std::vector<Ref<GButton>> flags_;
    GButtonGroup group_;
};

}  // namespace velmor::ui
