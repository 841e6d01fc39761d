#pragma once

#include <array>

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/mall/MallObj.h"

namespace velmor::model {

class CoefObj;
class RankHonourObj;
class RoleObj;

/// The mall's three tabs.
struct DiamondLists {
    Rows<MallObj> goods;
    Rows<GiftObj> packs;
    Rows<GiftObj> limitedPacks;
};

/// All that the mall and the altar sell, at prices that follow today's purchases.
class Mall : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Mall";

    /// The dictionaries must outlive the model.
    struct Tables {
        const Dict<ConfigItemObj>* items = nullptr;
        const Dict<ConfigCardObj>* cards = nullptr;
        std::string shop;
        const Dict<GiftObj>* gifts = nullptr;
        const Dict<CoefObj, std::string>* coefs = nullptr;
        const Dict<RankHonourObj>* ranks = nullptr;
    };

    void reset(Tables tables) { tables_ = std::move(tables); }
    /// The lists stay until the next role builds them anew.
    void removeAll() override;

    /// Builds the lists for a record that has its day counters.
    void setPlayerRoleObj(const Ref<RoleObj>& player);

    /// The altar's shops, a list for each tab.
    const std::array<Rows<MallObj>, 4>& mallBadgeList() const { return badgeLists_; }
    const std::array<Rows<MallObj>, 4>& mallTList() const { return tLists_; }
    const std::array<Rows<MallObj>, 2>& mallSList() const { return sLists_; }
    const DiamondLists& mallDiamondList() const { return diamondLists_; }

private:
    void buildAltar();
    void shelve(const Ref<MallObj>& entry);
    bool setCurrency(MallObj& entry, int itemId) const;
    void buildGoods();
    void buildPacks();
    void reprice();

    Tables tables_;
    Ref<RoleObj> player_;
    Subscription purchasesWatch_;
    std::array<Rows<MallObj>, 4> badgeLists_;
    std::array<Rows<MallObj>, 4> tLists_;
    std::array<Rows<MallObj>, 2> sLists_;
    DiamondLists diamondLists_;
};

}  // namespace velmor::model
