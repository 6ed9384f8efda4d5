// What became of a request for a rewarded video. With the two in the middle, the reward comes by the callback.
#pragma once

enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };
