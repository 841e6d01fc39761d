#pragma once

#include "core/Platform.h"
#include "platform/controls/Theme.h"
#include "platform/display/Geometry.h"

namespace platform {
class Button;
class Image;
class ProgressBar;
class TextInput;
struct TextFormat;
}  // namespace platform

namespace velmor {

class CSSer;
class ILibrary;

/// The look of every control: skins from the UI library and formats from the font styles. It styles controls from
/// `initialize` on, for as long as it lives.
class VelmorTheme : public Theme {
public:
    /// The library has to outlive the theme.
    VelmorTheme(ILibrary& library, Ref<CSSer> format);

    /// Screens get the stage size; `scale` multiplies font sizes and the styles' measures. Call it once.
    void initialize(int stageW, int stageH, double scale);

private:
    struct Slice;
    struct ButtonStyle;
    struct IconButtonStyle;
    struct TextInputStyle;
    struct ProgressBarStyle;

    void addButtonRules();
    void addTextInputRules();
    void addProgressBarRules();
    void addToggleRules();

    void buttonInitializer(Button& button, const ButtonStyle& style) const;
    void buttonIconInitializer(Button& button, const IconButtonStyle& style) const;
    void textInputInitializer(TextInput& input, const TextInputStyle& style) const;
    void progressBarInitializer(ProgressBar& bar, const ProgressBarStyle& style) const;

    Ref<Image> image(std::string_view texture) const;
    /// Null for a slice without a texture.
    Ref<Image> sliced(const Slice& slice, Size size) const;
    TextFormat bitmapFormat(std::string_view styleId) const;

    ILibrary& library_;
    Ref<CSSer> format_;
    double scale_ = 1;
};

}  // namespace velmor
