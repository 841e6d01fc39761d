/*
 * Styles controls from tables: each row names a style and lists its textures, stretch grids and
 * fonts, and an initializer turns the row into skins and metrics. `initialize` stores the scale
 * and registers one rule for each row, and the rules do their work later, when a control is
 * styled. They hold the theme's `this` and references to the rows, so both have to stay alive as
 * long as rules can run. Textures come from the library by name, fonts from the style sheet by id.
 */
#include "velmor/VelmorTheme.h"

#include "component/BitmapFontFormatUtil.h"
#include "component/ButtonTheme.h"
#include "component/GButton.h"
#include "core/resource/ILibrary.h"
#include "core/text/CSSer.h"
#include "platform/controls/Check.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Scale9Image.h"

namespace velmor {
namespace {

// Measures at scale 1; the initializer multiplies them. The size is what the sliced skins start
// with, not a limit on the button.
constexpr Size kButtonSize{60, 60};
constexpr double kButtonTouchLength = 88;
constexpr double kButtonSidePadding = 16;
constexpr double kButtonEndPadding = 8;
constexpr double kButtonGap = 12;

constexpr Size kTextInputSize{264, 56};
constexpr double kTextInputPadding = 8;
constexpr double kCheckGap = 2;

}  // namespace

/// A texture with its stretchable centre.
struct VelmorTheme::Slice {
    // An empty name stands for "no skin", and `sliced` then returns null.
    std::string_view texture{};
    // Position, then width and height, in unscaled texture pixels: {37, 0, 47, 79} stretches the
    // columns from 37 up to 84.
    Rect grid{};
};

/// A pressed button shows its selected skin.
struct VelmorTheme::ButtonStyle {
    std::string_view name;
    Rect grid;
    // A skin left empty is set as null, so a style may show art in some states only.
    std::string_view up{};
    std::string_view selected{};
    std::string_view disabled{};
    // Needed only when the disabled art is cut differently from the rest; otherwise `grid` serves
    // it too.
    std::optional<Rect> disabledGrid{};
    std::string_view font{};
    // Empty means that the selected label keeps `font`.
    std::string_view selectedFont{};
    double labelOffsetY = 0;
};

// Icon buttons are drawn at the size of their art, so they need no grid, and they get no label
// format.
struct VelmorTheme::IconButtonStyle {
    std::string_view name;
    std::string_view up;
    std::string_view down;
    std::string_view disabled;
};

struct VelmorTheme::TextInputStyle {
    std::string_view name;
    Slice background;
    std::string_view font;
};

struct VelmorTheme::ProgressBarStyle {
    std::string_view name;
    Slice background;
    Size backgroundSize;
    Slice fill;
    Size fillSize;
};

// The library is kept as a reference, while the format is shared through its `Ref`.
VelmorTheme::VelmorTheme(ILibrary& library, Ref<CSSer> format) : library_(library), format_(std::move(format)) {}

void VelmorTheme::initialize(int stageW, int stageH, double scale) {
    // The scale goes to the theme and to the font styles before any rule exists, because a rule
    // reads both when it runs. The screen rule is different: it copies the stage size, which is
    // not multiplied by the scale.
    scale_ = scale;
    format_->setScale(scale);
    setScreenRule([stageW, stageH](Control& screen) { screen.setSize(stageW, stageH); });
    addButtonRules();
    addTextInputRules();
    addProgressBarRules();
    addToggleRules();
}

// Styles D, F and H have a selected skin only, so nothing is drawn behind their labels until they
// are pressed or selected. F and H share that skin and differ in font. L and R reuse their up art
// when disabled, and J reuses it when selected.
void VelmorTheme::addButtonRules() {
    using namespace ButtonTheme;
    // clang-format off
    static constexpr ButtonStyle kStyles[] = {
        {.name = buttonA, .grid = {37, 0, 47, 79}, .up = "button_a_up_btn", .selected = "button_a_selected_btn",
         .disabled = "button_a_disabled_btn", .font = "g_font1008_l", .selectedFont = "g_font1045_l"},
        {.name = buttonB, .grid = {33, 23, 67, 8}, .up = "button_b_up_btn", .selected = "button_b_selected_btn",
         .disabled = "button_b_disabled_btn", .font = "g_font1045_l"},
        {.name = buttonD, .grid = {21, 19, 3, 11}, .selected = "button_d_selected_btn", .font = "g_font1051_l"},
        {.name = buttonF, .grid = {40, 6, 7, 13}, .selected = "button_f_selected_btn", .font = "g_font1000_l"},
        {.name = buttonG, .grid = {37, 26, 75, 3}, .up = "button_g_up_btn", .selected = "button_g_selected_btn",
         .disabled = "button_g_disabled_btn", .disabledGrid = Rect{37, 0, 47, 79}, .font = "g_font1083_l",
         .labelOffsetY = 5},
        {.name = buttonH, .grid = {40, 6, 7, 13}, .selected = "button_f_selected_btn", .font = "g_font1007_l"},
        {.name = buttonJ, .grid = {0, 0, 80, 80}, .up = "button_j_up_btn", .selected = "button_j_up_btn",
         .disabled = "button_j_disabled", .font = "g_font1045_l"},
        {.name = buttonK, .grid = {33, 23, 67, 8}, .up = "button_k_up_btn", .selected = "button_k_selected_btn",
         .disabled = "button_k_disabled_btn", .font = "g_font1074_l"},
        {.name = buttonL, .grid = {53, 19, 48, 15}, .up = "button_l_up_btn", .selected = "button_l_selected_btn",
         .disabled = "button_l_up_btn", .font = "g_font1083_l", .labelOffsetY = 5},
        {.name = buttonR, .grid = {48, 23, 97, 12}, .up = "button_r_up_btn", .selected = "button_r_selected_btn",
         .disabled = "button_r_up_btn", .font = "g_font1045_l"},
    };
    // clang-format on
    static constexpr IconButtonStyle kIconStyles[] = {
        {buttonC, "button_c_up_btn", "button_c_selected_btn", "button_c_selected_btn"},
        {buttonE, "button_close_btn", "button_close_selected_btn", "button_close_selected_btn"},
    };
    // The lambda refers to the table row itself and runs after this method has returned, which is
    // why the tables are static. With a local array the reference would dangle.
    for (const auto& style : kStyles) {
        addRule<GButton>(style.name, [this, &style](GButton& button) { buttonInitializer(button, style); });
    }
    for (const auto& style : kIconStyles) {
        addRule<GButton>(style.name, [this, &style](GButton& button) { buttonIconInitializer(button, style); });
    }
}

void VelmorTheme::addTextInputRules() {
    // Static for the same reason as the button tables: the rules keep references to the rows.
    static constexpr TextInputStyle kStyles[] = {
        {"textInput_A", {"border_3", {16, 14, 11, 3}}, "g_font1069_l"},
        {"textInput_B", {"bar_4", {15, 29, 2, 1}}, "g_font1069_l"},
        {"textInput_C", {"border_27", {10, 10, 7, 5}}, "g_font1070_l"},
    };
    for (const auto& style : kStyles) {
        addRule<TextInput>(style.name, [this, &style](TextInput& input) { textInputInitializer(input, style); });
    }
}

void VelmorTheme::addProgressBarRules() {
    // "progressBar_B" has no skins, and so needs no rule.
    // clang-format off
    static constexpr ProgressBarStyle kStyles[] = {
        {"progressBar_A", {"progressBar_background_1", {16, 13, 5, 1}}, {100, 28},
                          {"progressBar_middle_1", {16, 7, 5, 13}}, {30, 52}},
        {"progressBar_C", {"progressBar_background_2", {3, 0, 1, 13}}, {120, 13},
                          {"progressBar_middle_2", {3, 0, 1, 13}}, {1, 13}},
        {"progressBar_D", {"progressBar_background", {3, 3, 6, 6}}, {288, 12},
                          {"progressBarD_fill", {3, 3, 6, 6}}, {15, 12}},
        {"progressBar_E", {"progressBar_background_1", {16, 13, 5, 1}}, {100, 28},
                          {"progressBar_middle_4", {16, 7, 5, 13}}, {30, 52}},
    };
    // clang-format on
    for (const auto& style : kStyles) {
        // Styles A and E differ only in the texture of the fill; their grids and sizes have to
        // change together if the two bars are to stay alike.
        addRule<ProgressBar>(style.name, [this, &style](ProgressBar& bar) { progressBarInitializer(bar, style); });
    }
}

void VelmorTheme::addToggleRules() {
    // Each toggle has a single look, so its rule is registered without a style name.
    addDefaultRule<Radio>([this](Radio& radio) { radio.setIcon(image("radio_default"), image("radio_selected")); });
    addDefaultRule<Check>([this](Check& check) {
        check.setIcon(image("check-backgournd"), image("check-selected-up-icon"));
        check.setLabelFormat(bitmapFormat("g_font1035_l"));
        check.setMetrics({.gap = kCheckGap * scale_});
    });
}

// At scale 1.5 the skins start at 90 by 90, the padding is 24 at the sides and 12 at the ends, the
// gap 18 and the smallest touch area 132 by 132.
void VelmorTheme::buttonInitializer(Button& button, const ButtonStyle& style) const {
    // One image object serves both the down and the selected state, so a change made to it shows
    // in both.
    const auto selected = sliced({style.selected, style.grid}, kButtonSize);
    button.setSkins({.up = sliced({style.up, style.grid}, kButtonSize),
                     .down = selected,
                     .selected = selected,
                     .disabled = sliced({style.disabled, style.disabledGrid.value_or(style.grid)}, kButtonSize)});
    // Only style A names a second font; for the others both arguments are the same format.
    button.setLabelFormat(bitmapFormat(style.font),
                          bitmapFormat(style.selectedFont.empty() ? style.font : style.selectedFont));
    const double side = kButtonSidePadding * scale_;
    const double end = kButtonEndPadding * scale_;
    button.setMetrics({.padding = {side, side, end, end},
                       .gap = kButtonGap * scale_,
                       .labelOffsetY = style.labelOffsetY * scale_,
                       .minTouchSize = {kButtonTouchLength * scale_, kButtonTouchLength * scale_}});
}

void VelmorTheme::buttonIconInitializer(Button& button, const IconButtonStyle& style) const {
    // `image` does not return null, unlike `sliced`, so the size can be read from it below. An
    // icon style therefore has to name an up texture.
    const auto up = image(style.up);
    button.setSkins({.up = up, .down = image(style.down), .disabled = image(style.disabled)});
    // The size follows the up art, already scaled. Down and disabled art of other dimensions does
    // not change it.
    button.setSize(up->width(), up->height());
}

// Takes the style as it is, without the bitmap conversion used for button and check labels. Only
// font, size and colour are carried over; other attributes of the style have no effect here.
void VelmorTheme::textInputInitializer(TextInput& input, const TextInputStyle& style) const {
    const TextFormat& format = format_->getFormat(style.font);
    input.setBackgroundSkin(sliced(style.background, kTextInputSize));
    input.setPadding(kTextInputPadding);
    input.setTextFormat({.font = format.font, .size = format.size, .color = format.color});
}

void VelmorTheme::progressBarInitializer(ProgressBar& bar, const ProgressBarStyle& style) const {
    const auto background = sliced(style.background, style.backgroundSize);
    // The background is dereferenced here, so each progress bar style needs a background texture,
    // whereas a missing fill would simply be passed on as null.
    background->setSmoothing(false);
    bar.setSkins(background, sliced(style.fill, style.fillSize));
    bar.setHeight(background->height());
}

// Makes a new image on each call, so controls share the texture but not the display object.
Ref<Image> VelmorTheme::image(std::string_view texture) const {
    auto image = make<Image>(library_.getLibrary(texture));
    image->setScale(scale_);
    return image;
}

Ref<Image> VelmorTheme::sliced(const Slice& slice, Size size) const {
    if (slice.texture.empty()) return nullptr;
    // The grid stays in texture pixels and the scale is handed over beside it, while the outer
    // size is multiplied here: 100 by 28 at scale 1.5 becomes 150 by 42.
    auto image = make<Scale9Image>(library_.getLibrary(slice.texture), slice.grid, scale_);
    image->setSize(size.width * scale_, size.height * scale_);
    return image;
}

TextFormat VelmorTheme::bitmapFormat(std::string_view styleId) const {
    return BitmapFontFormatUtil::toBitmapFormat(format_->getFormat(styleId));
}

}  // namespace velmor
