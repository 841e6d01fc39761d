/*
 * Slides chat lines through a clipped window, one after another. setText stores the line and
 * starts the slide if the box is hidden; when a line has left, onLineGone starts the next or hides
 * the box. The box's visibility thus doubles as the busy flag.
 */
#include "velmor/ui/hall/ChatBar.h"

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"
#include "velmor/events/HallEvent.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr Size kBoxSize{180, 50};
constexpr Rect kWindow{17, 5, 157, 40};  ///< Ends inside the frame.
constexpr double kEntryY = 40;
constexpr double kRestY = 5;
constexpr double kExitY = -30;
constexpr double kSlideSeconds = 0.5;
constexpr double kStayMilliseconds = 4000;

}  // namespace

ChatBar::ChatBar() {
    addBox();
    addChild(getIconButton("showChat_btn", {"icon_chatShow", "icon_chatShow_2", "icon_chatShow_2"},
                           owned([this] { bubble(HallEvent::CHAT); })));
}

void ChatBar::addBox() {
    box_ = addChild(make<AnchorBox>(kBoxSize.width, kBoxSize.height), {.left = 40, .verticalCenter = 0});
    box_->setVisible(false);
    box_->addChild(getScale9Image("border_18", {16, 18, 10, 10}, kBoxSize.width, kBoxSize.height));
    onTouchEnd(*box_, owned([this] { bubble(HallEvent::CHAT); }));

    const auto window = box_->addChild(make<Sprite>());
    window->setPosition(kWindow.x, kWindow.y);
    window->setClipRect(Rect{0, 0, kWindow.width, kWindow.height});
    label_ = window->addChild(getTrueTypeLabel({}, "g_font1079_l"));
    // Keeps a chat line plain text, so that tags in it are not read as markup.
    label_->setHtml(false);
}

void ChatBar::setText(std::string line) {
    waitingLine_ = std::move(line);
    if (!box_->isVisible()) showWaitingLine();
}

void ChatBar::showWaitingLine() {
    box_->setVisible(true);
    label_->setText(std::exchange(waitingLine_, {}));
    label_->setY(kEntryY);
    Tween::to(*label_, kSlideSeconds).y(kRestY);
    // The stay counts from the start of the entry slide: 0.5 s in, 3.5 s at rest, then 0.5 s out.
    after(kStayMilliseconds,
          [this] { Tween::to(*label_, kSlideSeconds).y(kExitY).onComplete(owned(&ChatBar::onLineGone)); });
}

void ChatBar::onLineGone() {
    // An empty string counts as no line waiting.
    if (waitingLine_.empty()) return box_->setVisible(false);
    showWaitingLine();
}

}  // namespace velmor::ui
