#pragma once

namespace velmor {

/// A screen, popup or overlay. Each also has `void initData(const XArgs&)`, which the screen registry calls before the
/// view is shown.
class IView {
public:
    virtual ~IView() = default;

    /// Takes the view away. An overlay leaves that to its mediator.
    virtual void remove() = 0;
};

}  // namespace velmor
