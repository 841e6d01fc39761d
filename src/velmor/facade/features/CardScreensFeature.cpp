/*
 * Opens the card list, the spare cards popup, the growth screen and the handbook. The first two
 * open at once from the models; the other two load an atlas first and have release rows to free
 * it. Growth is also guarded by a check on the card, and it hands its screen a route to the card
 * list.
 */
#include "platform/mvc/Facade.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/card/CardInfoMediator.h"
#include "velmor/mediator/card/CardListMediator.h"
#include "velmor/mediator/card/CardMediator.h"
#include "velmor/mediator/card/HandBookMediator.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/ui/widget/FodderRing.h"

namespace velmor {
namespace {

using ui::FodderRing;

// Returns a const reference, so the routes here can read the collection but not change it through
// this helper.
const model::CardList& collection() {
    return Notifier::proxy<model::CardList>();
}

void enterCardList(const std::string& cardId) {
    createMediator(MediatorEvent::CardListMediator, {playerRole(), collection().getCardList(), cardId},
                   routeTo(EnterType::HALL));
}

void enterSpareCards(int tab) {
    createMediator(MediatorEvent::CardMediator, {playerRole(), collection().getSpareCards(), tab});
}

// Needs a card that is not null, as its id is read at once. The fodder goes over as a function
// holding a copy of that id, so the screen can ask again after cards are used up and get the
// current lists. The runes are looked up once, on opening.
void openGrowth(const Ref<model::CardObj>& card) {
    const auto fodder = [id = card->Id] { return collection().getFodderLists(id); };
    const auto runes = Notifier::proxy<model::Backpack>().getItemObj(model::ItemID::Rune);
    // The route carries the card's id, which enterCardList receives as its cardId, so the list is
    // opened with this card named.
    createMediator(MediatorEvent::CardInfoMediator, {playerRole(), card, fodder, runes},
                   routeTo(EnterType::CARDLIST, card->Id));
}

// An empty id becomes a null card without a search of the collection. The check gets the card in
// either case, and a true result ends the route before anything is loaded. It has to stop a null
// card, since openGrowth reads the card without testing it.
void enterGrowth(const std::string& cardId) {
    const auto card = cardId.empty() ? nullptr : collection().getCardObj(cardId);
    if (CheckCardProperty::intensify(card)) return;
    // The sound constant is a bare name, so the extension is added here for loading, while the
    // release row below uses the name as it is.
    const auto files = RouteFiles()
                           .atlas(Config::SKILL_PATH, FodderRing::kEffectAtlas)
                           .file(Config::SOUND_PATH, std::string(FodderRing::kEffectSound) + ".mp3");
    EnterLoader::load({.fileArr = files}, [card] { openGrowth(card); });
}

// The list of cards is read after the atlas has loaded, just before the screen is made.
void enterHandBook() {
    EnterLoader::load({.fileArr = RouteFiles().atlas(Config::BG_PATH, ui::HandBook::kAtlas)}, [] {
        createMediator(MediatorEvent::HandBookMediator, {Notifier::proxy<model::Card>().getCardHandBookList()},
                       routeTo(EnterType::HALL));
    });
}

}  // namespace

/// The card list, the sell and decompose popup, the growth screen and the handbook.
void addCardScreensFeature(Facade&) {
    hub<ScreenRegistry>().add<CardListMediator>(MediatorEvent::CardListMediator);
    hub<ScreenRegistry>().add<CardMediator>(MediatorEvent::CardMediator);
    hub<ScreenRegistry>().add<CardInfoMediator>(MediatorEvent::CardInfoMediator);
    hub<ScreenRegistry>().add<HandBookMediator>(MediatorEvent::HandBookMediator);

    hub<RouteTable>().add(EnterType::CARDLIST, enterCardList);
    hub<RouteTable>().add(EnterType::CARD, enterSpareCards);
    hub<RouteTable>().add(EnterType::CARDINFO, enterGrowth);
    hub<RouteTable>().add(EnterType::HANDBOOK, enterHandBook);

    hub<ReleaseTable>().add(MediatorEvent::CardInfoMediator,
                            {.atlases = {FodderRing::kEffectAtlas}, .sounds = {FodderRing::kEffectSound}});
    hub<ReleaseTable>().add(MediatorEvent::HandBookMediator, {.atlases = {ui::HandBook::kAtlas}});
}

}  // namespace velmor
