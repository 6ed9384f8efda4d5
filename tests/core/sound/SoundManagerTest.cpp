/*
 * Plays sounds through SoundManager on a test device and compares the clip, gain and pitch of what
 * Audio reports. TakeStarted lists the sounds begun, Playing those that still sound. Fades and
 * delayed sounds need time, so the tests advance the world between a call and its check.
 */
#include "core/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "board/boosters/Booster.h"
#include "core/flow/GameState.h"
#include "engine/audio/Audio.h"
#include "platform/TestDevice.h"
#include "support/WorldTest.h"

namespace {

using GameSound = SoundManager::GameSound;
using namespace testing;

// A base, so that the device outlives the world.
struct WithDevice {
    TestDevice device;
};

// Bases are destroyed in reverse order, so WithDevice has to stay first in this list.
class SoundManagerTest : protected WithDevice, public WorldTest {
protected:
    SoundManagerTest() { Frames(1); }

    SoundManager& sound = *SoundManager::Instance();
};

// The clip matches by the start of its name and the gain to within 0.001, while the pitch must be
// exact.
auto Is(const char* clip, float gain, float pitch = 1) {
    return FieldsAre(StartsWith(clip), FloatNear(gain, 0.001f), pitch);
}

// Five plays start three sounds: the second click and the second footstep, in the same frame as
// the first, add nothing. With sound off they still start, but isOn becomes a gain of 0.
TEST_F(SoundManagerTest, SoundOffSilencesEveryEffect) {
    for (const bool isOn : {false, true}) {
        sound.SettingFxSound(isOn);
        Frames(1);
        sound.PlaySoundButton();
        sound.PlaySoundButton();
        sound.PlaySoundFewTimeLeft();
        sound.PlayFxSound(GameSound::Footstep);
        sound.PlayFxSound(GameSound::Footstep);
        sound.StopSound(GameSound::Footstep);
        EXPECT_THAT(Audio::TakeStarted(),
                    ElementsAre(Is("click", isOn), Is("time_warning", isOn), Is("footsteps", isOn)));
    }
}

TEST_F(SoundManagerTest, MusicFadesToItsLevelAndANewTrackCancelsAFadeOut) {
    constexpr float kLobbyGain = 0.209f;
    sound.PlayFxSound(GameSound::BGM);
    RunFor(1.1f);
    EXPECT_THAT(Audio::Playing(), ElementsAre(Is("music_level", 0)));

    sound.StopSound(GameSound::BGM);
    RunFor(0.5f);
    // The lobby track begins halfway through the fade-out of the other. Had that fade gone on, it
    // would have silenced or stopped the new track.
    sound.PlayFxSound(GameSound::Lobby);
    EXPECT_THAT(Audio::Playing(), ElementsAre(Is("music_lobby", 0)));
    RunFor(2);
    EXPECT_THAT(Audio::Playing(), ElementsAre(Is("music_lobby", kLobbyGain)));

    sound.SettingMusic(false);
    sound.PlayFxSound(GameSound::Lobby);
    RunFor(0.5f);
    // Music comes back while it is still fading out, and must climb to the full lobby level again.
    sound.SettingMusic(true);
    RunFor(1);
    EXPECT_THAT(Audio::Playing(), ElementsAre(Is("music_lobby", kLobbyGain)));

    // Stopping BGM also ends the lobby track.
    sound.StopSound(GameSound::BGM);
    RunFor(1.1f);
    EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(SoundManagerTest, StarsRiseInPitch) {
    sound.PlayStarCollectedSound(3, 0.2f);
    // Stars come 0.2 seconds apart, at 0, 0.2 and 0.4, so two have started by 0.35. Each is a
    // quarter higher in pitch than the last.
    RunFor(0.35f);
    EXPECT_THAT(Audio::TakeStarted(), ElementsAre(Is("star", 1, 1), Is("star", 1, 1.25f)));
    RunFor(1);
    EXPECT_THAT(Audio::TakeStarted(), ElementsAre(Is("star", 1, 1.5f)));
}

TEST_F(SoundManagerTest, ValuesWithoutASoundPlayNothing) {
    // This booster is merely silent, whereas the values below have no entry and throw.
    sound.PlaySoundBooster(Booster::AddHole);
    EXPECT_THROW(sound.PlayFxSound(LevelResult::NotDecided), std::out_of_range);
    EXPECT_THROW(sound.PlayFxSound(TypeSoundIngame::NONE), std::out_of_range);
    EXPECT_THROW(sound.StopSound(GameSound::BGM_BOSS), std::out_of_range);
    EXPECT_THAT(Audio::TakeStarted(), IsEmpty());
}

}  // namespace
