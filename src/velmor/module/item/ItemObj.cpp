/*
 * Builds a stack on its definition and settles once whether it is a currency.
 */
#include "velmor/module/item/ItemObj.h"

#include "velmor/module/item/ItemID.h"

namespace velmor::model {
namespace {

bool isCurrency(int id) {
    return id == ItemID::Gold || id == ItemID::Leadership || id == ItemID::Exp || id == ItemID::Money ||
           id == ItemID::Stamina || id == ItemID::Honour;
}

}  // namespace

// Members are set in the order of their declaration, so `ConfigObj` is ready when the others read
// it. By then `definition` has been moved from. It must not be null.
ItemObj::ItemObj(Ref<ConfigItemObj> definition, double count)
    : ConfigObj(std::move(definition)),
      Item_URL(ConfigObj->Thumb_URL),
      Num(*this, "Num", count),
      isBaseItem(isCurrency(ConfigObj->BaseId)) {}

}  // namespace velmor::model
