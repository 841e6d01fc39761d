#pragma once

#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "velmor/game/GSprite.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::game {

/// A fighter's face: the frame, with its corner at the origin, the art and the badges. Art that is not in the combat
/// library is loaded, and the frame stands alone meanwhile. A tap bubbles `VIEW_CARD_DETAIL`.
class Card : public GSprite {
public:
    Card(Ref<model::CardObj> cardObj, Size art, Size frame, bool isFlipped = false);

    const Ref<model::CardObj>& cardObj() const { return cardObj_; }
    /// The frame's size.
    double cardWidth() const { return innerWidth(); }
    double cardHeight() const { return innerHeight(); }
    Point frameCenter() const { return {cardWidth() / 2, cardHeight() / 2}; }
    /// Null until the art is there.
    const Ref<Image>& avatar() const { return avatar_; }

    /// Mirrors the art that is drawn from now on; art already shown stays as it is.
    void filp() { isFlipped_ = true; }

    bool isTouch() const { return isTouch_; }
    void setTouch(bool isTouch) { isTouch_ = isTouch; }

private:
    void loadArt();
    bool drawArt();
    void addStarBadge();
    void addStyleBadge();
    void onTouch(const Touch& touch);

    Ref<model::CardObj> cardObj_;
    Size art_;
    Ref<Image> avatar_;
    bool isFlipped_;
    bool isTouch_ = true;
};

}  // namespace velmor::game
