/*
 * Opens the default sound device through SDL, whose audio thread then calls Fill to pull stereo
 * float samples from the mixer.
 */
#include "platform/Speaker.h"

#include <SDL.h>

#include "platform/Log.h"

namespace {

// About 12 ms: short enough for a tap to be answered at once.
constexpr int kBlockFrames = 512;

void Fill(void* mixer, Uint8* bytes, int count) {
    // SDL counts bytes and the mixer floats: 512 stereo frames are 4096 bytes, or 1024 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

Speaker::Speaker() : initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = Wave::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBlockFrames,
                               .callback = Fill,
                               .userdata = &mixer_};
    if (initialised_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // A device opens paused.
    if (device_)
        SDL_PauseAudioDevice(device_, 0);
    else
        Log::Warning("Playing without sound: {}", SDL_GetError());
}

Speaker::~Speaker() {
    // Closing waits for a running callback, so none can reach the mixer once it is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
