#include "app/Desktop.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "core/splash/LoadingStartManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/Files.h"
#include "platform/Refusal.h"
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
    const Files::Path contents = Files::AssetPath("contents.txt");
    const std::optional<std::string> names = Files::Read(contents);
    if (!names)
        throw platform::RefusedStart(platform::Refusal::GameFileMissing,
                                     fmt::format("cannot read the game's file {}", contents.string()));
    for (const std::string& name : Strings::Split(*names, '\n'))
        if (const Files::Path file = Files::AssetPath(name); !Files::Exists(file))
            throw platform::RefusedStart(platform::Refusal::GameFileMissing,
                                         fmt::format("the game's file {} is missing", file.string()));
    Fonts::CheckInstalled();
}

// The log has named the file and its fault.
std::optional<std::string> LoadingFault() {
    const auto splash = Nimbrel::LoadingStartManager::Instance();
    return splash ? splash->Fault() : std::nullopt;
}

// What the first frame need not wait for.
void FinishStarting(Window& window) {
    window.SetIcon(Files::AssetPath("art/app/icon.png"));
    platform::StandIns::Current().rumble.Connect();
}

void RunFrames(Game& game, Window& window, Renderer& renderer) {
    Clock::time_point lastFrame = Clock::now();
    bool shown = false;
    while (!game.QuitRequested() && !LoadingFault()) {
        for (const WindowEvent& event : window.PollEvents(window.IsMinimised() ? kMinimisedPollMilliseconds : 0))
            game.Handle(event);
        if (window.IsMinimised()) {
            game.HearLaterStarts();
            continue;
        }

        const Clock::time_point now = Clock::now();
        const Window::Pixels size = window.PixelSize();
        Screen::SetWindowSize(size.width, size.height);
        game.Step(std::min(Duration(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        renderer.DrawFrame();
        if (!shown) window.Show();
        window.Present();
        if (!std::exchange(shown, true)) FinishStarting(window);
        std::this_thread::sleep_for(Duration(1.0f / Time::TargetFrameRate()) - (Clock::now() - now));
    }
}

}  // namespace

int Refuse(const std::string& program, const std::string& line, std::optional<platform::Refusal> refusal,
           bool fromDesktop) {
    fmt::print(stderr, "{}: {}\n", program, line);
    if (fromDesktop) {
        // A sentence of its own there.
        std::string text = refusal ? fmt::format("{}.\n\n{}", line, platform::Remedy(*refusal)) : line;
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        Window::ShowMessage("Timberfall did not start", text);
    }
    return 1;
}

int PlayInWindow(const std::string& program, const std::string& title, GameOptions options) {
    try {
        CheckInstallation();
        // Hidden until its first frame: a start that hands its link over shows nothing.
        Window window({.title = title, .width = options.size.width, .height = options.size.height});
        Renderer renderer(window);
        options.size = window.PixelSize();
        options.device.attended = true;
        options.device.comeToFront = [&window] { window.Raise(); };
        // Outlives the game, but opens after it: the sound system's own complaints must not bury a reason not to start.
        std::optional<Speaker> speaker;
        Game game(options);
        Audio::SetOutput(speaker.emplace().Output());
        RunFrames(game, window, renderer);
        if (const auto fault = LoadingFault())
            return Refuse(program, *fault, platform::Refusal::GameFileMissing, options.fromDesktop);
        game.Quit();
        return 0;
    } catch (const platform::HandedOver& handed) {
        fmt::print("{}: the game that runs on {} {}came to the front\n", program, handed.Folder().string(),
                   options.device.link.empty() ? "" : "took the link, and ");
        return 0;
    } catch (const platform::RefusedStart& refused) {
        return Refuse(program, refused.what(), refused.Why(), options.fromDesktop);
    } catch (const std::exception& error) {
        return Refuse(program, error.what(), std::nullopt, options.fromDesktop);
    }
}
