/*
 * Turns the card view's growth and skill events into server requests, all sent through request
 * with the loading flag set. Where the view has to show the result, onReply pairs a reply reader
 * such as CARD_DEVOURED with the view method that takes it. The other requests go out without a
 * callback.
 */
#include "velmor/mediator/card/CardInfoMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/ui/card/GrowthEvent.h"

namespace velmor {
namespace {

using namespace ui::GrowthEvent;

void request(std::string_view method, Value::List arguments, ReplyCallback callback = {}) {
    Notifier::send(
        WEB_REQUEST,
        {.protocol = method, .data = std::move(arguments), .callback = std::move(callback), .isLoading = true});
}

}  // namespace

void CardInfoMediator::onRegister() {
    hearCardGrowth();
    hearSkills();
}

void CardInfoMediator::hearCardGrowth() {
    listen(view(), UPGRADE_CARD, [this](const Devour& devour) {
        request(Protocol_AMF::devourCard, {devour.cardId, Value::listOf(devour.cardIds)},
                onReply(CARD_DEVOURED, view().owned(&View::upgradeFinish)));
    });
    listen(view(), EVOLUTION, [this](const Evolution& evolution) {
        // Without ids an empty Value holds the second place, so that itemNum stays third. A list
        // that is present but empty is still sent as a list.
        const Value fodder = evolution.ids ? Value::listOf(*evolution.ids) : Value();
        request(Protocol_AMF::evolution, {evolution.cardId, fodder, evolution.itemNum},
                onReply(CARD_EVOLVED, view().owned(&View::evolutionFinish)));
    });
    // No callback is given, so the view hears nothing of the result from here.
    listen(view(), TRANSFORMATION, [](const std::string& cardId) { request(Protocol_AMF::transformation, {cardId}); });
    listen(view(), ASK_SOUL_CARD, [this](const Casting& casting) {
        request(Protocol_AMF::casting, {casting.cardId, casting.type},
                onReply(CARD_CAST, view().owned(&View::soulCard)));
    });
}

void CardInfoMediator::hearSkills() {
    listen(view(), UPDATE_CAPTAIN_SKILL, [this](const std::string& cardId) {
        request(Protocol_AMF::getCaptainBuff, {cardId},
                onReply(CAPTAIN_BUFF_DRAWN, view().owned(&View::showCaptainSkill)));
    });
    listen(view(), UPDATE_BUFF_SKILL, [this](const std::string& cardId) {
        request(Protocol_AMF::getCardBuff, {cardId}, onReply(CARD_BUFF_DRAWN, view().owned(&View::showBuffSkill)));
    });
    // Studying sends no card id, unlike the two requests above, which draw a skill for one card.
    listen(view(), STUDY_CAPTAIN_SKILL, [] { request(Protocol_AMF::studyCaptainBuff, {}); });
    listen(view(), STUDY_BUFF_SKILL, [] { request(Protocol_AMF::studyCardBuff, {}); });
}

}  // namespace velmor
