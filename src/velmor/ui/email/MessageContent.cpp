/*
 * Shows messages as a vertical list of worded rows, with a replay button on those of fights. A
 * row's text is a language template filled with the message's arguments, and its button raises an
 * event with the message's id.
 */
#include "velmor/ui/email/MessageContent.h"

#include "core/text/Langage.h"
#include "platform/text/Markup.h"
#include "platform/value/Text.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/email/Email.h"

namespace velmor::ui {
namespace {

constexpr double kRowHeight = 70;
constexpr double kRowGap = 3;
constexpr double kTextInset = 22;
constexpr double kButtonRoom = 90;

/// The arguments hold other players' names, so only the text around them is markup.
std::string wordingOf(const model::MessageObj& message) {
    Value::List arguments;
    // The comma only separates: "Ann,12" gives two arguments in that order, Ann and 12.
    for (const std::string& piece : split(message.Param, ",")) arguments.push_back(escapeMarkup(piece));
    return installedLanguage().replaceArr(message.LanguageId, arguments);
}

class MassageItem : public VelmorListItem<model::MessageObj> {
public:
    explicit MassageItem(double w) : VelmorListItem(w, kRowHeight) {
        setShowsSelection(false);
        // In a row 700 wide the text gets 700 - 22 - 90 = 588 and ends at 610, so the button has
        // from there to 678.
        text_ = addChild(getTrueTypeLabel({}, "g_font1013_l", w - kTextInset - kButtonRoom),
                         {.left = kTextInset, .verticalCenter = 0});
        text_->setWordWrap(true);
        // The id is read at the tap, so the one handler serves whatever message the row holds by
        // then.
        replay_ = addChild(
            getIconButton("type_btn", {"icon_view"}, owned([this] { bubble(Email::VIEW_COMBAT, data()->Id); })),
            {.right = kTextInset, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<model::MessageObj>& message) override {
        text_->setText(wordingOf(*message));
        replay_->setVisible(message->Type == model::MessageObj::kFightType);
    }

    Ref<GLabel> text_;
    Ref<GButton> replay_;
};

}  // namespace

MessageContent::MessageContent(const Items& rows, Size size) {
    setSize(size.width, size.height);
    setLayout(verticalLayout({.gap = kRowGap}));
    setRowType<MassageItem>(size.width);
    setDataProvider(rows);
}

}  // namespace velmor::ui
