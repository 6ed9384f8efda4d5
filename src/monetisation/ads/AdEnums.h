// The numbers by which the service kit speaks of ads.
#pragma once

namespace AdEnums {

enum class OS { NONE, ANDROID, IOS };
enum class AdLogStatus { VIEW_ONLY = 1, CLICK };
enum class Orientation { UNKNOWN, PORTRAIT, LANDSCAPE };
enum class ShowType { NO_AD, INTERSTITIAL, VIDEO_REWARD, BANNER, INTERSTITIAL_REWARD };
enum class ImageType { MORE_GAME_BACKGROUND, MORE_GAME_ICON, POPUP, BUBBLE };
enum class ScreenRatio { UNKNOW, RATIO_169, RATIO_43 };
enum class VideoRewardResponse { LOADED, FAILED_TO_LOAD, OPENING, STARTED, REWARDED, CLOSED, LEAVING_APP };
enum class BannerResponse { LOADED, FAILED_TO_LOAD, OPENING, CLOSED, LEAVING_APP };

}  // namespace AdEnums
