#pragma once

#include "component/GButton.h"
#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::model {
class CardObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

class CardAvatar;

/// The conversion tab: for diamonds, the card becomes another that the server chooses.
class C_Conversion : public AnchorBox {
public:
    C_Conversion(const model::RoleObj& role, Ref<model::CardObj> card, double w, double h);

private:
    struct Side {
        Ref<GLabel> name;
        Ref<CardAvatar> face;
    };

    Ref<Control> createForms();
    static Side addSide(GSpriteUI& row, std::string name, Ref<CardAvatar> face);
    Ref<Control> createBottomRow();
    void askToConvert();
    void showResult();

    Ref<model::CardObj> card_;
    Side before_;
    Side after_;
    Ref<GButton> button_;
};

}  // namespace velmor::ui
