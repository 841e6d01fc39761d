/*
 * Connects a stage to an SDL window: events are polled in the loop's input phase, turned into
 * stage coordinates and passed on, and the stage is painted into a draw list in the draw phase.
 * The list is compared with the one last shown, and the GPU draws only if they differ or something
 * has set mustDraw_. A headless window joins neither phase and opens its video only for a
 * screenshot. Three coordinate spaces meet here: the stage's own, real pixels for drawing, and the
 * system's points for pointer and text input.
 */
#include "platform/display/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/display/TexturePage.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/value/Number.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <fnmatch.h>
#include <link.h>

#include "platform/display/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() {
    return platform::kLeakSuppressions;
}

/// The leak checker's record of the thread storage of libraries loaded at run time (the GL driver's) can hold a
/// range that is not mapped, and reading it at exit crashes the checker; without that record it scans no such range.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace platform {
namespace {

constexpr int kSmallestSide = 160;

#ifdef __SANITIZE_ADDRESS__
/// Whether a leak suppression names the library at `path`.
bool isSuppressed(const std::string& path) {
    constexpr std::string_view kLeak = "leak:";
    std::string_view lines = kLeakSuppressions;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // The last line may have no newline after it, so the step is capped. For "leak:a\nleak:b"
        // the first pass removes 7 characters and the second min(6, 7) = 6, which ends the loop.
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        if (!line.starts_with(kLeak)) continue;
        // The wildcards on both sides let a suppression match anywhere in the full path, as a bare
        // library name would have to.
        const std::string pattern = "*" + std::string(line.substr(kLeak.size())) + "*";
        if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) return true;
    }
    return false;
}

/// Keeps the libraries that the leak suppressions name loaded until the program exits, so that the leak checker
/// sees their names in a leak's stack and still finds what their own variables hold. SDL and the GL driver unload
/// them as the last window closes.
void keepSuppressedLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* paths) {
            static_cast<std::vector<std::string>*>(paths)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& path : loaded) {
        // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE then pins it.
        // The main program is listed with an empty name and is skipped.
        if (!path.empty() && isSuppressed(path)) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#else
void keepSuppressedLibrariesLoaded() {}
#endif

[[noreturn]] void cannotOpen() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

/// Keeps SDL's video running.
struct VideoDriver {
    explicit VideoDriver(bool headless) {
        // The hints have to be set before SDL_InitSubSystem, which is where the video driver is
        // chosen. The override priority makes this choice win over an environment variable.
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannotOpen();
        // SDL can switch text input on by itself as video starts; here it stays off until
        // startTextInput asks for it.
        SDL_StopTextInput();
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") keepLoaded();
    }
    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;

    /// Tests and journeys open one window after another, and the GL driver is slow to load and leaks when unloaded.
    static void keepLoaded() {
        static bool isKept = false;
        if (std::exchange(isKept, true)) return;
        // SDL counts the starts of a subsystem. This one has no matching quit, so the count never
        // returns to zero and the driver outlives each window; the static flag makes it happen
        // once.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_LoadLibrary(nullptr);
    }
};

SDL_Window* createWindow(const WindowOptions& options) {
    const Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) cannotOpen();
    if (!options.headless) SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& press) {
    const bool withCommand = (press.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (press.keysym.sym) {
        case SDLK_ESCAPE:
        // Holding the key down gives a single Back, whereas the editing keys below repeat.
        case SDLK_AC_BACK: return press.repeat ? std::nullopt : std::optional(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // A plain V is no command key; its letter arrives separately as text input.
        case SDLK_v: return withCommand ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

class Window::Video {
public:
    explicit Video(const WindowOptions& options)
        : driver(options.headless), window(createWindow(options), SDL_DestroyWindow), renderer(window.get()) {
        keepSuppressedLibrariesLoaded();  // the renderer has loaded the GL driver
    }

    // The order of these members matters: video must run before the window is created, and the
    // window must exist before its renderer. Destruction runs in reverse.
    VideoDriver driver;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    Renderer renderer;
};

Window::Window(WindowOptions options)
    : options_(std::move(options)), size_{static_cast<double>(options_.width), static_cast<double>(options_.height)} {
    if (options_.headless) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return;
    }
    open();
    // The size set from the options is in points; a dense display can give the window more pixels,
    // which is known only once it is open.
    followSize();
    stage_->setKeyboard(this);
    Loop::current().eachFrame(Loop::Phase::Input, owned(&Window::pollEvents));
    Loop::current().eachFrame(Loop::Phase::Draw, owned(&Window::drawFrame));
}

Window::~Window() {
    // The stage is reference-counted and may outlive the window, so it must not keep a pointer to
    // this keyboard.
    stage_->setKeyboard(nullptr);
    stage_->dispose();
}

void Window::open() {
    if (!video_) video_ = std::make_unique<Video>(options_);
}

Rect Window::viewport() const {
    return viewport_.value_or(Rect{0, 0, size_.width, size_.height});
}

void Window::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    // The vertical scale stands for both directions: a viewport 1280 pixels high over a stage of
    // 640 gives 2.
    stage_->setPixelScale(stageToPixels().d);
}

void Window::resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    if (options_.headless) {
        // A hidden window draws into a surface of its first size; the next screenshot opens one of the new size.
        video_.reset();
        const Size size{static_cast<double>(width), static_cast<double>(height)};
        if (std::exchange(size_, size) != size) dispatch(RESIZE);
        return;
    }
    SDL_SetWindowSize(video_->window.get(), width, height);
    mustDraw_ = true;
    followSize();
}

void Window::setRendering(bool rendering) {
    rendering_ = rendering;
    mustDraw_ = true;
}

void Window::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    // Touches are cancelled before listeners hear of the change, so that no press is left open
    // while the app is away.
    if (!active) stage_->touchCancelled();
    dispatch(active ? ACTIVATE : DEACTIVATE);
}

