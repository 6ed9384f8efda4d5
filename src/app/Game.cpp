/*
 * Carries window events and elapsed time into one device and one world. Handle passes input on to
 * Input and focus changes to SetFocus, and Step runs the world between the device's BeginFrame and
 * EndFrame. The device is built before the world and destroyed after it.
 */
#include "app/Game.h"

#include "core/LaunchFlags.h"
#include "engine/render/Screen.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Input.h"
#include "platform/Log.h"

Game::Game(const GameOptions& options) : device_(options.device) {
    Log::SetEnabled(true);
    Screen::SetWindowSize(options.size.width, options.size.height);
    PerRun<LaunchFlags>().developer = options.developer;
    // Registration must come before the load, which asks for a scene by its build index.
    options.registerScenes();
    Scenes::Load(0, LoadMode::Single);
}

void Game::Handle(const WindowEvent& event) {
    using enum WindowEvent::Type;
    switch (event.type) {
        case PointerDown: Input::FeedPointerDown({event.x, event.y}); break;
        case PointerMove: Input::FeedPointerMove({event.x, event.y}); break;
        case PointerUp: Input::FeedPointerUp({event.x, event.y}); break;
        case Wheel: Input::FeedWheel(event.wheel); break;
        case Text: Input::FeedText(event.text); break;
        case Backspace: Input::FeedKey(Key::Backspace); break;
        case Enter: Input::FeedKey(Key::Enter); break;
        case Escape: Input::FeedKey(Key::Escape); break;
        case FocusGained: SetFocus(true); break;
        case FocusLost: SetFocus(false); break;
        case Quit: Application::RequestQuit(); break;
    }
}

void Game::SetFocus(bool focused) {
    // A repeated notice does nothing. As focused_ starts true, a FocusGained that comes first is
    // such a repeat.
    if (std::exchange(focused_, focused) == focused) return;
    Faults::Guard("the focus notice", [focused] { Application::OnFocus().Emit(focused); });
    // No frame may follow for a long time.
    device_.EndFrame();
}

void Game::Step(float seconds) {
    device_.Advance(seconds);
    // The handler turns a failed answer into a report.
    device_.BeginFrame([](const std::exception& error) { Faults::Report("a service's answer", error.what()); });
    world_.Step(seconds);
    device_.EndFrame();
}
