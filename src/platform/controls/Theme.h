#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

/// Rules that give controls their look. The theme made last styles every new control, once, for as long as it lives.
///
/// A rule belongs to an exact class. The rules whose style name the control carries run; if there is none, the class's
/// rule without a name does.
class Theme {
public:
    Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;
    virtual ~Theme();

    static void style(Control& control);

protected:
    using Rule = std::function<void(Control&)>;

    template <class Kind, class Function>
    void addRule(std::string_view styleName, Function rule) {
        rules_.push_back(
            {typeid(Kind), std::string(styleName), [rule](Control& control) { rule(static_cast<Kind&>(control)); }});
    }
    template <class Kind, class Function>
    void addDefaultRule(Function rule) {
        addRule<Kind>({}, std::move(rule));
    }
    /// The one rule that also serves subclasses: it runs first, on every `Screen`.
    void setScreenRule(Rule rule);

private:
    struct Entry {
        std::type_index kind;
        std::string styleName;
        Rule rule;
    };

    void apply(Control& control) const;

    std::vector<Entry> rules_;
    Rule screenRule_;
};

}  // namespace platform
