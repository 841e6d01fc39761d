/*
 * Sends the typed name up as an event and shows whichever players are then put into its result
 * list from outside. It does no searching of its own, and the list stays empty until results() is
 * filled. Each row decides from its player whether a request can be sent.
 */
#include "velmor/ui/friend/FindList.h"

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/friend/Friend.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/StyledInput.h"

namespace velmor::ui {
namespace {

constexpr int kTextSearch = 3206;
constexpr int kTextPlayerName = 3308;
constexpr int kTextAlreadyFriend = 3323;
constexpr int kTextAdd = 3439;

constexpr double kHeaderHeight = 88;
constexpr Size kInputSize{290, 56};

// The note and the button share the right end of the row, so at most one may show. A friend gets
// the note and a stranger the button.
class FriendFindItem : public PlayerItem {
public:
    FriendFindItem(double w, int playerRid)
        : PlayerItem(w, true),
          playerRid_(playerRid),
          tip_(addChild(getLabel(tr(kTextAlreadyFriend), "g_font1076_r"), {.right = 30, .verticalCenter = 0})),
          add_(addChild(createButton(kTextAdd, "add_btn", Friend::SEND_REQUEST), {.right = 20, .verticalCenter = 0})) {}

private:
    void drawItem(const Ref<model::FriendObj>& player) override {
        PlayerItem::drawItem(player);
        tip_->setVisible(player->isAddFriend);
        // The player can turn up in the results too. That row shows neither the button nor, unless
        // isAddFriend is set, the note.
        add_->setVisible(!player->isAddFriend && player->Rid != playerRid_);
    }

    int playerRid_;
    Ref<GLabel> tip_;
    Ref<GButton> add_;
};

}  // namespace

FindList::FindList(int playerRid, Size size) : AnchorBox(size.width, size.height) {
    addHeader();
    results_ = addChild(make<PlayerList>(size.width, size.height - kHeaderHeight), {.left = 0, .bottom = 0});
    // The player's own id is handed on to the rows, which need it to recognise the player.
    results_->list().setRowType<FriendFindItem>(size.width, playerRid);
}

void FindList::addHeader() {
    const auto header = addChild(make<HBox>(14, VAlign::Middle, 0, kHeaderHeight), {.horizontalCenter = 0, .top = 0});
    header->addChild(getLabel(captioned(kTextPlayerName), "g_font1021_l"));
    input_ = header->addChild(getTextInput("name_input", "textInput_B", kInputSize.width, kInputSize.height));
    header->addChild(getButton(tr(kTextSearch), "find_btn", owned(&FindList::search), ButtonTheme::buttonB));
}

void FindList::search() {
    // An empty name is dropped without a tip. Anything else, spaces included, goes out as typed.
    if (!input_->text().empty()) bubble(Friend::FIND_FRIEND, input_->text());
}

}  // namespace velmor::ui
