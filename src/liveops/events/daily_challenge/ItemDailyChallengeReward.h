// One reward on the daily challenge's track. Its node is the point of the bar that it stands for.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct DataRewardLuckyWheel;

namespace Nimbrel::Challenge::Monthly {

class ItemDailyChallengeReward : public Component {
public:
    void Init(const DataRewardLuckyWheel& data);
    void ShowReceived(bool isReceived);

private:
    void Build() override;

    Ref<Text> txtDay;
    Ref<Image> icon;
    Ref<Text> txtQuantity;
    Ref<Node> tick_;
};

}  // namespace Nimbrel::Challenge::Monthly
