// The desktop window: its OpenGL ES 3 context, and what the player does to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;

struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Backspace,
        Enter,
        Escape,
        FocusGained,
        FocusLost,
        Quit
    };

    Type type;
    // The pointer, mouse or finger, in pixels from the top left.
    float x = 0, y = 0;
    // Notches; positive is away from the player.
    float wheel = 0;
    std::string text;
};

struct WindowOptions {
    std::string title;
    int width = 540;
    int height = 960;
    // A context for screenshots, which needs no display.
    bool offscreen = false;
};

class Window {
public:
    struct Pixels {
        int width, height;
    };

    // Throws when there is no display or no OpenGL ES 3. A window too tall for the desktop is scaled down to fit. One
    // on the desktop stays hidden until Show.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A message box, which waits until it is closed, with its lines wrapped to fit the screen. A signal that ends this
    // process ends the box too. Nothing when there is no display.
    static void ShowMessage(const std::string& title, const std::string& text);

    // OpenGL ES cannot be asked: this is the half of the main memory that a built-in graphics chip may share.
    static int GraphicsMemoryMegabytes();

    void SetIcon(const std::filesystem::path& png);
    void Show();
    // Shows it, restores it when it is minimised, and puts it in front of the others.
    void Raise();
    Pixels PixelSize() const;
    bool IsMinimised() const;
    // Waits up to that long for the first event.
    std::vector<WindowEvent> PollEvents(int waitMilliseconds = 0);
    void MakeCurrent();
    void Present();

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
