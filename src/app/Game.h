// One run of the game, from its start to its end: the device and the world, stepped together. It draws nothing.
#pragma once

#include <functional>

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Window.h"

struct GameOptions {
    platform::DeviceOptions device;
    Window::Pixels size{540, 960};
    bool developer = false;
    // Started from the desktop entry: a reason not to start also shows in a message box.
    bool fromDesktop = false;
    // Registers the scenes; the one with build index 0 is loaded first.
    std::function<void()> registerScenes;
};

class Game {
public:
    // Throws when the data folder cannot be used.
    explicit Game(const GameOptions& options);

    void Handle(const WindowEvent& event);
    void Step(float seconds);
    bool QuitRequested() const { return world_.QuitRequested(); }
    // Between frames, as while the window is minimised: what later starts hand over (Device::HearLaterStarts).
    void HearLaterStarts() { device_.HearLaterStarts(); }

    // One of these two comes last: the orderly exit, or the end of a killed process.
    void Quit() { world_.Quit(); }
    void Kill() { device_.Kill(); }

private:
    void SetFocus(bool focused);

    platform::Device device_;
    World world_;
    bool focused_ = true;
};
