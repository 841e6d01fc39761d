#pragma once

#include "component/layout/VBox.h"
#include "velmor/module/activityList/ActivityObj.h"

namespace velmor::ui {

/// One activity's page: its description, its exchanges or tasks if it has any, and its buttons.
class ActivityContent : public VBox {
public:
    struct Exchange {
        int activityId = 0;
        int index = 0;
        std::vector<std::string> card;  ///< The cards and the pieces to hand in.
        std::vector<std::string> equipment;
    };
    struct Claim {
        int activityId = 0;
        int index = 0;
    };
    static constexpr EventType<Exchange> DONE_COLLECT{"doneCollectActivity"};
    static constexpr EventType<Claim> DONE_TASK{"doneTaskActivity"};
    static constexpr EventType<std::string> GO{"go"};  ///< With the name of an enter route.

    ActivityContent(const model::ActivityObj& activity, double w, double h);

private:
    template <class Row, class Entry>
    void addEntries(const model::Rows<Entry>& entries, bool hasButtons);
    void addButtons(const Value& buttons);
};

}  // namespace velmor::ui
