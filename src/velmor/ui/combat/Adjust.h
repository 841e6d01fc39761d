#pragma once

#include "component/layout/AnchorBox.h"
#include "platform/display/Touch.h"

namespace velmor::game {
class CardViewList;
class CombatCard;
}  // namespace velmor::game

namespace velmor::ui {

struct SeatSwap {
    int p1 = 0;
    int p2 = 0;
};

struct Revival {
    int barrierId = 0;
    std::string id;    ///< The card's.
    int position = 0;  ///< The seat it joined the fight on; a swap between waves leaves it as it was.
};

/// The pause between two waves: the player drags fighters to other seats, taps the fallen to revive them, and goes on
/// by the arrow. It only asks; the fighters move and rise when the server has answered.
class Adjust : public AnchorBox {
public:
    static constexpr EventType<SeatSwap> ADJUST_COMBAT_CARD{"adjustCombatCard"};
    static constexpr EventType<Revival> RESURRECTION{"resurrection"};
    static constexpr EventType<> NEXT_COMBAT{"nextCombat"};

    Adjust(int barrierId, Ref<game::CardViewList> cardViewList, double w, double h);

protected:
    void initialize() override;

private:
    struct Drag {
        Ref<DisplayObject> copy;
        Point start;
        int originSeat = 0;
    };

    void addSeatFrames();
    void addArrow();
    Rect frameOf(int seat) const;
    /// 0 outside the nine frames.
    int seatAt(Point point) const;

    void onFighterTouch(game::CombatCard& fighter, const Touch& touch);
    void beginDrag(game::CombatCard& fighter);
    void moveDrag(game::CombatCard& fighter, const Touch& touch);
    void drop(game::CombatCard& fighter, const Touch& touch);
    void endDrag(game::CombatCard& fighter);
    void offerRevival(game::CombatCard& fighter);

    int barrierId_;
    Ref<game::CardViewList> cardViewList_;
    std::optional<Drag> drag_;
};

}  // namespace velmor::ui
