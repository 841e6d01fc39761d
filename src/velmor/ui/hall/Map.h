#pragma once

#include "velmor/ui/widget/DraggableMap.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The hall's town with its eight buildings.
class Map : public DraggableMap {
public:
    /// Where the player left the map, 0 or less. It lasts until logout.
    static inline int mapX = 0;

    explicit Map(const model::RoleObj& role);

protected:
    void scrollTo(double offset) override;
    void onAddedToStage() override;

private:
    void centerOn(const Rect& area);
};

}  // namespace velmor::ui
