#pragma once

#include <map>

#include "velmor/module/card/CardObj.h"

namespace velmor::model {

/// The player's team.
class FormationObj : public platform::Record {
public:
    platform::Observable<int> Leadership{*this, "Leadership"};  ///< What the members cost together.
    platform::Observable<platform::Ref<CardObj>> Captain{*this, "Captain"};
    platform::Observable<int> Combat{*this, "Combat"};
    CardObjList CardList;
    std::map<std::string, platform::Ref<CardObj>> CardDict;
    std::map<int, platform::Ref<CardObj>> cardPositionList;
};

}  // namespace velmor::model
