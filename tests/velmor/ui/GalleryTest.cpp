// Draws every look of the theme, which fails on any missing art. With VELMOR_SHOTS naming a folder, the pictures are
// written there.

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "support/KitTest.h"
#include "velmor/ui/base/LevelPopup.h"
#include "velmor/ui/base/ScenePopup.h"
#include "velmor/ui/base/SimplePopup.h"
#include "velmor/ui/base/VelmorCircleMenu.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/base/VelmorListItem.h"

namespace velmor::ui {
namespace {

constexpr const char* kPlainFont = "g_font1007_l";
/// Kept free above and below the list, so that the title's plate overlaps no row.
constexpr double kListMargin = 20;

// The row builds its label once and afterwards only changes the text. An item is drawn through
// drawItem, so the same row object can show a different name without creating another label.
class NameRow : public VelmorListItem<std::string> {
public:
    // The base class is constructed before label_, which is why addChild can already be called in
    // the initializer. No name is known yet, so the label starts empty.
    NameRow() : VelmorListItem(250, 90), label_(addChild(getLabel("", kPlainFont), kCentered)) {}

private:
    void drawItem(const Ref<std::string>& name) override { label_->setText(*name); }

    Ref<GLabel> label_;
};

/// A window with tabs and a list in which two rows are ticked.
template <class Window>
class Roster : public Window {
public:
    // pageCount_ is set in the initializer list, ahead of setData, so it is valid for anything the
    // window does from the constructor body on. The base class depends on the template argument,
    // so its members are found only through this->.
    Roster(double w, double h, int pageCount) : Window(w, h), pageCount_(pageCount) {
        this->setData({.title = getLabel("Roster", kPlainFont),
                       .navRows = {{"Friends", "a_btn"}, {"Requests", "b_btn"}, {"Decompose all", "c_btn"}}});
    }

private:
    // The window's own content is built first, because the list takes its height from content()
    // and is then added to it.
    void initContent() override {
        Window::initContent();
        const VelmorListOptions options{.pageCount = pageCount_, .isMultipleSelection = true};
        // The margin is taken off twice, once for each end: a content area 400 high leaves a list
        // of 360.
        const auto list = make<VelmorList<std::string>>(520, this->content().height() - 2 * kListMargin, options);
        std::vector<Ref<std::string>> names;
        for (int i = 1; i <= 30; ++i) names.push_back(make<std::string>("Hero " + std::to_string(i)));
        // The type of list depends on the template argument, so the word template is needed for
        // the angle brackets to be parsed as arguments.
        list->list().template setRowType<NameRow>();
        list->setDataProvider(names);
        // Two indices at once rely on isMultipleSelection in the options above. They are set after
        // the thirty names have been handed over.
        list->list().setSelectedIndices({1, 2});
        this->content().addChild(list, kCentered);
    }

    int pageCount_;
};

// Stacks one button style in three states: untouched and captioned with the style's name, locked
// in the pressed look, and disabled. The style buttonJ is drawn as a square of 80, the others at
// 134 by 60.
Ref<VBox> buttonColumn(const std::string& style) {
    auto column = make<VBox>(6, HAlign::Center);
    const double width = style == "buttonJ" ? 80 : 134;
    const double height = style == "buttonJ" ? 80 : 60;
    column->addChild(getButton(style, "", {}, style, width, height));
    column->addChild(getButton("Down", "", {}, style, width, height))->setLockState(ButtonState::Down);
    column->addChild(getButton("Disabled", "", {}, style, width, height))->setEnabled(false);
    return column;
}

class GalleryTest : public KitTest {
protected:
    // Index 0 puts the plain backdrop beneath whatever the tests add to the stage later.
    GalleryTest() { stage->addChildAt(make<Quad>(1136, 640, 0x3A3440), 0); }

    // Hides the inherited function to let 400 milliseconds pass before the picture is taken. The
    // call inside must stay qualified, or the function would call itself without end.
    void shoot(const std::string& name) {
        loop.advance(400);
        KitTest::shoot(name);
    }
};

TEST_F(GalleryTest, Controls) {
    const auto page = stage->addChild(make<VBox>(10, HAlign::Center, 1136));
    for (const std::string_view letters : {"ABDFGHK", "LRJ"}) {
        const auto row = page->addChild(make<HBox>(14, VAlign::Middle));
        // The explicit std::string matters: adding a char to a bare literal would move the pointer
        // instead of appending the letter.
        for (const char letter : letters) row->addChild(buttonColumn(std::string("button") + letter));
        // Only the second row goes on to the wider buttons and the text inputs; the first ends
        // after its seven columns.
        if (letters != "LRJ") continue;
        row->addChild(getButton("", "", {}, ButtonTheme::buttonC));
        row->addChild(getButton("", "", {}, ButtonTheme::buttonE));
        row->addChild(getButton("120", "", {}, ButtonTheme::buttonB, 134, 60, {}, getImage("icon_money")));
        const auto inputs = row->addChild(make<VBox>(8));
        for (const char* style : {"textInput_A", "textInput_B", "textInput_C"}) {
            const auto input = make<TextInput>();
            input->addStyleName(style);
            input->setText(style);
            inputs->addChild(input);
        }
    }
    // Each of the four bar styles is drawn almost empty, partly filled and full, since the ends of
    // a bar can look different from its middle.
    for (const double value : {0.05, 0.6, 1.0}) {
        const auto bars = page->addChild(make<HBox>(20, VAlign::Middle));
        for (const char* style : {"progressBar_A", "progressBar_C", "progressBar_D", "progressBar_E"}) {
            bars->addChild(getProgressBar(style, 200))->setValue(value);
        }
    }
    const auto toggles = page->addChild(make<HBox>(30, VAlign::Middle));
    for (const bool isSelected : {false, true}) {
        toggles->addChild(getCheck("", "Check", isSelected));
        const auto radio = toggles->addChild(make<Radio>());
        radio->setLabel("Radio");
        radio->setLabelFormat(BitmapFontFormatUtil::getTextFormat("g_font1006_l"));
        radio->setSelected(isSelected);
    }
    shoot("controls");
}

TEST_F(GalleryTest, Windows) {
    screens->showScreen("roster", make<Roster<ScenePopup>>(788, 502, 10));
    shoot("scene-popup");

    // The previous window is taken away before the next one opens, here and below, so that each
    // picture shows only its own.
    screens->clearScreen();
    make<Roster<PagePopup>>(779, 526, 0)->addPopUp();
    shoot("page-popup");

    popups->removeChildren();
    make<Roster<LevelPopup>>(640, 400, 0)->addPopUp();
    shoot("level-popup");

    popups->removeChildren();
    make<SimplePopup>()->addPopUp();
    // One entry is disabled, so both looks of a menu item appear in the picture, which the menu
    // shares with the plain popup.
    const std::vector<CircleMenuItem> items{
        {"Details"}, {"Sell"}, {"Lock"}, {"Equip"}, {.label = "Upgrade", .isEnabled = false}};
    stage->addChild(make<VelmorCircleMenu>(items, Point{170, 320}));
    shoot("simple-popup");
}

}  // namespace
}  // namespace velmor::ui
