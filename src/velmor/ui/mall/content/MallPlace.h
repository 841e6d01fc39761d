#pragma once

namespace velmor::model {
struct DiamondLists;
}

namespace velmor::ui {

/// Where in the mall something is sold.
struct MallPlace {
    enum Tab { goods, packs, limitedPacks };

    /// The last pack that holds the item. Gold, stamina and whatever no pack holds are looked for among the goods.
    static MallPlace of(int itemId, const model::DiamondLists& lists);

    Tab tab = goods;
    int position = 0;
};

}  // namespace velmor::ui
