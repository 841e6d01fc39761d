/*
 * Runs the entrance of a formation popup in two steps: the empty popup slides up, and only when
 * that ends does the subclass add its panels and the title drop in. A close button bubbles an
 * event from its panel, and the popup listens for it on itself, so a panel needs no link to its
 * host.
 */
#include "velmor/ui/formation/EmbattlePopup.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::ui {
namespace {

constexpr EventType<> REMOVE{"remove"};

constexpr const char* kSlideSound = "interface2";
constexpr double kHeight = 620;
constexpr double kRowWidth = 775;
constexpr double kSlideSeconds = 0.5;
constexpr double kTitleStartY = -100;

}  // namespace

void EmbattlePopup::addCloseButton(AnchorBox& panel) {
    panel.addChild(getIconButton("close_btn", {"button_close_btn", "button_close_selected_btn"},
                                 panel.owned([&panel] { panel.bubble(REMOVE); }), {.right = -25, .top = -28}));
}

EmbattlePopup::EmbattlePopup(double width, double panelGap)
    : GPopup(width, kHeight, {.isCenter = false}), panelGap_(panelGap) {
    addChild(getImage(kBackground), {.horizontalCenter = 0, .bottom = 0});
    listen(*this, REMOVE, [this] { remove(); });
}

void EmbattlePopup::onAddedToStage() {
    GPopup::onAddedToStage();
    // The top edge starts at the stage's bottom edge, out of sight, and ends 620 above it.
    setPosition((Config::SWF_W - width()) / 2, Config::SWF_H);
    Tween::to(*this, kSlideSeconds).y(Config::SWF_H - kHeight).onComplete(owned(&EmbattlePopup::onSlidIn));
    bubble(SoundEvent::PlaySfx, {kSlideSound, Manager::uiLibrary().getSound(kSlideSound)});
}

void EmbattlePopup::onSlidIn() {
    // This can't move to the constructor, where the subclass's override of the pure virtual
    // addPanels() is not yet in place.
    addPanels(*addChild(make<HBox>(panelGap_, VAlign::Middle, kRowWidth, kPanelHeight),
                        {.horizontalCenter = 0, .bottom = 20}));

    const auto title = addChild(VelmorScreen::getTitle("title_str_formation"));
    title->setPosition((width() - title->width()) / 2, kTitleStartY);
    Tween::to(*title, kSlideSeconds).y(0);
}

}  // namespace velmor::ui
