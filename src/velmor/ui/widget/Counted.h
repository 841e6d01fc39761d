/*
 * Wraps any tile class that offers addCountLabel and countText, and adds a count that is written
 * after the tile has drawn itself. Changing the count redraws the whole tile.
 */
#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

/// A definition's tile with a count in its corner.
template <class Tile>
class Counted : public Tile {
public:
    double count() const { return count_; }
    void setCount(double count) {
        count_ = count;
        this->invalidate(Dirty::Data);
    }

protected:
    template <class... Args>
    explicit Counted(double count, Args&&... args)
        : Tile(std::forward<Args>(args)...), count_(count), label_(this->addCountLabel()) {}

    void drawTile() override {
        Tile::drawTile();
        label_->setText(Tile::countText(count_));
    }

private:
    double count_;
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
