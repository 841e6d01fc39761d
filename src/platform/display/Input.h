#pragma once

#include <string>

#include "platform/display/Geometry.h"
#include "platform/event/Event.h"

namespace platform {

/// The keys that mean something; characters arrive as `TEXT_INPUT`. Escape is `Back`.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, Paste };

struct KeyPress {
    Key key = Key::Back;
    bool shift = false;
};

/// Text that an input method is still composing; empty once it is committed or given up.
struct Composition {
    std::string text;
    int cursor = 0;  ///< In characters.
};

struct Wheel {
    Point position;  ///< On the stage.
    Point notches;   ///< Positive toward the end of a list: down, or right.
};

/// Raised on the stage.
inline constexpr EventType<KeyPress> KEY_DOWN{"keyDown"};
inline constexpr EventType<std::string> TEXT_INPUT{"textInput"};
inline constexpr EventType<Composition> TEXT_EDITING{"textEditing"};
/// Bubbles from the object under the pointer.
inline constexpr EventType<Wheel> WHEEL{"wheel"};

/// The system's side of text entry.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;

    /// Opens the on-screen keyboard or input method beside `field`, a box on the stage.
    virtual void startTextInput(const Rect& field) = 0;
    virtual void stopTextInput() = 0;
    virtual std::string clipboardText() const = 0;
};

}  // namespace platform
