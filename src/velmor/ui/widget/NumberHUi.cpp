/*
 * Spells a text in pictures, one for each character. setValue rebuilds the whole row, and value_
 * keeps the full text, skipped characters included.
 */
#include "velmor/ui/widget/NumberHUi.h"

#include "component/GImage.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"

namespace velmor::ui {

NumberHUi::NumberHUi(std::string_view prefix, std::string text, double gap, double scale)
    : HBox(gap, VAlign::Middle), prefix_(prefix), glyphScale_(scale) {
    setTouchable(false);
    setValue(std::move(text));
}

void NumberHUi::setValue(std::string text) {
    value_ = std::move(text);
    removeChildAll();
    for (const char character : value_) {
        // The slash has a picture name of its own: with the prefix "n_", "1/2" asks for "n_1",
        // "n_{X}" and "n_2".
        const std::string name = character == '/' ? prefix_ + "{X}" : prefix_ + character;
        if (const auto texture = Manager::uiLibrary().getTexture(name))
            addChild(make<GImage>(texture))->setScale(glyphScale_);
    }
}

}  // namespace velmor::ui
