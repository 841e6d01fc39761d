#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "velmor/events/NetEvent.h"

namespace velmor {

/// What is done with each method's successful reply once its sections are applied, one row per method. A method
/// without a row is announced with its data, as a `MethodTopic`. No row runs for a reply without data.
class ReplyTable {
public:
    using Handler = std::function<void(const platform::Value& data)>;

    /// A row that changes models or sends follow-ups; the reply is then announced with its data.
    void add(std::string_view method, Handler handler);

    /// A row that makes the body of the method's notification, whose name is the method's. The handler returns a
    /// `Body`, or an empty optional to skip the notification.
    template <class Body, class Reshape>
    void reshape(platform::Topic<Body> method, Reshape handler) {
        addRow(method.name, [method, handler](const platform::Value& data) -> std::optional<platform::Notification> {
            std::optional<Body> body;
            if (data.isTrue()) body = handler(data);
            if (!body) return std::nullopt;
            return platform::Notification(method, std::move(*body));
        });
    }

    Reply handle(std::string_view method, const platform::Value& data) const;

    /// The two sections that go to a model and not to a command: "role" while the player fights, and "newEmail".
    Handler deferRoleSection;
    Handler applyNewEmail;

private:
    using Row = std::function<std::optional<platform::Notification>(const platform::Value&)>;

    void addRow(std::string_view method, Row row);

    std::map<std::string_view, Row> rows_;
};

}  // namespace velmor
