#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"

union SDL_Event;

namespace platform {

struct WindowOptions {
    std::string title;
    int width = 1136;
    int height = 640;
    /// Nothing is shown, heard or drawn, except for screenshots.
    bool headless = false;
};

/// Shows a stage and feeds it the system's input, in every frame of the loop. A frame that would look like the last
/// one is not drawn.
class Window : public EventDispatcher, private IKeyboard {
public:
    static constexpr EventType<> RESIZE{"resize"};
    /// The app has come back, or has been minimised or sent to the background.
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    /// The user asks to close it.
    static constexpr EventType<> CLOSE{"close"};

    /// Throws `std::runtime_error` when there is no display to open it on.
    explicit Window(WindowOptions options);
    ~Window() override;

    Stage& stage() const { return *stage_; }

    /// In the screen's real pixels.
    Size size() const { return size_; }
    /// The pixels over which the stage is stretched; they may reach beyond the window. The whole window until set.
    Rect viewport() const;
    void setViewport(const Rect& viewport);
    /// As when the user drags the window's edge or turns the device: raises `RESIZE` if that changes anything.
    void resize(int width, int height);

    /// While it is off nothing is drawn; the loop runs on.
    void setRendering(bool rendering);
    /// Raises `ACTIVATE` or `DEACTIVATE` if that changes anything.
    void setActive(bool active);

    /// The stage as it would be drawn now.
    Bitmap screenshot();
    /// How many frames were really drawn, and the draw calls of the last.
    int framesDrawn() const { return framesDrawn_; }
    int drawCalls() const;

private:
    class Video;

    void open();
    void pollEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void followSize();
    void paint(DrawList& list);
    void drawFrame();
    Matrix stageToPixels() const;
    Matrix stageToPoints() const;

    void startTextInput(const Rect& field) override;
    void stopTextInput() override;
    std::string clipboardText() const override;

    WindowOptions options_;
    Size size_;
    std::optional<Rect> viewport_;
    Ref<Stage> stage_ = make<Stage>();
    std::unique_ptr<Video> video_;
    DrawList shown_;
    DrawList next_;
    bool mustDraw_ = true;
    bool rendering_ = true;
    bool active_ = true;
    int framesDrawn_ = 0;
};

}  // namespace platform
