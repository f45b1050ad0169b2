/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's event queue into the game's
 * input events. Pump offers each event to the gamepads first, then maps window, mouse, touch and
 * key events itself, scaling positions to drawable pixels before the letterbox converts them to
 * game pixels. The size outside fullscreen is remembered as resize events arrive, for State to
 * report and ToggleFullscreen to restore. WaitForNextFrame paces frames against a steady clock,
 * apart from any vsync in Present.
 */
#include "Engine/Backends/Sdl/SdlWindow.h"

#include <SDL.h>

#include <string>
#include <thread>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// Keys that map to NONE are dropped by Pump. The system's back key counts as Escape.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::ENTER;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::ESCAPE;
        case SDLK_PAUSE: return Key::PAUSE;
        case SDLK_TAB: return Key::TAB;
        case SDLK_F11: return Key::F11;
        default: return Key::NONE;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    // Fingers must not arrive twice (as fingers and as a synthesised mouse).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        KIV_LOG_ERROR("window: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to a driver that shows nothing: the game would run unseen.
    // Those drivers serve only when asked for by name.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // SDL_GetHint also reads the SDL_VIDEODRIVER environment variable, so a driver named there
    // counts as asked for.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || asked[0] == '\0')) {
        KIV_LOG_ERROR("window: no display to open a window on (SDL fell back to its %s driver); check DISPLAY or "
                      "WAYLAND_DISPLAY",
                      driver.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // These attributes must be set before the window is created, since SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    std::unique_ptr<SdlWindow> result(new SdlWindow());
    result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (result->window == nullptr) {
        KIV_LOG_ERROR("window: cannot open a %dx%d window: %s", options.width, options.height, SDL_GetError());
        // The destructor quits SDL only when there is a window, so this path has to do it here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (result->context == nullptr) {
        KIV_LOG_ERROR("window: no OpenGL ES 3.0 context: %s", SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    result->vsyncOn = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (options.vsync && !result->vsyncOn) KIV_LOG_INFO("window: no vsync (%s); capping frames ourselves", SDL_GetError());
    // Set explicitly, because a driver's default swap interval may not be 0.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    result->capFrameRate = options.capFrameRate;
    // Rounded up, so that N frames never add up to less than N / maxFps seconds.
    result->frameTime = std::chrono::ceil<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(options.maxFps, 1)));
    SDL_SetWindowMinimumSize(result->window, WindowState::kMinWidth, WindowState::kMinHeight);
    result->gamepads = std::make_unique<SdlGamepads>();
    // A window that starts fullscreen records no size of its own, so the requested one is what
    // leaving fullscreen restores.
    result->windowedWidth = options.width;
    result->windowedHeight = options.height;
    return result;
}

