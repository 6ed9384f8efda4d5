#include "app/Desktop.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "core/splash/LoadingStartManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Speaker.h"
#include "platform/Strings.h"
#include "platform/services/local/StandIns.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// After a stall the game goes on from where it stood, instead of leaping.
constexpr float kLongestFrame = 0.1f;
constexpr int kMinimisedPollMilliseconds = 250;

// Most assets are loaded at their first use, which is too late to find that an installation is not whole.
void CheckInstallation() {
    for (const std::string& name : Strings::Split(Files::ReadAsset("contents.txt"), '\n'))
        if (const Files::Path file = Files::AssetPath(name); !Files::Exists(file))
            throw std::runtime_error(fmt::format("The game's file {} is missing", file.string()));
    Fonts::CheckInstalled();
}

// The log has named the file and its fault.
bool LoadingFailed() {
    const auto splash = Nimbrel::LoadingStartManager::Instance();
    return splash && splash->HasFailed();
}

// What the first frame need not wait for.
void FinishStarting(Window& window) {
    window.SetIcon(Files::AssetPath("art/app/icon.png"));
    platform::StandIns::Current().rumble.Connect();
}

void RunFrames(Game& game, Window& window, Renderer& renderer) {
    Clock::time_point lastFrame = Clock::now();
    bool shown = false;
    while (!game.QuitRequested() && !LoadingFailed()) {
        for (const WindowEvent& event : window.PollEvents(window.IsMinimised() ? kMinimisedPollMilliseconds : 0))
            game.Handle(event);
        if (window.IsMinimised()) continue;

        const Clock::time_point now = Clock::now();
        const Window::Pixels size = window.PixelSize();
        Screen::SetWindowSize(size.width, size.height);
        game.Step(std::min(Duration(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        renderer.DrawFrame();
        window.Present();
        if (!std::exchange(shown, true)) FinishStarting(window);
        std::this_thread::sleep_for(Duration(1.0f / Time::TargetFrameRate()) - (Clock::now() - now));
    }
}

}  // namespace

int PlayInWindow(const std::string& title, GameOptions options) {
    try {
        CheckInstallation();
        Window window({.title = title, .width = options.size.width, .height = options.size.height});
        Renderer renderer(window);
        options.size = window.PixelSize();
        options.device.attended = true;
        // Outlives the game, but opens after it: the sound system's own complaints must not bury a reason not to start.
        std::optional<Speaker> speaker;
        Game game(options);
        Audio::SetOutput(speaker.emplace().Output());
        RunFrames(game, window, renderer);
        if (LoadingFailed()) return 1;
        game.Quit();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", title, Log::Escaped(error.what()));
        return 1;
    }
}
