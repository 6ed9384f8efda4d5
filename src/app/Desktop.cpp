#include "app/Desktop.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/Files.h"
#include "platform/Speaker.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// After a stall the game goes on from where it stood, instead of leaping.
constexpr float kLongestFrame = 0.1f;
constexpr int kMinimisedPollMilliseconds = 250;

void RunFrames(Game& game, Window& window, Renderer& renderer) {
    Clock::time_point lastFrame = Clock::now();
    while (!game.QuitRequested()) {
        for (const WindowEvent& event : window.PollEvents(window.IsMinimised() ? kMinimisedPollMilliseconds : 0))
            game.Handle(event);
        if (window.IsMinimised()) continue;

        const Clock::time_point now = Clock::now();
        const Window::Pixels size = window.PixelSize();
        Screen::SetWindowSize(size.width, size.height);
        game.Step(std::min(Duration(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        renderer.DrawFrame();
        window.Present();
        std::this_thread::sleep_for(Duration(1.0f / Time::TargetFrameRate()) - (Clock::now() - now));
    }
}

}  // namespace

int PlayInWindow(const std::string& title, GameOptions options) {
    try {
        Window window({.title = title, .width = options.size.width, .height = options.size.height});
        Renderer renderer(window);
        window.SetIcon(Files::AssetPath("art/app/icon.png"));
        options.size = window.PixelSize();
        options.device.attended = true;
        Speaker speaker;
        Game game(options);
        Audio::SetOutput(speaker.Output());
        RunFrames(game, window, renderer);
        game.Quit();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", title, error.what());
        return 1;
    }
}
