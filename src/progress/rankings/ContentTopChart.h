// The three leaderboards. Each shows a podium, and the thirty ranks around the player's.
#pragma once

#include "progress/rankings/ItemTopChart.h"

class MascotAnimation;
class ScrollView;

class ContentTopChart : public Component {
public:
    virtual void Init() = 0;

protected:
    static constexpr int kRows = 30;
    static constexpr int kPodiumSteps = 3;

    // The rank at the top of a list that has this one in its middle.
    static int FirstRankAround(int rank) { return std::max(rank - kRows / 2, 1); }
    void Fill(int firstRank, float scrollPosition, const std::function<RankEntry(int rank)>& entryAt);

private:
    void Build() override;
    void BuildRows();

    Ref<ScrollView> scrollBar;
    std::vector<Ref<ItemTopChart>> listItemsTopChart;
    std::vector<Ref<MascotAnimation>> topPlayerMascots;
    std::vector<Ref<ItemTopChart>> topPlayerItem;
};

class ContentGlobal : public ContentTopChart {
public:
    void Init() override;
};

class ContentWeek : public ContentTopChart {
public:
    void Init() override;
};

class ContentCountry : public ContentTopChart {
public:
    void Init() override;
};
