// A row of a level's list of fastest players, and the made-up players that fill it.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// The rank in Statistic::player_time_rank is the player's own. Any other gives the same rival all through a stage.
namespace PlayerStatTimeHelper {

int GetAvatar(int rank);
int GetFlag(int rank);
std::string GetPlayerName(int rank);
int GetPlayerTime(int rank);

}  // namespace PlayerStatTimeHelper

// It fills its node, of about 740 x 100.
class PlayerStatTime : public Component {
public:
    void Init(int rank);

private:
    void Build() override;

    Ref<Image> avatar;
    Ref<Image> flag;
    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtTime;
    Ref<Image> bg;
};
