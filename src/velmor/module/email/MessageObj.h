#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace velmor::model {

/// One notice of the message log.
class MessageObj : public Record {
public:
    static constexpr int kFightType = 1;

    int Id = 0;  ///< For a fight, that of the stored combat.
    int LanguageId = 0;
    std::string Param;  ///< The text's arguments, separated by commas.
    int Type = 0;
};

}  // namespace velmor::model
