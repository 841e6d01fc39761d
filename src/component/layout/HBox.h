/*
 * Sets up the horizontal layout that `LinearBox` then keeps and adjusts.
 */
#pragma once

#include "component/layout/LinearBox.h"

namespace velmor {

/// A row: `make<HBox>(10, VAlign::Middle)`.
class HBox : public LinearBox {
public:
    explicit HBox(double gap = 0, double w = 0, double h = 0) : LinearBox(horizontalLayout({.gap = gap}), w, h) {}
    // The type of the second argument decides: `HBox(10, 300)` sets a width, `HBox(10,
    // VAlign::Middle)` an alignment.
    HBox(double gap, VAlign across, double w = 0, double h = 0)
        : LinearBox(horizontalLayout({.gap = gap, .verticalAlign = across}), w, h) {}
};

}  // namespace velmor
