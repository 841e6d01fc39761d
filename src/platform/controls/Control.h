#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Anchors.h"
#include "platform/display/Sprite.h"

namespace platform {

/// A control's value or selection has changed, whoever changed it.
inline constexpr EventType<> CHANGE{"change"};
/// A control has been drawn at a new size.
inline constexpr EventType<> RESIZE{"resize"};

/// Why a control has to be drawn again.
enum class Dirty : unsigned {
    Data = 1,
    Selection = 2,
    State = 4,
    Styles = 8,
    Size = 16,
    Layout = 32,
    Scroll = 64,
    All = 127
};

constexpr Dirty operator|(Dirty a, Dirty b) {
    return static_cast<Dirty>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// A sprite with a box of its own. Setters only note what has changed; `draw` catches up once, before the next frame is
/// shown or as soon as somebody asks for a size that depends on it.
///
/// It is styled by the theme and initialised once: when it first comes onto the stage, or is measured before that.
class Control : public Sprite {
public:
    Control();
    ~Control() override;

    /// The box times the scale. Setting a size resizes the box; without one, the box fits the content.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Sets only those of the two that are above 0.
    void setSizeIfGiven(double width, double height);
    std::optional<double> explicitWidth() const { return explicitWidth_; }
    std::optional<double> explicitHeight() const { return explicitHeight_; }
    Rect localBounds() const override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const Anchors& anchors() const { return anchors_; }
    void setAnchors(const Anchors& anchors);
    /// A control that is not included keeps its place and adds nothing to its box's size.
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);

    /// Chooses a look of the theme. It has no effect once the control has been shown or measured.
    void addStyleName(std::string name);
    bool hasStyleName(std::string_view name) const;

    void invalidate(Dirty what = Dirty::All);
    /// Draws now whatever is out of date in it and in the controls that it holds.
    void validate();

protected:
    /// Builds the children.
    virtual void initialize() {}
    /// Brings the children up to date with what `isInvalid` names, and reports the content's size to `setMeasuredSize`.
    virtual void draw() {}
    /// Asked for its size in the middle of building or drawing itself, a control may measure what it has so far.
    virtual void measureEarly() {}

    /// Inside `draw`: whether any of these is the reason for it.
    bool isInvalid(Dirty what) const;
    /// Whether any of these has been noted since this `draw` began; it is forgotten.
    bool takeInvalid(Dirty what);
    void setMeasuredSize(Size size);
    /// The box as it stands, unscaled: the size that was set, or else the one last measured.
    Size box() const;

    void onAddedToStage() override;

private:
    Control* parentControl() const;
    void refreshSize(const std::optional<double>& explicitLength) const;
    void applyTheme();
    void initializeOnce();
    void drawOnce();
    void validateChildren();
    void invalidateParentLayout();
    void schedule();
    bool needsValidation() const;
    static void validateQueued();

    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    Size measured_;
    Size drawnSize_;
    Anchors anchors_;
    std::vector<std::string> styleNames_;
    unsigned dirty_ = static_cast<unsigned>(Dirty::All);
    unsigned drawing_ = 0;
    bool hasStaleChild_ = false;
    bool busy_ = false;  // initialising or validating
    bool queued_ = false;
    bool styled_ = false;
    bool initialized_ = false;
    bool enabled_ = true;
    bool includeInLayout_ = true;
};

}  // namespace platform
