#pragma once

#include "platform/display/geometry.hpp"
#include "platform/time/clock.hpp"

#include <functional>
#include <optional>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace qm {

class Renderer;

struct WindowEvent {
    enum Kind { move, press, release, pointerLeft, backKey, hidden, shown, close };

    Kind kind;
    Point position; ///< of the pointer, on the stage; off it in the margins round it
};

/// The game's window: its pixels, its cursor, and what the player and the system do to it.
/// SIGTERM, SIGINT and SIGHUP arrive as `close`.
class Window {
public:
    /// Is called when the connection to the display breaks, which leaves nothing to show and nothing to
    /// hear from; it must not return. Throws `std::runtime_error` when there is no display.
    Window(bool fullscreen, std::function<void()> displayLost);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Sleeps until there is an event, or for `longest`.
    void await(Duration longest);
    std::optional<WindowEvent> nextEvent();

    /// Gives the renderer the window's size in pixels.
    void fit(Renderer& renderer);
    /// Puts that box of the renderer's picture on the screen; all of it if the window has lost its own.
    void present(const Renderer& renderer, Rect box);
    void showHand(bool shown);

private:
    std::optional<WindowEvent> translate(const SDL_Event& event);
    void watchDisplay();
    Point onStage(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool blank_ = true;
    std::function<void()> displayLost_;
    void (*previousHandler_)() = nullptr; ///< Xlib's, while the display is watched
};

} // namespace qm
