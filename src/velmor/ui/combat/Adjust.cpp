/*
 * Lays a layer over the battlefield between two waves and turns touches on the player's own
 * fighters into requests. A touch makes a copy that follows the finger while the fighter stays
 * put; on release the copy is dropped and the result is a seat swap, a question about revival, or
 * nothing. drag_ holds a value just from the start of such a touch to its end, and the steps in
 * between rely on it. The arrow ends the pause and removes the layer.
 */
#include "velmor/ui/combat/Adjust.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "core/utils/AnimationUtil.h"
#include "velmor/GameConfig.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/game/combat/CardViewList.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/game/combat/Seats.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::ui {
namespace {

constexpr int kTextRevive = 3001;
constexpr Size kFace{GameConfig::S_F_CARD_W, GameConfig::S_F_CARD_H};
constexpr Size kArt{GameConfig::S_CARD_W, GameConfig::S_CARD_H};
// Ten units wider than the card on each side.
constexpr Size kSeatFrame{kFace.width + 20, kFace.height + 20};
constexpr double kDraggedAlpha = 0.7;

void pulse(DisplayObject& object) {
    AnimationUtil().fadeInOut(object, 0.5, 0.3);
}

// The picture that is dragged in the fighter's place: a tombstone for the fallen, else the card's
// face. The tombstone is lowered by the difference between the fighter's height and its card's,
// e.g. by 20 for heights of 120 and 100.
Ref<DisplayObject> dragCopyOf(const game::CombatCard& fighter) {
    if (fighter.cardObj()->IsDie) {
        const auto tombstone = getImage("tombstone");
        tombstone->centerPivot();
        tombstone->setPosition(fighter.x(), fighter.y() + fighter.cardHeight() - fighter.card().cardHeight());
        return tombstone;
    }
    const auto face = make<game::Card>(fighter.cardObj(), kArt, kFace, true);
    face->setPivot(kFace.width / 2, kFace.height / 2);
    face->setPosition(fighter.position());
    return face;
}

}  // namespace

Adjust::Adjust(int barrierId, Ref<game::CardViewList> cardViewList, double w, double h)
    : AnchorBox(w, h), barrierId_(barrierId), cardViewList_(std::move(cardViewList)) {}

void Adjust::initialize() {
    addSeatFrames();
    addArrow();
    for (const auto& [seat, view] : *cardViewList_) {
        // Hides the ui layer, where Combat puts the HP bars, for both sides; touches are heard on
        // the player's own fighters alone.
        view->ui().setVisible(false);
        if (!view->isSelf()) continue;
        listen(*view, TOUCH, [this, fighter = view.get()](const Touch& touch) { onFighterTouch(*fighter, touch); });
    }
}

void Adjust::addSeatFrames() {
    const auto frames = addChild(make<Sprite>());
    // The frames lie over the seats and would otherwise catch the touches meant for the fighters.
    frames->setTouchable(false);
    // Seats count from 1, which leaves 0 free to mean no seat.
    for (int seat = 1; seat <= GameConfig::PLAYER_ZY_ID; ++seat) {
        const Rect box = frameOf(seat);
        frames->addChild(getImage("adjustFrame", box.width, box.height, "seat_" + std::to_string(seat)))
            ->setPosition(box.x, box.y);
    }
    pulse(*frames);
}

void Adjust::addArrow() {
    const auto arrow = addChild(getImage("combatAdjustArrow"), kCentered);
    pulse(*arrow);
    listen(*arrow, TOUCH, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        // Bubbled before the removal, since a view without a parent has nothing to bubble through.
        bubble(NEXT_COMBAT);
        removeFromParent(true);
    });
}

Rect Adjust::frameOf(int seat) const {
    const Point center = game::seatCenter(seat, {width(), height()});
    return {center.x - kSeatFrame.width / 2, center.y - kSeatFrame.height / 2, kSeatFrame.width, kSeatFrame.height};
}

// Tests the same rectangles that are drawn. Should two overlap, the lower seat number wins.
int Adjust::seatAt(Point point) const {
    for (int seat = 1; seat <= GameConfig::PLAYER_ZY_ID; ++seat) {
        if (frameOf(seat).contains(point)) return seat;
    }
    return 0;
}

// Takes one touch through its phases. Whatever is neither Began nor Moved ends the drag, but just
// Ended drops first, so an interrupted touch cleans up without asking for anything.
void Adjust::onFighterTouch(game::CombatCard& fighter, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return beginDrag(fighter);
    if (!drag_) return;  // the finger was down before the wave ended
    if (touch.phase == TouchPhase::Moved) return moveDrag(fighter, touch);
    if (touch.phase == TouchPhase::Ended) drop(fighter, touch);
    endDrag(fighter);
}

void Adjust::beginDrag(game::CombatCard& fighter) {
    const auto copy = addChild(dragCopyOf(fighter));
    copy->setTouchable(false);
    // Keeps the starting point, by which drop tells a tap from a drag, and the seat the fighter
    // stands on now.
    drag_ = Drag{copy, copy->position(), seatAt(fighter.position())};
    if (fighter.cardObj()->IsDie) fighter.card().setTouch(false);
}

void Adjust::moveDrag(game::CombatCard& fighter, const Touch& touch) {
    DisplayObject& copy = *drag_->copy;
    copy.setAlpha(kDraggedAlpha);
    copy.setPosition(copy.position() + touch.movementIn(*this));
    // A living fighter's card has its touch switched off once the copy has left its start, a
    // fallen one's already in beginDrag; endDrag switches both on again.
    if (copy.position() != drag_->start) fighter.card().setTouch(false);
}

// A fallen fighter whose copy is still at its start was tapped, and revival is offered; once
// dragged, it swaps seats like a living one. The finger's place decides the seat, not the copy's:
// from seat 2 to seat 5 gives {2, 5}, while a release outside the frames or on the own seat asks
// for nothing.
void Adjust::drop(game::CombatCard& fighter, const Touch& touch) {
    if (fighter.cardObj()->IsDie && drag_->copy->position() == drag_->start) return offerRevival(fighter);
    const int seat = seatAt(touch.locationIn(*this));
    if (seat != 0 && seat != drag_->originSeat) bubble(ADJUST_COMBAT_CARD, {drag_->originSeat, seat});
}

// Must run after drop, which still reads drag_.
void Adjust::endDrag(game::CombatCard& fighter) {
    drag_->copy->removeFromParent(true);
    drag_.reset();
    fighter.card().setTouch(true);
}

void Adjust::offerRevival(game::CombatCard& fighter) {
    const model::CardObj& card = *fighter.cardObj();
    // The seat it joined the fight on, which a swap leaves in its record; the reply names the seat it stands on.
    const auto revive = [this, &fighter] {
        // The record is read again when the player agrees, as the question may have stood open for
        // a while. The request bubbles from the fighter, not from this layer.
        const model::CardObj& fallen = *fighter.cardObj();
        fighter.bubble(RESURRECTION, {barrierId_, fallen.Id, fallen.Position});
    };
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextRevive, tr(card.ConfigObj->Name), card.ResurgenceGold),
                       .onYes = owned(revive)});
}

}  // namespace velmor::ui
