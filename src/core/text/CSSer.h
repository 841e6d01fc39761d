#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Platform.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextFormat.h"

namespace platform {
class TextField;
}

namespace velmor {

/// Turns a font style id, such as "g_font1007_l", into a text format. An id that the style sheet lacks is reported; it
/// gives the default format, as does a style without a `font`.
class CSSer {
public:
    explicit CSSer(std::string_view styleSheet) : sheet_(styleSheet) {}

    /// Built once for each id, with the scale of that moment, and kept for the life of this object.
    const TextFormat& getFormat(std::string_view id);
    /// The unscaled format for a field that is styled by hand, which is left to the caller to apply. The style's
    /// `embedFonts` chooses between the field's bitmap font and the device font.
    TextFormat format(TextField& field, std::string_view id) const;

    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }

private:
    const StyleSheet::Style* findStyle(std::string_view id) const;

    StyleSheet sheet_;
    std::map<std::string, TextFormat, std::less<>> formats_;
    double scale_ = 1;
};

}  // namespace velmor
