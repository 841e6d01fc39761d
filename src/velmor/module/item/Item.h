#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/item/ItemObj.h"

namespace velmor::model {

/// The item definitions, and the maker of every stack.
class Item : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Item";

    void reset(std::string_view table);

    /// Both throw for an id that the table lacks.
    Ref<ItemObj> createItemObj(int id, double count) const;
    Ref<ConfigItemObj> getItemConfigObj(int id) const;

    const Dict<ConfigItemObj>& getItemDict() const { return definitions_; }
    /// The definitions of each `Type`, in table order.
    const std::map<int, Rows<ConfigItemObj>>& getItemDictByType() const { return definitionsByType_; }

private:
    void resolveSynthesis(ConfigItemObj& item) const;

    Rows<ConfigItemObj> definitionList_;  ///< In table order.
    Dict<ConfigItemObj> definitions_;
    std::map<int, Rows<ConfigItemObj>> definitionsByType_;
};

}  // namespace velmor::model
