#pragma once

#include "velmor/module/card/CardObj.h"

namespace velmor::model {

/// The player's team.
class FormationObj : public Record {
public:
    Observable<int> Leadership{*this, "Leadership"};  ///< What the members cost together.
    Observable<Ref<CardObj>> Captain{*this, "Captain"};
    Observable<int> Combat{*this, "Combat"};
    CardObjList CardList;
    Dict<CardObj, std::string> CardDict;
    Dict<CardObj> cardPositionList;
};

}  // namespace velmor::model
