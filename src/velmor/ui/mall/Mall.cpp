#include "velmor/ui/mall/Mall.h"

#include "core/Manager.h"
#include "velmor/library/UILibrary.h"
#include "velmor/ui/mall/content/DiamondMall.h"

namespace velmor::ui {

void Mall::initData(const MallArgs& args) {
    setData(Manager::uiLibrary().getTextureAtlasItem("bg_5", "background"));
    addShop("title_str_mall", make<DiamondMall>(kShopWidth, args.role, args.lists, args.targetItem), *args.role, 10);
}

}  // namespace velmor::ui
