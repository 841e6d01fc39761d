/*
 * Builds a fighter's face from its card record: the frame at once, the art and badges as soon as
 * the combat library has the texture. The constructor tries to draw, and only a failed try queues
 * the file and draws again when loading ends. Taps are checked against the face's own rectangle
 * before they bubble.
 */
#include "velmor/game/card/Card.h"

#include "core/Manager.h"
#include "core/resource/GetResourcePath.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::game {
namespace {

constexpr Point kStyleBadgeCenter{5, 5};

Ref<Image> uiImage(const std::string& name) {
    return make<Image>(Manager::uiLibrary().getLibrary(name));
}

/// A sign centred on its plate, both centred on the origin.
Ref<Sprite> makeBadge(const std::string& plate, const std::string& sign) {
    auto badge = make<Sprite>();
    badge->addChild(uiImage(plate))->centerPivot();
    badge->addChild(uiImage(sign))->centerPivot();
    return badge;
}

// Styles 1 to 4 map to their own sign, so 3 gives "t3_str"; 11 and 12 have special ones. Any other
// style gives an empty name, which leaves the badge out.
std::string styleSign(int style) {
    if (style >= 1 && style <= 4) return "t" + std::to_string(style) + "_str";
    if (style == 11) return "s1_str";
    return style == 12 ? "s2_str" : "";
}

}  // namespace

Card::Card(Ref<model::CardObj> cardObj, Size art, Size frame, bool isFlipped)
    : GSprite(frame.width, frame.height), cardObj_(std::move(cardObj)), art_(art), isFlipped_(isFlipped) {
    // Added first, so the art and badges that come later lie above the frame.
    addChild(uiImage("card_quality_" + std::to_string(cardObj_->ConfigObj->QualityColor)))
        ->setSize(frame.width, frame.height);
    if (!drawArt()) loadArt();
    listen(*this, TOUCH, &Card::onTouch);
}

void Card::loadArt() {
    CombatLibrary& library = Manager::combatLibrary();
    library.enqueue(GetResourcePath::getFile(cardObj_->Card_URL));
    library.loadQueue(owned([this](double progress) {
        if (progress == 1) drawArt();
    }));
}

bool Card::drawArt() {
    const auto texture = Manager::combatLibrary().getTexture(cardObj_->ConfigObj->ResourceId);
    // Leaves before anything is added, so the call after loading can draw the art and both badges
    // from the start.
    if (!texture) return false;

    avatar_ = addChild(make<Image>(texture));
    avatar_->centerPivot();
    avatar_->setPosition(frameCenter());
    avatar_->setSize(art_.width, art_.height);
    // Negating the scale that the size has just set keeps the width, and the centred pivot keeps
    // the mirrored art in place.
    if (isFlipped_) avatar_->setScaleX(-avatar_->scaleX());
    addStarBadge();
    addStyleBadge();
    return true;
}

void Card::addStarBadge() {
    const model::ConfigCardObj& definition = *cardObj_->ConfigObj;
    const auto badge = addChild(makeBadge("card_star_" + std::to_string(definition.QualityColor),
                                          "number_white_" + std::to_string(definition.QualityCurrStar)));
    // The badge is centred on its origin, so half its height puts its lower edge on the frame's:
    // height 20 on a frame of 100 gives y 90.
    badge->setPosition(cardWidth() / 2, cardHeight() - badge->height() / 2);
}

void Card::addStyleBadge() {
    const std::string sign = styleSign(cardObj_->ConfigObj->Style);
    if (!sign.empty()) addChild(makeBadge("icon_ts", sign))->setPosition(kStyleBadgeCenter);
}

void Card::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !isTouch_) return;
    // Displaced by the face's own position, so a copy that is dragged about does not answer.
    const Point corner = localToGlobal(position());
    // At position (0, 0) the rectangle starts at the frame's corner; at (30, 0) it starts 30 units
    // further along the card's x axis.
    if (Rect{corner.x, corner.y, width(), height()}.contains(touch.position)) bubble(VIEW_CARD_DETAIL, cardObj_);
}

}  // namespace velmor::game
