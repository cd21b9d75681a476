#include "platform/window/window.hpp"

#include "platform/display/renderer.hpp"
#include "platform/paint/svg.hpp"
#include "platform/window/icon.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qm {
namespace {

constexpr int smallestWidth = 320;
constexpr int smallestHeight = 180;
constexpr int iconSize = 128;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void giveUp(const std::string& reason) {
    const std::string message = "cannot open a window: " + reason;
    SDL_Quit();
    throw std::runtime_error(message);
}

void startVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillmoor");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Losing the focus must not deactivate the game, and minimising does.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A drag that leaves the window is cancelled, not followed.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // Without a runtime directory Wayland is reached only by an absolute path, and its library would say so
    // on a line of its own.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool chosen = isSet("SDL_VIDEODRIVER");
    if (!chosen && !isSet("XDG_RUNTIME_DIR") && !(wayland && *wayland == '/'))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        giveUp(chosen ? SDL_GetError() : "there is no display");

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !chosen)
        giveUp("there is no display");
    // X11 takes the pixels through shared memory. OpenGL would only add a copy, and without a GPU a slow one.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// The game's own icon, in SDL's form: colours that are not multiplied by their alpha.
void showIcon(SDL_Window* window) {
    const Raster icon = rasteriseSvg(std::string(gameIcon), {0, 0, iconSize, iconSize}, {});
    std::vector<std::uint32_t> pixels(pixelsOf(icon.surface).begin(), pixelsOf(icon.surface).end());
    for (std::uint32_t& pixel : pixels)
        if (const std::uint32_t alpha = pixel >> 24; alpha != 0 && alpha != 0xff) {
            const auto straight = [&](int shift) {
                return ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha;
            };
            pixel = alpha << 24 | straight(16) << 16 | straight(8) << 8 | straight(0);
        }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSize, iconSize, 32,
                                                              iconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface)
        SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// A hang-up, from a terminal that closes or a session that ends, ends the game as SIGTERM does: SDL turns
/// that into a request to quit, and the game saves on its way out.
extern "C" void hangUp(int /*signal*/) {
    std::raise(SIGTERM);
}

void handleHangUp() {
    struct sigaction before {};
    sigaction(SIGHUP, nullptr, &before);
    if (before.sa_handler != SIG_DFL) // ignored by whoever started the game, say
        return;
    struct sigaction action {};
    action.sa_handler = hangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

void ignoreHangUp() {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler == hangUp) {
        current.sa_handler = SIG_DFL;
        sigaction(SIGHUP, &current, nullptr);
    }
}

/// Xlib's handler takes no argument of ours, and it serves every connection, SDL opening more than one.
const std::function<void()>* whenDisplayLost = nullptr;

extern "C" int lostConnection(Display* /*display*/) {
    if (whenDisplayLost)
        (*whenDisplayLost)();
    return 0; // and Xlib ends the process
}

} // namespace

Window::Window(bool fullscreen, std::function<void()> displayLost) : displayLost_(std::move(displayLost)) {
    startVideo();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
    // Without a window manager nobody makes the window fullscreen but the game itself, by its size.
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageWidth),
                  static_cast<int>(stageHeight)};
    if (fullscreen && SDL_GetDisplayBounds(0, &area) != 0)
        giveUp(SDL_GetError());
    // A window opens no larger than the part of the screen that it may take, in the stage's proportions.
    if (SDL_Rect usable; !fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const double fit = std::min({1.0, usable.w / stageWidth, usable.h / stageHeight});
        area.w = std::max(smallestWidth, static_cast<int>(stageWidth * fit));
        area.h = std::max(smallestHeight, static_cast<int>(stageHeight * fit));
    }
    window_ = SDL_CreateWindow("Quillmoor", area.x, area.y, area.w, area.h, flags);
    if (!window_ || !SDL_GetWindowSurface(window_))
        giveUp(SDL_GetError());
    SDL_SetWindowMinimumSize(window_, smallestWidth, smallestHeight);
    showIcon(window_);
    SDL_StopTextInput();
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    watchDisplay();
    handleHangUp();
}

// Xlib ends the process when the display goes away; the game would lose what it has not saved.
void Window::watchDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!displayLost_ || !SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    whenDisplayLost = &displayLost_;
    previousHandler_ = reinterpret_cast<void (*)()>(XSetIOErrorHandler(lostConnection));
}

Window::~Window() {
    ignoreHangUp();
    if (whenDisplayLost == &displayLost_) {
        XSetIOErrorHandler(reinterpret_cast<XIOErrorHandler>(previousHandler_));
        whenDisplayLost = nullptr;
    }
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::await(Duration longest) {
    if (longest > 0ms)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

std::optional<WindowEvent> Window::nextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const auto translated = translate(event))
            return translated;
    return std::nullopt;
}

// SDL reports the first finger on a touch screen as the mouse.
std::optional<WindowEvent> Window::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return WindowEvent{WindowEvent::move, onStage(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return WindowEvent{event.button.state == SDL_PRESSED ? WindowEvent::press : WindowEvent::release,
                           onStage(event.button.x, event.button.y)};
    case SDL_KEYDOWN:
        if (const SDL_Keycode key = event.key.keysym.sym;
            event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_AC_BACK))
            return std::nullopt;
        return WindowEvent{WindowEvent::backKey};
    case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{WindowEvent::hidden};
    case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{WindowEvent::shown};
    case SDL_QUIT: return WindowEvent{WindowEvent::close};
    case SDL_WINDOWEVENT: break;
    default: return std::nullopt;
    }

    switch (event.window.event) {
    case SDL_WINDOWEVENT_LEAVE: return WindowEvent{WindowEvent::pointerLeft};
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{WindowEvent::hidden};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent{WindowEvent::shown};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: blank_ = true; return std::nullopt;
    default: return std::nullopt;
    }
}

// SDL gives the pointer in the window's units, which a screen of high density packs more pixels into.
Point Window::onStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const Point pixels =
        surface ? Point{double(surface->w), double(surface->h)} : Point{double(width), double(height)};
    return stageAt(stageBoxOn(pixels.x, pixels.y),
                   {x * pixels.x / std::max(width, 1), y * pixels.y / std::max(height, 1)});
}

void Window::fit(Renderer& renderer) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface && (surface->w != renderer.width() || surface->h != renderer.height()))
        renderer.resize(surface->w, surface->h);
}

void Window::present(const Renderer& renderer, Rect box) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w != renderer.width() || surface->h != renderer.height())
        return;
    const Rect whole{0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
    box = blank_ ? whole : box.roundedOut().intersected(whole);
    blank_ = false;
    if (box.empty())
        return;

    const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    const std::uint32_t* from = renderer.pixels().data() + area.y * surface->w + area.x;
    auto* to = static_cast<std::byte*>(surface->pixels) + area.y * surface->pitch +
               area.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, from, surface->w * int{sizeof *from},
                      surface->format->format, to, surface->pitch);
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

void Window::showHand(bool shown) {
    if (shown != handShown_)
        SDL_SetCursor(shown ? hand_ : SDL_GetDefaultCursor());
    handShown_ = shown;
}

} // namespace qm
