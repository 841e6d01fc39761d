#pragma once

#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/event/EventDispatcher.h"
#include "platform/render/BlendMode.h"
#include "platform/value/Ref.h"

namespace platform {

class DisplayObjectContainer;
class Painter;
class Stage;
class TweenMotion;

/// `ADDED` and `REMOVED` bubble. The stage events reach a whole subtree, parents first, while it is attached.
inline constexpr EventType<> ADDED{"added"};
inline constexpr EventType<> REMOVED{"removed"};
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
/// Once a frame while on the stage, with the seconds since the last.
inline constexpr EventType<double> ENTER_FRAME{"enterFrame"};

/// Anything on the display list. Made with `make`; its parent holds it, and a view may keep a `Ref` to what lies below
/// it, never to what lies above. What is taken off its parent lives at least to the end of the frame, and every
/// operation is harmless on a disposed object.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    double pivotX() const { return pivot_.x; }
    double pivotY() const { return pivot_.y; }
    void setPivotX(double x) { setPivot(x, pivotY()); }
    void setPivotY(double y) { setPivot(pivotX(), y); }
    void setPivot(double x, double y);
    void centerPivot();

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double x) { setScale(x, scaleY()); }
    void setScaleY(double y) { setScale(scaleX(), y); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    /// Angles are in radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double rotation);
    double skewX() const { return skew_.x; }
    double skewY() const { return skew_.y; }
    void setSkewX(double skew);
    void setSkewY(double skew);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// An untouchable or hidden object, with all in it, lets touches through.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// The size in the parent's space. Setting it scales the object and keeps a mirror's sign; controls and sliced
    /// images resize instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The box around the object in its own space, and in another's (null: its root's).
    virtual Rect localBounds() const = 0;
    Rect boundsIn(const DisplayObject* space) const;
    Rect bounds() const;
    /// From its own space to its parent's, and to another's (null: its root's).
    Matrix transform() const;
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// The topmost object that a touch at that point would reach, or null.
    virtual DisplayObject* hitTest(Point local);

    DisplayObjectContainer* parent() const { return parent_; }
    /// Null when not on the stage.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    /// Drops its listeners and ends all that it owns. Frees nothing; a second call does nothing.
    void dispose();
    bool isDisposed() const { return hasEnded(); }

    /// Paints it as its parent does: placed, faded, and not at all when hidden.
    void paint(Painter& painter);
    /// Paints its picture in its own space. Called for every frame, and must leave the display list as it is.
    virtual void render(Painter& painter) = 0;

protected:
    /// Each runs after the listeners of its event, `onRemovedFromStage` after those of the whole subtree, so that a
    /// parent which disposes itself silences nobody. An override calls its base.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    virtual void onDispose() {}

    EventDispatcher* bubbleParent() const override;
    void onListenerAdded(std::string_view name) override;

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class TweenMotion;

    /// What it has been told, so that each arrival and departure is announced once however handlers nest.
    enum class Presence : std::uint8_t { OffStage, OnStage, Leaving };

    virtual Stage* asStage() const { return nullptr; }
    virtual void forEachChild(void (DisplayObject::* /*step*/)()) {}
    void enterStage();
    void announceLeaving();
    void leaveStage();
    void enterFrame(double seconds);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Point position_;
    Point pivot_;
    Point scale_{1, 1};
    Point skew_;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool beingRemoved_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    Presence presence_ = Presence::OffStage;
    Subscription frameStep_;
    std::vector<std::weak_ptr<TweenMotion>> tweens_;
};

}  // namespace platform
