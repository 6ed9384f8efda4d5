// One entry of a leaderboard: a row of the list, or the label on a step of the podium.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class AvatarView;
class Image;
class Text;

struct RankEntry {
    int rank = 0;
    std::string name;
    int64_t score = 0;
    int country = 0;
    // A screw skin.
    int ava = 0;
    bool isPlayer = false;
};

class ItemTopChart : public Component {
public:
    enum class Form { Row, Podium };

    explicit ItemTopChart(Form form) : form_(form) {}
    void Init(const RankEntry& entry);

private:
    void Build() override;
    void BuildRow();
    void BuildPodiumLabel();

    Form form_;
    Ref<Text> rankText;
    Ref<Text> nameRankText;
    Ref<Text> scoreText;
    Ref<Image> flag;
    // Only a row has these.
    Ref<AvatarView> avatar;
    Ref<Image> bg;
};
