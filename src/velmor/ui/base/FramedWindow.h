#pragma once

#include <any>
#include <string>
#include <vector>

#include "component/GButton.h"
#include "component/GList.h"

namespace velmor::ui {

/// A tab down a window's left side. Its row carries `name`.
struct NavRow {
    std::string label;
    std::string name;
    std::any data{};
};

struct WindowData {
    /// As a rule `getImage("title_str_...")`.
    Ref<DisplayObject> title{};
    std::vector<NavRow> navRows{};
    int chooseNavId = 0;
    /// For a `PagePopup` only: the content starts 20 from the top, not 40; the window opens with a zoom.
    bool isContentTop = false;
    bool isMoveIn = true;
};

/// What `PagePopup` and `ScenePopup` share: a title, tabs, a close button, and content that is built once the window
/// has zoomed in. A window calls `setData` in its `initData` and fills `content()` in `initContent` and `navTrigger`.
class FramedWindow {
public:
    /// How far the frame reaches over the tabs' right end, where it hides their labels.
    static constexpr double kNavOverlap = 18;

    /// The selected tab; 0 in a window without tabs.
    int navId() const;

protected:
    static constexpr double kNavWidth = 122;

    explicit FramedWindow(Owner& view);
    virtual ~FramedWindow();

    void setData(WindowData data) { data_ = std::move(data); }
    /// Selects the first tab. An override calls this and builds its content.
    virtual void initContent();
    /// Another tab has been selected.
    virtual void navTrigger(const NavRow& /*row*/) {}

    /// It has its size once the window is on the stage.
    GSpriteUI& content() const { return *content_; }
    void removeContentAll();
    /// Empty without a selected tab.
    std::string selectedButtonName() const;
    void selectNav(int index);
    /// Null in a window without one, and before the window is on the stage.
    const Ref<GButton>& closeButton() const { return closeButton_; }

    /// For the two window bases.
    const std::optional<WindowData>& windowData() const { return data_; }
    /// Null without tabs.
    Ref<Control> createNavList();
    Ref<GButton> createCloseButton(Callback<> close);
    void openWindow(DisplayObject& window, bool zooms);
    void closeWindow(DisplayObject& window, Callback<> onClosed);

private:
    void showContent();

    Owner& view_;
    std::optional<WindowData> data_;
    Ref<GSpriteUI> content_;
    Ref<GList<NavRow>> nav_;
    Ref<GButton> closeButton_;
    Subscription contentDelay_;
};

}  // namespace velmor::ui
