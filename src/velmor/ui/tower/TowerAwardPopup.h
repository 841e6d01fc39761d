#pragma once

#include "velmor/module/CountItem.h"
#include "velmor/ui/base/SimplePopup.h"

namespace velmor::ui {

/// Shows what a tower level may drop, with the button that enters it.
class TowerAwardPopup : public SimplePopup {
public:
    static constexpr EventType<> ENTER{"enter"};

    explicit TowerAwardPopup(std::vector<model::CountItem> drops);

protected:
    Ref<DisplayObject> createBackground() override;
    void initContent() override;

private:
    void enterLevel();

    std::vector<model::CountItem> drops_;
};

}  // namespace velmor::ui
