#pragma once

#include "component/GLabel.h"
#include "component/layout/HBox.h"

namespace velmor::ui {

/// A team's Leadership and combat power in a row, each after its icon.
class TeamSums : public HBox {
public:
    /// `gap` lies between the two pairs.
    TeamSums(std::string_view cid, double gap);

    void show(std::string leadership, int combat);

private:
    Ref<GLabel> addPair(std::string_view icon, std::string_view cid, double labelWidth);

    Ref<GLabel> leadership_;
    Ref<GLabel> combat_;
};

}  // namespace velmor::ui
