#pragma once

#include "component/GButtonGroup.h"
#include "velmor/module/card/Card.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::ui {

class HandBookList;

struct HandBookArgs {
    model::CardHandBook lists;
};

/// The handbook of the game's notable cards, owned or not.
class HandBook : public VelmorScreen {
public:
    static constexpr char kAtlas[] = "bg_8";

    void initData(const HandBookArgs& args);

private:
    void initialize() override;
    void addFilterBar();
    void showCardContent(const Ref<model::ConfigCardObj>& definition);

    HandBookArgs args_;
    GButtonGroup filters_;
    Ref<HandBookList> list_;
};

}  // namespace velmor::ui
