#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Backends/Sdl/SdlGamepads.h"
#include "Engine/Input/Window.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    /// Window size in screen coordinates (the drawable may be larger on high-density screens).
    int32_t width = 540;
    int32_t height = 960;
    bool fullscreen = false;
    /// Ask for vsync; when the driver refuses, the frame cap still holds.
    bool vsync = true;
    /// Waits out each frame to at most `maxFps` frames a second; off for benchmarks.
    bool capFrameRate = true;
    int32_t maxFps = 60;
    std::string title = "Stairfall";
};

/// The SDL window with an OpenGL ES 3.0 context current on the calling thread. It can be
/// resized to any shape (the game keeps its letterboxed 9:16 area) and switched to desktop
/// fullscreen and back. Mouse and the first finger are one pointer (touch-synthesised mouse events are
/// dropped, and the first finger down owns the pointer until it lifts), reported in game-area
/// pixels; focus lost, minimised and hidden report the application's pause, their opposites
/// its resume.
class SdlWindow final : public Window {
public:
    /// Null, with the reason logged, when SDL or the GL context cannot start (no display,
    /// no GL driver).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    ~SdlWindow() override;

    void Pump(InputQueue& out) override;
    Vec2 DrawableSize() const override;
    void Present() override;
    void WaitForNextFrame() override;
    std::optional<WindowState> State() const override;

    void ToggleFullscreen() override;
    /// The game controllers, whose events arrive with the window's.
    SdlGamepads& Gamepads() { return *gamepads; }

    bool VsyncOn() const { return vsyncOn; }
    /// Whether WaitForNextFrame holds frames to the frame rate.
    bool CapsFrameRate() const { return capFrameRate; }

private:
    SdlWindow() = default;
    /// A mouse position (screen coordinates) as game-area pixels.
    Vec2 MouseToGame(int32_t x, int32_t y) const;
    bool IsFullscreen() const;
    void RememberWindowedSize();

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlGamepads> gamepads;
    void* context = nullptr;
    bool vsyncOn = false;
    bool capFrameRate = true;
    std::chrono::steady_clock::duration frameTime{};
    /// When the next frame may start; unset until the first frame starts.
    std::optional<std::chrono::steady_clock::time_point> nextFrame;
    int64_t finger = -1;
    bool fingerDown = false;
    /// The size outside fullscreen, kept while fullscreen so leaving it restores the window.
    int32_t windowedWidth = 0;
    int32_t windowedHeight = 0;
};

}  // namespace Engine
