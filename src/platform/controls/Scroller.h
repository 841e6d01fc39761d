#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ScrollAxis.h"
#include "platform/display/Touch.h"

namespace platform {

class Quad;
struct Wheel;

/// What a scroller holds has taken a new size.
inline constexpr EventType<> CONTENT_RESIZE{"contentResize"};

/// A window onto content larger than itself, moved by dragging, by a flick's inertia and by the wheel. A drag that
/// scrolls cancels the touch of whatever it began on. Without a size of its own it is as large as its content.
class Scroller : public Control {
public:
    Scroller();

    Point scrollPosition() const;
    /// The farthest position, and the size of all that there is to see.
    Point maxScrollPosition();
    Size contentSize();
    /// Glides there in `seconds`, or jumps; the position is kept inside the range.
    void scrollTo(Point position, double seconds = 0);
    void scrollToEnd(double seconds = 0);

    /// Whether the player can scroll that way when the content is long enough. Both are on at first.
    void setHorizontalScrollEnabled(bool enabled);
    void setVerticalScrollEnabled(bool enabled);
    /// A thin mark of the position shows while the content moves, unless this switches it off.
    void setScrollBarVisible(bool visible);

    DisplayObject* hitTest(Point local) override;

    /// Whether a scroller has taken this touch over. What lies around that scroller still hears it, and must not act.
    static bool isScrolling(const Touch& touch);

protected:
    /// What is moved and clipped. A subclass puts its children here.
    Control& content() const { return *content_; }
    /// Lays the content out and gives its size. It runs in every `draw` that is not for scrolling alone.
    virtual Size layoutContent() = 0;
    /// The part of the content that shows, at the end of every `draw`.
    virtual void showArea(const Rect& /*area*/) {}
    /// Returns to the start without asking for the range.
    void resetScroll();
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void onWheel(Event& event, const Wheel& wheel);
    void capture();
    void startMotion();
    void move(double seconds);
    void drawScrollBar();

    Ref<Control> content_;
    Ref<Quad> bar_;
    ScrollAxis across_;
    ScrollAxis down_;
    Size contentSize_;
    Point touchStart_;
    bool touched_ = false;
    bool captured_ = false;
    ScrollAxis* dragged_ = nullptr;
    Subscription motion_;
};

}  // namespace platform
