#include "velmor/ui/mall/content/MallPlace.h"

#include <algorithm>

#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/mall/Mall.h"

namespace velmor::ui {
namespace {

bool holds(const model::GiftObj& pack, int id) {
    const auto isWanted = [id](const auto& definition) { return definition && definition->BaseId == id; };
    return std::ranges::any_of(pack.itemList, [&](const model::CountItem& goods) {
        return isWanted(goods.item) || isWanted(goods.card) || isWanted(goods.equip);
    });
}

}  // namespace

MallPlace MallPlace::of(int itemId, const model::DiamondLists& lists) {
    MallPlace place;
    if (itemId == 0 || itemId == model::ItemID::Gold || itemId == model::ItemID::Stamina) return place;

    const auto search = [&](Tab tab, const model::Rows<model::GiftObj>& shelf) {
        for (int position = 0; position < std::ssize(shelf); ++position) {
            if (holds(*shelf[position], itemId)) place = {tab, position};
        }
    };
    search(packs, lists.packs);
    search(limitedPacks, lists.limitedPacks);
    return place;
}

}  // namespace velmor::ui
