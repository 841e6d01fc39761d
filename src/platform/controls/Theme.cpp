/*
 * Keeps the newest theme in one pointer and runs its matching rules on each control passed to
 * `style`; without a theme, `style` does nothing.
 */
#include "platform/controls/Theme.h"

#include "platform/controls/Screen.h"

namespace platform {
namespace {

const Theme* currentTheme = nullptr;

}  // namespace

Theme::Theme() {
    currentTheme = this;
}

Theme::~Theme() {
    // An older theme that ends leaves the newer one in force.
    if (currentTheme == this) currentTheme = nullptr;
}

void Theme::style(Control& control) {
    if (currentTheme) currentTheme->apply(control);
}

void Theme::setScreenRule(Rule rule) {
    screenRule_ = std::move(rule);
}

void Theme::apply(Control& control) const {
    if (screenRule_ && dynamic_cast<Screen*>(&control)) screenRule_(control);

    const Entry* fallback = nullptr;
    bool matched = false;
    for (const Entry& entry : rules_) {
        // `typeid` of a reference gives the object's real class, so rules for a base class do not
        // match.
        if (entry.kind != typeid(control)) continue;
        if (entry.styleName.empty()) {
            fallback = &entry;
        } else if (control.hasStyleName(entry.styleName)) {
            entry.rule(control);
            matched = true;
        }
    }
    if (fallback && !matched) fallback->rule(control);
}

}  // namespace platform
