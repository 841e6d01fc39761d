/*
 * Lays out a tutorial step's words in one of two ways, settled once in the constructor. With a
 * hole, a bubble goes on the side that has more room, and an animated ring and hand mark the
 * hole's centre; without one, a banner spans the stage. The view is as large as the stage, so the
 * hole's coordinates serve unchanged as positions.
 */
#include "velmor/ui/guide/GuideSpeech.h"

#include "component/ComponentFactory.h"
#include "core/utils/AnimationUtil.h"
#include "velmor/Config.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/utils/SpriteFilpUtil.h"

namespace velmor::ui {
namespace {

constexpr Size kBubbleSize{490, 214};
/// How far below its top the bubble is level with the hole's centre.
constexpr double kBubbleLevel = kBubbleSize.height / 2 + 50;
constexpr double kBannerHeight = 385;
/// Both frames reach this far below the guide's figure.
constexpr double kFrameOverhang = 5;

constexpr double kPulseSeconds = 0.5;
constexpr Point kHandTravel{15, 7};

double bubbleTop(double holeCenterY) {
    // A centre at 300 gives a top of 143. One at 100 would give -57, so the bubble stops at 0.
    // Near the stage's lower edge the bubble moves up until its bottom is level with the centre.
    const double top = holeCenterY - kBubbleLevel;
    if (top < 0) return 0;
    return top + kBubbleSize.height > Config::SWF_H ? holeCenterY - kBubbleSize.height : top;
}

}  // namespace

GuideSpeech::GuideSpeech(const std::string& text, const std::optional<Rect>& hole)
    : GSpriteUI(Config::SWF_W, Config::SWF_H) {
    setTouchable(false);
    if (hole) {
        addBubble(text, *hole);
        addPointer(hole->center());
    } else {
        addBanner(text);
    }
}

void GuideSpeech::addBubble(const std::string& text, const Rect& hole) {
    const bool standsRight = hole.center().x < Config::SWF_W / 2.0;
    const auto bubble = addChild(make<Sprite>());
    // A hole in the right half at x 700 puts the bubble at 210, so that it ends where the hole
    // begins.
    bubble->setPosition(standsRight ? hole.right() : hole.x - kBubbleSize.width, bubbleTop(hole.center().y));

    const auto frame = make<GSpriteUI>(kBubbleSize.width, kBubbleSize.height);
    frame->addChild(getScale9Image("guide_frame", {200, 15, 9, 5}, kBubbleSize.width, 136),
                    {.bottom = -kFrameOverhang});
    frame->addChild(getImage("guide_role", 236, kBubbleSize.height));
    // Flips the frame with its figure but not the words, which are added to the bubble instead and
    // just get another x.
    if (standsRight) SpriteFilpUtil::filp(*frame);
    bubble->addChild(frame);
    bubble->addChild(make<BitmapLabel>(text, "g_font1007_l", 210, 2))->setPosition(standsRight ? 60 : 230, 100);
}

void GuideSpeech::addBanner(const std::string& text) {
    const auto banner = addChild(make<GSpriteUI>(Config::SWF_W, kBannerHeight), {.bottom = 0});
    banner->addChild(getScale9Image("guide_frame2", {39, 217, 5, 13}, Config::SWF_W, 275), {.bottom = -kFrameOverhang});
    banner->addChild(getImage("guide_role", 421, kBannerHeight));
    const auto words = banner->addChild(make<BitmapLabel>(text, "g_font1072_l", 460, 5));
    // Centres the words in a band from y 130 to 327: if they are 97 high, they start at 180.
    words->setPosition(440, (197 - words->height()) / 2 + 130);
}

void GuideSpeech::addPointer(Point target) {
    // In a plain sprite, so that their motion lays nothing out.
    const auto pointer = addChild(make<Sprite>());
    pointer->setPosition(target);

    const auto ring = pointer->addChild(getImage("guide_round"));
    // Makes the ring grow and shrink about the target instead of about its own corner.
    ring->centerPivot();
    AnimationUtil().zoomInOut(*ring, kPulseSeconds, 0.5);
    AnimationUtil().moveInOut(*pointer->addChild(getImage("guide_maniphalanx")), kPulseSeconds, {0, 0}, kHandTravel);
}

}  // namespace velmor::ui