SdlWindow::~SdlWindow() {
    // Left to member destruction, the controllers would be closed after SDL's video and events had
    // been quit.
    gamepads.reset();
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

Vec2 SdlWindow::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

// A 540x960 window with a 1080x1920 drawable gives scales of 2, so the mouse at (270, 480) becomes
// (540, 960) before the letterbox is applied. A window size of zero uses scale 1 instead of
// dividing by it.
Vec2 SdlWindow::MouseToGame(int32_t x, int32_t y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 pixels = DrawableSize();
    // Screen coordinates to drawable pixels (a high-density drawable is larger than the window).
    const float sx = width > 0 ? pixels.x / static_cast<float>(width) : 1.0f;
    const float sy = height > 0 ? pixels.y / static_cast<float>(height) : 1.0f;
    return Letterbox::Fit(pixels).ToGame(Vec2(static_cast<float>(x) * sx, static_cast<float>(y) * sy));
}

// SDL's desktop fullscreen flag includes this bit, so the test covers both kinds of fullscreen.
bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::RememberWindowedSize() {
    // In fullscreen the window has the desktop's size, which would overwrite the one to go back
    // to.
    if (IsFullscreen()) return;
    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
}

std::optional<WindowState> SdlWindow::State() const {
    WindowState state;
    state.width = windowedWidth;
    state.height = windowedHeight;
    state.fullscreen = IsFullscreen();
    return state;
}

void SdlWindow::ToggleFullscreen() {
    // Read before the switch, which changes the flag.
    const bool leaving = IsFullscreen();
    if (SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        KIV_LOG_ERROR("window: cannot %s fullscreen: %s", leaving ? "leave" : "enter", SDL_GetError());
        return;
    }
    // Comes after the switch, so that the size applies to a window that is no longer fullscreen.
    if (leaving) SDL_SetWindowSize(window, windowedWidth, windowedHeight);
}

// Refills `out` from SDL's queue. In the switch, `continue` drops an event the game has no use for
// and `break` leads to the Push at the end. Events that do not fit stay in SDL's queue for the
// next call.
void SdlWindow::Pump(InputQueue& out) {
    using Type = InputEvent::Type;
    out.Clear();
    gamepads->Start();
    SDL_Event e;
    // Stop while there is room for two more (a controller's stick can give two), so nothing
    // polled is ever lost.
    while (out.Count() + 2 <= InputQueue::kCapacity && SDL_PollEvent(&e) != 0) {
        // Controller events end here, including those that push nothing.
        if (gamepads->Handle(e, out)) continue;
        InputEvent event;
        switch (e.type) {
            case SDL_QUIT:
                event.type = Type::QUIT;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                event.type = Type::APP_PAUSE;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                event.type = Type::APP_RESUME;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // One action can raise several of these, as minimising may also lose the
                    // focus; each is pushed, so the game can be told to pause twice in a row.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        event.type = Type::APP_PAUSE;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        event.type = Type::APP_RESUME;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Sent for resizes by the player and by the program alike; the game gets
                        // no event for it.
                        RememberWindowedSize();
                        continue;
                    default:
                        continue;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                event.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::POINTER_DOWN : Type::POINTER_UP;
                event.pixels = MouseToGame(e.button.x, e.button.y);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                // SDL counts rolling away from the user as positive and the game gets the opposite
                // sign: 1 becomes -1. A flipped wheel reports that same turn as -1 already, so its
                // value is kept.
                const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.preciseY : -e.wheel.preciseY;
                // A purely sideways scroll has no vertical part.
                if (notches == 0.0f) continue;
                event.type = Type::WHEEL;
                event.pixels = MouseToGame(e.wheel.mouseX, e.wheel.mouseY);
                event.wheel = notches;
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                event.type = Type::POINTER_MOVE;
                event.pixels = MouseToGame(e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    if (fingerDown) continue;  // one finger steers; the others are ignored
                    fingerDown = true;
                    finger = id;
                    event.type = Type::POINTER_DOWN;
                } else {
                    // When the owning finger lifts, one still resting on the screen does not take
                    // over: its moves are ignored until a new finger-down event claims the
                    // pointer.
                    if (!fingerDown || id != finger) continue;
                    event.type = e.type == SDL_FINGERUP ? Type::POINTER_UP : Type::POINTER_MOVE;
                    if (e.type == SDL_FINGERUP) fingerDown = false;
                }
                const Vec2 size = DrawableSize();
                // Finger positions are fractions of the window, so they scale by the drawable
                // directly: 0.5 across 1080 pixels is 540.
                event.pixels = Letterbox::Fit(size).ToGame(Vec2(e.tfinger.x * size.x, e.tfinger.y * size.y));
                event.touch = true;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                event.key = KeyOf(e.key.keysym.sym);
                // Auto-repeat is dropped, so a held key gives a single KEY_DOWN.
                if (event.key == Key::NONE || e.key.repeat != 0) continue;
                event.type = e.type == SDL_KEYDOWN ? Type::KEY_DOWN : Type::KEY_UP;
                break;
            default:
                continue;
        }
        out.Push(event);
    }
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

// The wait comes before a frame rather than after its swap: the frame is shown as soon as it is
// drawn, and its time step is read after the wait. The beat starts with the first frame, not
// with the window, so a start pause of whole frames ends on a frame instead of just after one.
void SdlWindow::WaitForNextFrame() {
    if (!capFrameRate) return;
    const auto now = std::chrono::steady_clock::now();
    // The first call has nothing to wait for; it only sets when the second frame is due.
    if (!nextFrame) {
        nextFrame = now + frameTime;
        return;
    }
    // Take a frame time of 10 and a frame due at 100. Arriving at 94 sleeps until 100 and makes
    // the next one due at 110. Arriving at 106 does not sleep and still makes it 110, so a small
    // delay is won back. Arriving at 150 makes it 150, so the next frame may start at once but the
    // missed ones are not made up.
    if (now < *nextFrame) std::this_thread::sleep_until(*nextFrame);
    // A frame that ran long starts the schedule afresh instead of rushing to catch up.
    nextFrame = std::max(*nextFrame, now - frameTime) + frameTime;
}

}  // namespace Engine
