/*
 * Builds a set of audio sources on one node and sends each request for a sound to one of them.
 * Music has a single looping source, whose volume fades between tracks while its mixer group holds
 * the level from the constants. Most effects take turns on a pool of sources; the time warning and
 * the footsteps have sources of their own. Build() must run before anything plays, since it fills
 * the references that the other methods use unchecked, and Start() then applies the player's saved
 * settings.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <stdexcept>

#include "board/boosters/Booster.h"
#include "core/config/Constants.h"
#include "core/flow/GameState.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/VibrationUti.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {

// The places in BGMixerGroups.
enum MusicGroup { BGMLobbyVolume, BGMIngameVolume };

// Up to this many effects in a row get a source each; the ninth takes the first source again and
// sets its pitch anew.
constexpr int kPoolSize = 8;
constexpr float kMusicFadeSeconds = 1;
constexpr float kStarPitchStep = 0.25f;
constexpr int kButtonVibrationMs = 33;

// The percentage moves evenly along the decibel scale, not along loudness: 100 gives 0 dB, and 50
// gives half of kSilence.
float Decibels(int percent) {
    return Lerp(AudioMixerGroup::kSilence, 0.f, static_cast<float>(percent) / 100);
}

// Sets the mute as well as the volume, because a music fade that is under way goes on writing the
// volume, and then only the mute keeps the track silent. The volume matters too: PlayFxSound()
// with a foreign source copies it from fxSound.
void Switch(AudioSource& source, bool isOn) {
    source.volume = isOn ? 1 : 0;
    source.mute = !isOn;
}

// Starts from the volume the source has now. The earlier fade has to go first, or both would write
// the volume in the same frames.
Tween Fade(AudioSource& source, float volume) {
    Tweens::Kill(source);
    // Unscaled, since leaving a paused level changes the music too.
    return Tweens::Float(source, source.volume, volume, kMusicFadeSeconds,
                         [&source](float now) { source.volume = now; })
        .Unscaled();
}

// Takes either enum and reports its number: GameSound::Sleep gives "Cannot play sound 7".
[[noreturn]] void Reject(const char* action, auto sound) {
    throw std::out_of_range(fmt::format("Cannot {} sound {}", action, static_cast<int>(sound)));
}

}  // namespace

// The clips and the mixer groups come first, since the sources made below take them.
void SoundManager::Build() {
    Node& node = GetNode();
    soundData = node.Add<SoundData>();
    // The node ends up with several groups and sources of the same type, so these references are
    // what tells them apart.
    for (auto& group : BGMixerGroups) group = node.Add<AudioMixerGroup>();
    FXVolume = node.Add<AudioMixerGroup>();

    bgMusic = node.Add<AudioSource>();
    bgMusic->loop = true;
    // Only a starting value: PlayMusic() sets the group again with each track it starts.
    bgMusic->group = BGMixerGroups[BGMLobbyVolume];

    const auto addEffectSource = [&]() -> AudioSource& {
        auto& source = node.Add<AudioSource>();
        source.group = FXVolume;
        return source;
    };
    // Stays out of the pool's rotation, so it is still the same source when StopFxSound() reaches
    // for it, and its volume can stand for the effects setting.
    fxSound = addEffectSource();
    for (int i = 0; i < kPoolSize; ++i) fxSounds.emplace_back(addEffectSource());
    fxSoundFootStep = addEffectSource();
    fxSoundFootStep->clip = Sounds::kFootsteps;
    fxSoundFootStep->loop = true;
}

// Without player data nothing is switched, and bgVol keeps its initial 1.
void SoundManager::Start() {
    if (const auto data = PlayerDataManager::Instance()) {
        SettingFxSound(data->GetSoundSetting());
        SettingMusic(data->GetMusicSetting());
    }
}

// A source that belongs to a feature is not reached from here; it takes over the new volume at its
// next PlayFxSound().
void SoundManager::SettingFxSound(bool isOn) {
    for (const auto& source : fxSounds) Switch(*source, isOn);
    Switch(*fxSound, isOn);
    Switch(*fxSoundFootStep, isOn);
}

void SoundManager::SettingMusic(bool isOn) {
    // A fade-in that is under way aims at the old volume.
    if (bgVol == 0 && isOn) Tweens::Kill(bgMusic, true);
    // Kept apart from the source's own volume, as the target of later fade-ins: a track started
    // while music is off fades to 0 and stays silent.
    bgVol = isOn ? 1 : 0;
    Switch(*bgMusic, isOn);
}

// Counts as on while nothing is stored.
bool SoundManager::IsOnVibration() const {
    return Prefs::GetInt("OnVibration", 1) == 1;
}

// The music cases differ in clip, mixer group and level, and all pass through PlayMusic(). Sleep
// and Putdown have no clip and end in the default case.
void SoundManager::PlayFxSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2:
            return PlayMusic(Random::Pick(soundData->AudioBgs), *BGMixerGroups[BGMIngameVolume],
                             Constants::BGM_INGAME_VOLUME());
        case GameSound::BGM_BOSS:
            return PlayMusic(soundData->AudioBgs.at(0), *BGMixerGroups[BGMIngameVolume],
                             Constants::BGM_INGAME_VOLUME());
        case GameSound::Lobby:
            return PlayMusic(
                Constants::ACTIVATE_EVENTS_CHRISTMAS() ? soundData->christMasBGM : Random::Pick(soundData->AudioLobbys),
                *BGMixerGroups[BGMLobbyVolume], Constants::BGM_LOBBY_VOLUME());
        case GameSound::Footstep: return PlayFootStep();
        case GameSound::Spin: return PlaySoundSpin();
        default: Reject("play", sound);
    }
}

void SoundManager::PlayFxSound(LevelResult result) {
    switch (result) {
        case LevelResult::Win: return PlaySoundLevelWin();
        case LevelResult::Lose: return PlaySoundLevelLose();
        default: Reject("play the result", result);
    }
}

// Bonus and boss music are stopped with BGM or Lobby, as there is one music source; their own
// values throw here.
void SoundManager::StopSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::Lobby: return FadeOutMusic();
        case GameSound::Footstep: return StopFootStep();
        case GameSound::Spin: return StopFxSound();
        default: Reject("stop", sound);
    }
}

// Moves the front source to the back and plays on it, so the one used longest ago is next. With
// sources 0 to 7, the first call leaves 1 to 7, 0 and plays on 0; the second plays on 1. The pitch
// is written on every call because the source still holds that of its last effect.
void SoundManager::PlayFxSound(const AudioClip& clip, float pitch) {
    ApplyFxLevel();
    std::rotate(fxSounds.begin(), fxSounds.begin() + 1, fxSounds.end());
    fxSounds.back()->pitch = pitch;
    fxSounds.back()->PlayOneShot(clip);
}

// Replaces the clip of the given source. The volume comes from fxSound, so it is 0 while effects
// are switched off; the source's pitch and group stay as the caller set them.
void SoundManager::PlayFxSound(const AudioClip& clip, AudioSource& source) {
    source.clip = clip;
    source.volume = fxSound->volume;
    source.Play();
}

void SoundManager::StopFxSound() {
    fxSound->Stop();
}

// Read again before effects play rather than once in Build(), so a changed FX_VOLUME() is heard
// from the next effect on.
void SoundManager::ApplyFxLevel() {
    FXVolume->decibels = Decibels(Constants::FX_VOLUME());
}

void SoundManager::PlayBGM(int index) {
    PlayBGM(soundData->AudioBgs.at(index));
}

// The volume drops to 0 before Fade(), which takes the current volume as its start. Fade() also
// ends a fade-out that is still running, whose completion would otherwise stop the new track.
void SoundManager::PlayBGM(const AudioClip& audioClip) {
    bgMusic->clip = audioClip;
    bgMusic->volume = 0;
    Fade(*bgMusic, bgVol);
    bgMusic->Play();
}

// The level goes to the group and not to the source, whose volume is left to the fades and the
// music setting.
void SoundManager::PlayMusic(const AudioClip& clip, AudioMixerGroup& group, int percent) {
    group.decibels = Decibels(percent);
    bgMusic->group = group;
    PlayBGM(clip);
}

// The track plays on until the fade is complete, and only then stops.
void SoundManager::FadeOutMusic() {
    Fade(*bgMusic, 0).OnComplete([this] { bgMusic->Stop(); });
}

// Can be called again on each step: while the loop runs, further calls do nothing, so it does not
// restart. A different clip is therefore taken only after StopFootStep().
void SoundManager::PlayFootStep(const AudioClip& audioClip) {
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    if (audioClip) fxSoundFootStep->clip = audioClip;
    ApplyFxLevel();
    fxSoundFootStep->Play();
}

void SoundManager::StopFootStep() {
    fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

// The exchange stores the current frame and returns the one before it. Two calls in frame 120 get,
// say, 95 and then 120, so the second returns early. The initial -1 lets the first click through.
void SoundManager::PlaySoundButton() {
    // A button clicks by itself, and its handler may ask for the same click again.
    if (std::exchange(lastClickFrame_, Time::FrameCount()) == Time::FrameCount()) return;
    VibrationUti::Vibrate(kButtonVibrationMs);
    PlayFxSound(soundData->AudioClickBtn);
}

// Uses fxSound rather than the pool, so StopFxSound() acts on it.
void SoundManager::PlaySoundFewTimeLeft() {
    ApplyFxLevel();
    fxSound->PlayOneShot(soundData->AudioOverTime);
}

// A booster and its gold variant share a clip. Any other booster is silent and does not throw.
void SoundManager::PlaySoundBooster(Booster booster) {
    const auto& clips = soundData->BoosterSounds;
    if (booster == Booster::RemovePin || booster == Booster::RemovePin_Gold) PlayFxSound(clips.at(0));
    if (booster == Booster::BreakOff || booster == Booster::BreakOff_Gold) PlayFxSound(clips.at(1));
    if (booster == Booster::Undo || booster == Booster::Undo_Gold) PlayFxSound(clips.at(2));
}

void SoundManager::PlaySoundCollectible(TypeSoundIngame typeSound) {
    // NONE is 0 and has no clip, hence the shift: PICK_COIN, 1, reads place 0. NONE itself becomes
    // -1, which at() sees as a huge index and rejects.
    PlayFxSound(soundData->ListAudioCollects.at(static_cast<int>(typeSound) - 1));
}

// Returns at once; the sounds follow from the routine.
void SoundManager::PlayStarCollectedSound(int starCount, float inteval) {
    StartRoutine(StarSounds(starCount, inteval));
}

Routine SoundManager::StarSounds(int starCount, float inteval) {
    for (int i = 0; i < starCount; ++i) {
        // Three stars play at pitches 1, 1.25 and 1.5. A count of 0 or less plays nothing.
        PlayFxSound(soundData->StarCollected, 1 + kStarPitchStep * static_cast<float>(i));
        co_await Seconds(inteval);
    }
}

void SoundManager::PlaySoundLevelWin() {
    PlayFxSound(soundData->AudioWin);
}
void SoundManager::PlaySoundLevelLose() {
    PlayFxSound(soundData->AudioLose);
}
void SoundManager::PlaySoundSpin() {
    PlayFxSound(soundData->AudioSpinWheel);
}
void SoundManager::PlaySoundReward() {
    PlayFxSound(soundData->AudioReward);
}
void SoundManager::PlaySoundRevive() {
    PlayFxSound(soundData->AudioRevive);
}
void SoundManager::PlayAudioWinMidgame() {
    PlayFxSound(soundData->AudioWinMid);
}
// Shares the button's clip, but neither vibrates nor drops a second call in the same frame.
void SoundManager::PlayInvalidSound() {
    PlayFxSound(soundData->AudioClickBtn);
}
void SoundManager::PlayScrewInSound() {
    PlayFxSound(soundData->ScrewIn);
}
void SoundManager::PlayScrewOutSound() {
    PlayFxSound(soundData->ScrewOut);
}
void SoundManager::PlayKeyInSound() {
    PlayFxSound(soundData->KeyIn);
}
void SoundManager::PlayBombExplodeSound() {
    PlayFxSound(soundData->Explode);
}
void SoundManager::PlayWoodFallSound() {
    PlayFxSound(soundData->WoodFall);
}
void SoundManager::PlayChainFallSound() {
    PlayFxSound(soundData->ChainFall);
}
void SoundManager::PlayWoodHitSound() {
    PlayFxSound(soundData->ImpactWood);
}
void SoundManager::PlayChainHitSound() {
    PlayFxSound(soundData->ImpactChain);
}
void SoundManager::PlayWeighHitSound() {
    PlayFxSound(soundData->ImpactWeigh);
}
void SoundManager::PlayCoinBlastSound() {
    PlayFxSound(soundData->CoinBlast);
}
void SoundManager::PlayPigBreakSound() {
    PlayFxSound(soundData->PigBreak);
}
void SoundManager::PlayBreakBarSound() {
    PlayFxSound(soundData->BreakBar);
}
void SoundManager::PlayBreakChainSound() {
    PlayFxSound(soundData->BreakChain);
}
void SoundManager::PlayOpenChestSound() {
    PlayFxSound(soundData->OpenChest);
}
void SoundManager::PlaySoundScrewFlyout() {
    PlayFxSound(soundData->ScrewFlyout);
}
void SoundManager::PlaySoundScrewCollect() {
    PlayFxSound(soundData->ScrewCollect);
}
void SoundManager::PlaySoundNoHoleWarning() {
    PlayFxSound(soundData->NoHoleWarning);
}
void SoundManager::PlaySoundBeginHardLevel() {
    PlayFxSound(soundData->BeginHardLevel);
}
void SoundManager::PlaySoundThunderStrike() {
    PlayFxSound(soundData->ThunderStrike);
}
void SoundManager::PlayFallSuccessSound() {
    PlayFxSound(Random::Pick(soundData->WoodFallSuccessSounds));
}
void SoundManager::PlayKillAdlibSound(int index) {
    PlayFxSound(soundData->adlibKills.at(index));
}
void SoundManager::PlayDieAdlibSound(int index) {
    PlayFxSound(soundData->adlibDies.at(index));
}
void SoundManager::PlayAlertAdlibSound(int index) {
    PlayFxSound(soundData->adlibAlert.at(index));
}
