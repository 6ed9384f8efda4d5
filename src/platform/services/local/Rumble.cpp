/*
 * Starts SDL's controller subsystem on request, passes each vibration to the first controller
 * found at that moment, and ends the subsystem on destruction.
 */
#include "platform/services/local/Rumble.h"

#include <SDL.h>

namespace platform {
namespace {

// Out of 0xFFFF, so about three eighths of full strength on either motor.
constexpr Uint16 kStrength = 0x6000;

// SDL keeps an opened controller until its subsystem ends.
SDL_GameController* FirstController() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        // Looks for an already open controller first, because opening it again would add a
        // reference at every vibration.
        SDL_GameController* opened = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        return opened ? opened : SDL_GameControllerOpen(index);
    }
    return nullptr;
}

}  // namespace

void Rumble::Connect() {
    // Once started, further calls do nothing, so the single quit in the destructor balances it. A
    // failed start can be tried again.
    started_ = started_ || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Rumble::~Rumble() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    total_ += milliseconds;
    if (SDL_GameController* controller = started_ ? FirstController() : nullptr) {
        SDL_GameControllerRumble(controller, kStrength, kStrength, milliseconds);
    }
}

}  // namespace platform
