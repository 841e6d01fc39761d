/*
 * Stacks its children vertically by giving LinearBox a vertical layout; the second constructor
 * also sets how they align across the column.
 */
#pragma once

#include "component/layout/LinearBox.h"

namespace velmor {

/// A column: `make<VBox>(10, HAlign::Center)`.
class VBox : public LinearBox {
public:
    explicit VBox(double gap = 0, double w = 0, double h = 0) : LinearBox(verticalLayout({.gap = gap}), w, h) {}
    VBox(double gap, HAlign across, double w = 0, double h = 0)
        : LinearBox(verticalLayout({.gap = gap, .horizontalAlign = across}), w, h) {}
};

}  // namespace velmor
