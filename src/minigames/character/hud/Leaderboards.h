// The ranking of the characters by size: the small board during a game, and the rows of the one after it.
#pragma once

#include <vector>

#include "ui/shell/UICanvas.h"

class Text;

struct InfoElementLeaderboard {
    // From 1.
    int Rank = 1;
    float Scale = 1;
    std::string Name;
};

class ElementLeaderboard : public Component {
public:
    void SetLayout(const InfoElementLeaderboard& info);

    Ref<Text> txtRank;
    Ref<Text> txtScale;
    Ref<Text> txtName;

private:
    void Build() override;
};

class ElementLeaderboardEndgame : public Component {
public:
    // A rank past the table of rewards gets no gold.
    void SetLayout(const InfoElementLeaderboard& info);

    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtGold;

private:
    void Build() override;
};

class UiLeaderBoardIngame : public UICanvas {
public:
    static constexpr size_t kTopRows = 3;

    // The best three, and then the player if it is not among them. A row without an entry is hidden.
    void SetLayout(const std::vector<InfoElementLeaderboard>& entries);

    std::vector<Ref<ElementLeaderboard>> ListElementLeaderboards;
    Ref<ElementLeaderboard> myElementLeaderboard;

private:
    void Build() override;
};
