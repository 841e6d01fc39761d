/*
 * Shows the handbook as a list of cards with a row of filters, and swaps the list for a page when
 * a card is chosen. initData() stores the card lists, which must be in place before initialize()
 * builds the filters on them. Each filter hands its list to the one HandBookList, and the page's
 * own event brings that list back.
 */
#include "velmor/ui/handBook/HandBook.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "velmor/ui/handBook/HandBookCardContent.h"
#include "velmor/ui/handBook/HandBookList.h"

namespace velmor::ui {
namespace {

constexpr int kTextAll = 3012;
constexpr int kTextRoles = 3617;
constexpr int kTextHeroes = 3618;

constexpr Size kBarSize{720, 50};
constexpr double kFilterWidth = 110;

}  // namespace

void HandBook::initData(const HandBookArgs& args) {
    args_ = args;
    setData(Manager::uiLibrary().getTextureAtlasItem(kAtlas, "background"));
}

void HandBook::initialize() {
    VelmorScreen::initialize();
    list_ = addChild(make<HandBookList>(), kCentered);
    listen(*list_, HandBookList::SHOW_CARD_CONTENT, &HandBook::showCardContent);
    listen(*list_, HandBookList::REMOVE_HAND_BOOK, [this] { remove(); });
    addFilterBar();
    // Pressing the first filter in code both marks it and fills the list. It needs list_ and the
    // buttons to exist, so it comes last.
    filters_.group().front()->trigger();
}

void HandBook::addFilterBar() {
    const auto bar = addChild(make<AnchorBox>(kBarSize.width, kBarSize.height), {.horizontalCenter = 0, .bottom = 0});
    bar->addChild(getImage("handbook_bar", kBarSize.width, kBarSize.height));
    const auto buttons = bar->addChild(make<HBox>(10), kCentered);
    const auto addFilter = [&](int label, std::string name, const model::Rows<model::ConfigCardObj>& definitions) {
        // The callback keeps a reference to the definitions, which is why the filters are given
        // the lists in the member args_ and not copies local to this method.
        const auto choose = [this, &definitions](GButton& button) {
            filters_.clickButton(button);
            list_->setList(definitions);
        };
        filters_.addButton(buttons->addChild(
            getButton(tr(label), std::move(name), owned(choose), ButtonTheme::buttonD, kFilterWidth, kBarSize.height)));
    };
    addFilter(kTextAll, "all_btn", args_.lists.all);
    addFilter(kTextRoles, "role_btn", args_.lists.roles);
    addFilter(kTextHeroes, "hero_btn", args_.lists.heroes);
}

void HandBook::showCardContent(const Ref<model::ConfigCardObj>& definition) {
    // The list is hidden rather than removed, so it still holds the chosen filter's cards when the
    // page closes.
    list_->setVisible(false);
    HandBookCardContent& page = *addChild(make<HandBookCardContent>(definition), kCentered);
    // The page is captured by plain reference, since it is the page itself that sends this event.
    listen(page, HandBookCardContent::SHOW_HAND_BOOK_LIST, [this, &page] {
        page.removeFromParent();
        list_->setVisible(true);
    });
}

}  // namespace velmor::ui
