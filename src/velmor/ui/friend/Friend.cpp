/*
 * Builds one tab at a time and hands incoming rows to it. Each switch throws the old tab away and
 * creates a new one, which for friends and requests also asks for fresh data. The update methods
 * reach a tab through weak pointers, so rows for a tab that is gone are dropped.
 */
#include "velmor/ui/friend/Friend.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/ui/friend/FindList.h"
#include "velmor/ui/friend/FriendList.h"
#include "velmor/ui/friend/ProposerList.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextFriends = 3204;
constexpr int kTextRequests = 3205;
constexpr int kTextSearch = 3206;
constexpr int kTextHelp = 3643;

constexpr Size kSize{779, 526};

// The order must match the rows given to setData(), because navId() is compared with these values.
enum Tab { kFriendsTab, kRequestsTab, kSearchTab };

}  // namespace

Friend::Friend() : PagePopup(kSize.width, kSize.height) {}

void Friend::initData(const FriendArgs& args) {
    // Must be set before a tab is built: the friends and search tabs both read it.
    role_ = args.role;
    setData({.title = getImage("title_str_friend"),
             .navRows = {{tr(kTextFriends), "firends_btn"},
                         {tr(kTextRequests), "proposer_btn"},
                         {tr(kTextSearch), "find_btn"}},
             .chooseNavId = args.applyFriendCount > 0 ? kRequestsTab : kFriendsTab});
}

void Friend::initContent() {
    PagePopup::initContent();
    addChild(getHelpButton(kTextHelp), {.right = 64, .top = -16});
}

void Friend::navTrigger(const NavRow& /*row*/) {
    removeContentAll();
    // Cleared by hand so that a late reply can't reach a removed tab that something else still
    // keeps alive.
    friends_.reset();
    proposers_.reset();
    search_.reset();
    const Size room{content().width(), content().height()};
    switch (navId()) {
        case kFriendsTab:
            // Goes out before the tab exists, so the reply must come after this method has
            // finished; one that came during the call would find no tab.
            bubble(ASK_FRIEND);
            friends_ = content().addChild(make<FriendList>(role_, room));
            break;
        case kRequestsTab:
            bubble(ASK_PROPOSER);
            proposers_ = content().addChild(make<ProposerList>(room));
            break;
        case kSearchTab: search_ = content().addChild(make<FindList>(role_->Rid, room)); break;
    }
}

void Friend::updateFriendList(const model::Rows<model::FriendObj>& friends) {
    if (const auto tab = friends_.lock()) tab->show(friends);
}

void Friend::updateProposerList(const model::Rows<model::FriendObj>& proposers) {
    if (const auto tab = proposers_.lock()) tab->setDataProvider(proposers);
}

void Friend::findFriendList(const model::Rows<model::FriendObj>& players) {
    if (const auto tab = search_.lock()) tab->results().setDataProvider(players);
}

void Friend::applyFinish(int rid) {
    if (const auto tab = search_.lock()) tab->results().removePlayer(rid);
}

void Friend::addFriend(int rid) {
    // The friends tab needs no update here, as it asks for its list again whenever it is opened.
    if (const auto tab = proposers_.lock()) tab->removePlayer(rid);
}

}  // namespace velmor::ui
