#pragma once

#include "component/layout/AnchorBox.h"
#include "core/IView.h"
#include "platform/event/Observable.h"
#include "velmor/ui/tipsInfo/TipsInfoArgs.h"

namespace velmor::model {
class ChatObj;
}

namespace velmor::ui {

/// The overlay that floats the player's gains and losses, and scrolls the server's notices.
class TipsInfo : public AnchorBox, public IView {
public:
    void initData(const TipsInfoArgs& args);
    void remove() override {}

    void showNoticeContent(const model::ChatObj& chat);
    /// Stamina is floated only on request, not whenever the role's changes.
    void showStamina(double amount);

private:
    template <class Number>
    void floatChangesOf(const Observable<Number>& field, std::string_view icon);
    void showFloat(std::string_view icon, std::int64_t amount);

    int unfinishedFloats_ = 0;
};

}  // namespace velmor::ui
