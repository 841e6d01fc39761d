/*
 * Opens the top-up popup on two payment methods whose package lists arrive late and out of turn,
 * then checks that the row on screen and the purchase it raises both belong to the method picked
 * in the nav. Each payer merely counts requests until answer() is called, so the order of the
 * replies is in the hands of the case below.
 */
#include "velmor/ui/topup/TopUp.h"

#include "support/OverlayTest.h"
#include "velmor/module/pay/IPayer.h"
#include "velmor/module/pay/PayObj.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor::ui {
namespace {

constexpr int kAnyText = 3272;

/// Lists its one package only when the test says so.
class SlowPayer : public model::IPayer {
public:
    SlowPayer() { package->Name = package->PriceType = kAnyText; }

    void answer() { dispatch(EVENT_RESULT_ITEMLIST, {package}); }

    void reset(const Value::List&) override {}
    void removeAll() override {}
    const std::string& type() const override { return package->Type; }
    void setType(std::string) override {}
    void setRoleObj(Ref<model::RoleObj>) override {}
    void setItemList(model::Rows<model::TopUpObj>) override {}
    void requestItemList() override { ++requests; }
    void requestBuy(const Ref<model::TopUpObj>&, int) override {}

    Ref<model::TopUpObj> package = make<model::TopUpObj>();
    int requests = 0;
};

using TopUpTest = OverlayTest;

TEST_F(TopUpTest, SellsOnlyThePackagesOfTheChosenMethod) {
    const std::array payers{make<SlowPayer>(), make<SlowPayer>()};
    TopUpArgs args{.role = role};
    for (const auto& payer : payers)
        args.methods.push_back(make<model::PayObj>(model::PayObj{.name = kAnyText, .payer = payer}));
    const auto popup = make<TopUp>();
    popup->initData(args);
    popup->addPopUp();
    loop.advance(500);
    // Opening alone must request the first method's list, before anything is picked.
    EXPECT_EQ(payers[0]->requests, 1);

    static_cast<List*>(find("nav"))->setSelectedIndex(1);
    // The chosen method replies first and the abandoned one last, so a popup that simply showed
    // the latest list would end with the package of payers[0] in row_0.
    payers[1]->answer();
    payers[0]->answer();
    loop.advance(100);

    Owner listener;
    std::vector<TopupPurchase> purchases;
    listener.listen(*popup, TopUp::TOPUP, [&](const TopupPurchase& purchase) { purchases.push_back(purchase); });
    tap("row_0");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].payObj, args.methods[1]);
    EXPECT_EQ(purchases[0].topupObj, payers[1]->package);
}

}  // namespace
}  // namespace velmor::ui
