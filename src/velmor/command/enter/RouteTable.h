#pragma once

#include <functional>
#include <map>
#include <typeinfo>

#include "core/Hub.h"
#include "velmor/events/EnterType.h"

namespace velmor {

/// The hub of the enter routes. A route is a plain function of its arguments: it runs its gates, and then opens its
/// view at once or hands an `EnterLoader` what to load, what to ask and how to open.
class RouteTable {
public:
    /// A route that does nothing while no role is logged in.
    template <class Body, class Function>
    void add(Route<Body> route, Function ask) {
        addRow(route.name, {withBody<Body>(ask), &typeid(Body), true});
    }
    /// A route of the login road.
    template <class Body, class Function>
    void addPublic(Route<Body> route, Function ask) {
        addRow(route.name, {withBody<Body>(ask), &typeid(Body), false});
    }
    bool has(std::string_view name) const { return rows_.contains(name); }
    /// Takes the route's row away, so that another may be added under its name.
    void remove(std::string_view name) { rows_.erase(name); }
    /// The type of the route's arguments (`std::nullptr_t` for none), or null for a name without a row.
    const std::type_info* bodyType(std::string_view name) const;

    /// A name without a row does nothing.
    void run(const EnterRequest& request) const;

private:
    using Ask = std::function<void(const std::any& body)>;

    struct Row {
        Ask ask;
        const std::type_info* body;
        bool needsRole;
    };

    void addRow(std::string_view name, Row row) {
        requireNewRow(rows_.emplace(name, std::move(row)).second, "route table", name);
    }

    template <class Body, class Function>
    static Ask withBody(Function ask) {
        return [ask]([[maybe_unused]] const std::any& body) {
            if constexpr (std::is_invocable_v<Function>) {
                ask();
            } else {
                const Body* given = std::any_cast<Body>(&body);
                ask(given ? *given : Body{});
            }
        };
    }

    std::map<std::string_view, Row> rows_;
};

}  // namespace velmor
