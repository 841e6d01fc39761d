#pragma once

#include "component/GSpriteUI.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::ui {

/// One screenful of the climb: the token on the last level cleared, and the next levels on the spots above it. Two
/// levels fill a page, so the token starts on one of the two lowest spots.
class TowerPage : public GSpriteUI {
public:
    static constexpr int kLevelsAPage = 2;
    static constexpr double kMoveSeconds = 0.5;

    /// Both bubble; the first carries the level whose button was used. The door is touched once.
    static constexpr EventType<int> LEVEL_CHOSEN{"levelChosen"};
    static constexpr EventType<> DOOR_TOUCHED{"doorTouched"};

    TowerPage(const Ref<model::CardObj>& captain, int currLevel, bool hasDoor);

    /// Whether that level is the lowest of the next page.
    bool endsAt(int level) const { return level == firstLevel_ + kLevelsAPage; }
    /// The token walks there in front of the rest. The level must lie on this page.
    void walkTo(int level, Callback<> onArrival);
    void setContentVisible(bool visible) { content_->setVisible(visible); }

private:
    Point spotOf(int level) const;
    void addCaption(int level);
    void addLevelButton(int level);
    void addDoor(Point spot);

    int firstLevel_;  ///< That of the lowest spot.
    Ref<GSpriteUI> content_;
    Ref<DisplayObject> token_;
    bool isDoorUsed_ = false;
};

}  // namespace velmor::ui
