#pragma once

#include "component/GLabel.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/base/ScenePopup.h"
#include "velmor/ui/base/VelmorList.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class CardItemInfo;

struct CardIntensifyArgs {
    Ref<model::RoleObj> role;
    model::CardObjList cards;
    std::string cardId;  ///< The card to select, or empty.
};

/// The card list screen: every owned card, beside the details of the selected one.
class CardIntensify : public ScenePopup {
public:
    CardIntensify();

    void initData(const CardIntensifyArgs& args);
    /// The panel stays on its card unless that is gone.
    void updateCardList(const model::CardObjList& cards);

private:
    void initContent() override;
    Ref<Control> createListColumn();
    void showCards();
    void selectOpeningCard();

    CardIntensifyArgs args_;
    Ref<VelmorList<model::CardObj>> list_;
    Ref<GLabel> count_;
    Ref<CardItemInfo> panel_;
};

}  // namespace velmor::ui
