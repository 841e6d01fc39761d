#pragma once

#include "component/layout/AnchorBox.h"
#include "core/IView.h"
#include "velmor/events/EnterType.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

struct ShowCardArgs {
    route::ShowCard::Type type;
    Ref<model::ConfigCardObj> card;
};

/// The show that presents a card which the player has just gained. It can be closed only once it has played.
class ShowCard : public AnchorBox, public IView {
public:
    ShowCard();

    void initData(const ShowCardArgs& args) { args_ = args; }
    void remove() override { removeFromParent(); }

protected:
    void initialize() override;

private:
    void addBackground();
    void open();
    void showCard();
    void showCaption();
    void showButton();

    ShowCardArgs args_;
};

}  // namespace velmor::ui