Bitmap Window::screenshot() {
    open();
    // A list of its own leaves shown_ and next_ alone, so taking a picture does not affect whether
    // the next frame is drawn.
    DrawList list;
    paint(list);
    video_->renderer.freeUnusedPages();
    video_->renderer.draw(list);
    return video_->renderer.readBack();
}

int Window::drawCalls() const {
    return video_ ? video_->renderer.drawCalls() : 0;
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Loop::current().guarded([&] { handle(event); });
}

// SDL reports the first finger as the mouse, which makes one pointer of both.
void Window::handle(const SDL_Event& event) {
    // The event handlers rely on an open window, which holds because only a window that is not
    // headless polls.
    const auto onStage = [this](double x, double y) { return stageToPoints().inverted().apply(Point{x, y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage_->touchBegan(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage_->touchEnded(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: stage_->touchMoved(onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            stage_->wheel(onStage(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, -event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key)) {
                stage_->dispatch(KEY_DOWN, {*key, (event.key.keysym.mod & KMOD_SHIFT) != 0});
            }
            break;
        case SDL_TEXTINPUT: stage_->dispatch(TEXT_INPUT, event.text.text); break;
        case SDL_TEXTEDITING: stage_->dispatch(TEXT_EDITING, {event.edit.text, event.edit.start}); break;
        case SDL_TEXTEDITING_EXT: {
            // SDL hands over ownership of this text, unlike that of the plain editing event. The
            // pointer frees it even if a listener throws.
            const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
            stage_->dispatch(TEXT_EDITING, {text.get(), event.editExt.start});
            break;
        }
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_RENDER_DEVICE_RESET:
            // The GPU has lost its textures, yet the draw list may be unchanged, so the redraw has
            // to be forced as well.
            video_->renderer.forgetTextures();
            mustDraw_ = true;
            break;
        case SDL_QUIT: dispatch(CLOSE); break;
        default: break;
    }
}

void Window::handleWindowEvent(int kind) {
    // The system may have discarded what the window showed, which comparing draw lists cannot
    // reveal.
    mustDraw_ = true;
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: followSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        // Losing focus ends the touch but does not deactivate the window, which may still be in
        // view.
        case SDL_WINDOWEVENT_FOCUS_LOST: stage_->touchCancelled(); break;
        default: break;
    }
}

void Window::followSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(video_->window.get(), &width, &height);
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    if (std::exchange(size_, size) != size) dispatch(RESIZE);
}

void Window::paint(DrawList& list) {
    list.clear();
    // Painting is clipped to the part of the viewport inside the window. A viewport from x = -100
    // with width 1336 in a window 1136 wide is clipped to 0 through 1136.
    Painter painter(list, stageToPixels(), viewport().intersected({0, 0, size_.width, size_.height}));
    stage_->paint(painter);
}

void Window::drawFrame() {
    if (!rendering_) return;
    // Requests made while rendering is off wait in the queue until it is on again. A page that has
    // been freed meanwhile is passed over.
    for (const auto& ahead : takeUploadsAhead()) {
        if (const auto page = ahead.lock()) video_->renderer.upload(page);
    }
    paint(next_);
    std::swap(shown_, next_);
    // The exchange stands first so that the flag is cleared even when the lists differ; otherwise
    // the next frame would be drawn needlessly.
    if (std::exchange(mustDraw_, false) || shown_ != next_) {
        video_->renderer.draw(shown_);
        video_->renderer.present();
        ++framesDrawn_;
    }
    video_->renderer.freeUnusedPages();
}

Matrix Window::stageToPixels() const {
    // With a viewport at x = 100, 1136 wide, over a stage 568 wide, the scale is 2 and stage x =
    // 10 lands on pixel 120.
    const Rect area = viewport();
    return {area.width / stage_->width(), 0, 0, area.height / stage_->height(), area.x, area.y};
}

/// The system places the pointer in points, of which a dense display has fewer than pixels.
Matrix Window::stageToPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(video_->window.get(), &width, &height);
    // Pixels are scaled down to points: 2272 pixels across 1136 points gives a factor of 0.5.
    return stageToPixels().then({width / size_.width, 0, 0, height / size_.height});
}

void Window::startTextInput(const Rect& field) {
    const Rect area = stageToPoints().apply(field);
    const SDL_Rect box{toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    SDL_StopTextInput();
}

std::string Window::clipboardText() const {
    // The text belongs to the caller and must go back through SDL_free; null becomes an empty
    // string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace platform
