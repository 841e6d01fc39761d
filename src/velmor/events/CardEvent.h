#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class BuffObj;
class BuffSkillObj;
class CardObj;
}  // namespace model

struct CardLoginData {
    Value cardData;       ///< Id to record.
    Value formationData;  ///< Position to Id.
};

struct CardListUpdate {
    const std::vector<Ref<model::CardObj>>& cardList;  ///< The live list.
    Ref<model::CardObj> card;                          ///< The one added or removed; null at the end of a batch.
};

inline constexpr Topic<CardLoginData> INIT_CARD_LIST{"InitCardListCommand"};
inline constexpr Topic<CardListUpdate> CARDLIST_UPDATE_DATA{"CARDLIST_UPDATE_DATA"};

/// What a card may now consume in a luck evolution and devour.
struct FodderLists {
    std::vector<Ref<model::CardObj>> evoCardList;
    std::vector<Ref<model::CardObj>> upgCardList;
};

/// After a failure, when `evolution` is 0, the rest is empty.
struct EvolutionResult {
    int evolution = 0;
    Ref<model::CardObj> cardObj;
    FodderLists fodder;
};

/// What may still be decomposed and sold.
struct SpareCards {
    std::vector<Ref<model::CardObj>> decpCardList;
    std::vector<Ref<model::CardObj>> sellCardList;
};

// The replies of the card methods.
inline constexpr Topic<Value> CARD_LOCKED{Protocol_AMF::lockCard};
inline constexpr Topic<Value> CARD_UNLOCKED{Protocol_AMF::unlockCard};
inline constexpr Topic<Value> CARD_BUFF_STUDIED{Protocol_AMF::studyCardBuff};
inline constexpr Topic<EvolutionResult> CARD_EVOLVED{Protocol_AMF::evolution};
inline constexpr Topic<Ref<model::CardObj>> CARD_CAST{Protocol_AMF::casting};
inline constexpr Topic<FodderLists> CARD_DEVOURED{Protocol_AMF::devourCard};
inline constexpr Topic<SpareCards> CARDS_DECOMPOSED{Protocol_AMF::decomposition};
inline constexpr Topic<SpareCards> CARDS_SOLD{Protocol_AMF::sellCard};
inline constexpr Topic<Ref<model::BuffSkillObj>> CARD_BUFF_DRAWN{Protocol_AMF::getCardBuff};
inline constexpr Topic<Ref<model::BuffObj>> CAPTAIN_BUFF_DRAWN{Protocol_AMF::getCaptainBuff};

}  // namespace velmor
