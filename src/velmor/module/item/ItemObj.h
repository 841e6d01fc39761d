#pragma once

#include "platform/event/Observable.h"
#include "velmor/module/item/ConfigItemObj.h"

namespace velmor::model {

/// An owned stack of one item, or a currency of a role.
class ItemObj : public Record {
public:
    ItemObj(Ref<ConfigItemObj> definition, double count);

    const Ref<ConfigItemObj> ConfigObj;
    const std::string Item_URL;
    Observable<double> Num;
    int PreviouNum = 0;     ///< The count before the server's last update.
    const bool isBaseItem;  ///< One of the role's six currencies.
};

}  // namespace velmor::model
