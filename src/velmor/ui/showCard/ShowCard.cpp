/*
 * Plays a timed show around one card and then offers a button to close it. initialize starts the
 * background and the opening burst at once and schedules the rest: the card at 800 ms, the caption
 * and glow at 1200 ms, the button at 3000 ms. The steps share args_, which must be set before
 * initialize, and the child order, which decides what covers what.
 */
#include "velmor/ui/showCard/ShowCard.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "core/text/Langage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/RotationEffect.h"

namespace velmor::ui {
namespace {

constexpr int kTextOk = 3008;

constexpr char kJingle[] = "showCardMusic";
constexpr Point kCardCenter{568, 290};
constexpr Point kStarCenter{568, 300};

// Milliseconds from the start.
constexpr double kCardTime = 800;
constexpr double kCaptionTime = 1200;
constexpr double kButtonTime = 3000;

// A type without a case of its own gets the last caption.
std::string_view captionOf(route::ShowCard::Type type) {
    switch (type) {
        case route::ShowCard::Type::transformation: return "showCard_thText";
        case route::ShowCard::Type::gained: return "showCard_getText";
        default: return "showCard_evoText";
    }
}

// With the pivot in the middle, the position names the object's centre, and later scaling grows it
// evenly to all sides. Returns the same object, so the call can be nested in addChild.
template <class Object>
Ref<Object> centeredOn(Point center, Ref<Object> object) {
    object->centerPivot();
    object->setPosition(center);
    return object;
}

// If the atlas is missing, the clip gets an empty list of frames instead of a read through null.
Ref<MovieClip> loopingEffect(std::string_view atlasName, Point center, double scale) {
    const auto atlas = Manager::uiLibrary().getTextureAtlas(atlasName);
    const auto clip =
        centeredOn(center, make<MovieClip>(atlas ? atlas->getTextures("Skill_") : std::vector<TexturePtr>{}));
    clip->setName(std::string(atlasName));
    clip->setScale(scale);
    return clip;
}

/// Plays once and goes.
Ref<MovieClip> burst(std::string_view atlasName, Point center, double scale) {
    const auto clip = loopingEffect(atlasName, center, scale);
    // The handler captures a plain reference: a clip that held a counted reference to itself in
    // its own listener would keep itself alive.
    clip->listen(*clip, MovieClip::COMPLETE, [&object = *clip] { object.removeFromParent(); });
    return clip;
}

void fadeIn(DisplayObject& object, double seconds) {
    object.setAlpha(0);
    Tween::to(object, seconds).alpha(1);
}

}  // namespace

ShowCard::ShowCard() : AnchorBox(Config::SWF_W, Config::SWF_H) {}

void ShowCard::initialize() {
    AnchorBox::initialize();
    addBackground();
    open();
    // The three times count from this moment and not from one another.
    after(kCardTime, &ShowCard::showCard);
    after(kCaptionTime, &ShowCard::showCaption);
    after(kButtonTime, &ShowCard::showButton);
}

void ShowCard::addBackground() {
    GImage& background = *addChild(centeredOn({Config::SWF_W / 2.0, Config::SWF_H / 2.0}, getImage("showCard_bg")));
    // Fits the picture to the stage height: 320 on a stage of 640 gives a scale of 2. A picture
    // without height is skipped, as it would mean a division by zero.
    if (background.height() > 0) background.setScale(Config::SWF_H / background.height());
    background.setAlpha(0.5);
    // Two tweens in a row: full brightness after 2 s, then 3.5 s of scaling, so the background
    // rests 5.5 s after the start.
    Tween::to(background, 2).alpha(1).onComplete(owned([&background] { Tween::to(background, 3.5).scale(1.5); }));
}

void ShowCard::open() {
    Tween::to(*addChild(burst("Skill_9999_sj", kCardCenter, 3.6)), 2).scale(1.2);
    bubble(SoundEvent::PlaySfx, {.name = kJingle, .sfx = Manager::uiLibrary().getSound(kJingle)});
}

void ShowCard::showCard() {
    // The order sets the layers: the looping effect behind, the card on it, the star burst in
    // front.
    addChild(loopingEffect("Skill_10000_sj", kCardCenter, 2.1));
    fadeIn(*addChild(centeredOn(kCardCenter, make<CardAvatar>(args_.card))), 2);
    addChild(burst("Skill_10001_sj", kStarCenter, 2));
}

void ShowCard::showCaption() {
    const auto caption = getImage(captionOf(args_.type));
    // The position is the caption's centre: at a height of 50 it lies 120 above the bottom edge,
    // which leaves 95 below the caption.
    fadeIn(*addChild(centeredOn({Config::SWF_W / 2.0, Config::SWF_H - 70 - caption->height()}, caption)), 0.6);

    const auto glow = getImage("showCard_glow");
    glow->setScale(2);
    // Index 1 puts the glow just above the background, which was added first, and so behind the
    // card that is already there.
    addChildAt(centeredOn(kCardCenter, make<RotationEffect>(glow)), 1);
}

void ShowCard::showButton() {
    addChild(getButton(tr(kTextOk), "yes_btn", owned(&ShowCard::remove), ButtonTheme::buttonB),
             {.horizontalCenter = 0, .bottom = 30});
}

}  // namespace velmor::ui
