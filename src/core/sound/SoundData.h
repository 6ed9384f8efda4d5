// The clip bank, and the clips that single features play. tools/sound makes them all.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

// SoundManager::Build() adds this component to its own node, and SoundManager's methods then read
// the clips by field. Single clips can be swapped freely. Some lists are read by place through
// at(), so there the order and the length are part of the contract.
class SoundData : public Component {
public:
    AudioClip AudioClickBtn = "click";
    AudioClip AudioRevive = "revive";
    AudioClip AudioReward = "reward";
    AudioClip AudioSpinWheel = "spin_wheel";
    AudioClip AudioWinMid = "win_mid";
    AudioClip AudioWin = "win";
    AudioClip AudioLose = "lose";
    // One is picked at random each time the lobby music starts, unless the Christmas event is on;
    // then christMasBGM plays instead.
    std::vector<AudioClip> AudioLobbys{"music_lobby"};
    // Level and bonus music pick any of these, but boss music takes the first, so that place must
    // stay filled.
    std::vector<AudioClip> AudioBgs{"music_level_1", "music_level_2"};
    AudioClip AudioOverTime = "time_warning";
    AudioClip christMasBGM = "music_christmas";
    // In the order of TypeSoundIngame without its NONE: COLLECT_KEY is 3 and so takes place 2,
    // "collect_key". A new value there needs its clip at the matching place here.
    std::vector<AudioClip> ListAudioCollects{"collect_coin", "collect_speed", "collect_key", "collect_milk"};
    // The caller of PlayKillAdlibSound() chooses the place, here 0 or 1.
    std::vector<AudioClip> adlibKills{"voice_cheer_1", "voice_cheer_2"};
    std::vector<AudioClip> adlibDies{"voice_groan_1", "voice_groan_2"};
    std::vector<AudioClip> adlibAlert{"voice_alert_1", "voice_alert_2"};
    // PlaySoundBooster() reads these by fixed place: RemovePin 0, BreakOff 1, Undo 2.
    std::vector<AudioClip> BoosterSounds{"booster_screwdriver", "booster_hammer", "booster_undo"};
    // Picked at random, so clips may be added or reordered.
    std::vector<AudioClip> WoodFallSuccessSounds{"wood_cleared_1", "wood_cleared_2", "wood_cleared_3"};
    AudioClip ScrewIn = "screw_in";
    AudioClip ScrewOut = "screw_out";
    AudioClip KeyIn = "key_in";
    AudioClip Explode = "explode";
    AudioClip NoHoleWarning = "no_hole";
    AudioClip WoodFall = "wood_fall";
    AudioClip ChainFall = "chain_fall";
    AudioClip ImpactWood = "wood_hit";
    AudioClip ImpactChain = "chain_hit";
    AudioClip ImpactWeigh = "weight_hit";
    AudioClip CoinBlast = "coin_blast";
    AudioClip PigBreak = "pig_break";
    AudioClip BeginHardLevel = "hard_level";
    AudioClip BreakBar = "wood_break";
    AudioClip BreakChain = "chain_break";
    AudioClip StarCollected = "star";
    AudioClip OpenChest = "open_chest";
    AudioClip ThunderStrike = "thunder";
    AudioClip ScrewFlyout = "screw_flyout";
    AudioClip ScrewCollect = "screw_collect";
};

// For SoundManager::PlayFxSound(clip, pitch), or a source of the feature's own.
namespace Sounds {
inline constexpr const char* kIceBreak = "ice_break";
inline constexpr const char* kMascot = "mascot";
inline constexpr const char* kMapAdvance = "map_advance";
inline constexpr const char* kMapReach = "map_reach";
inline constexpr const char* kTicketEarn = "ticket_earn";
inline constexpr const char* kCoinToss = "coin_toss";
inline constexpr const char* kFlush = "flush";
inline constexpr const char* kFootsteps = "footsteps";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kKnockOut = "knock_out";
inline constexpr const char* kConstruction = "construction";
inline constexpr const char* kConstructionDone = "construction_done";
}  // namespace Sounds
