#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "journeys/Journey.h"

using testing::Contains;

namespace {

constexpr int kStagesADay = 6;

class Journey : public testing::Test {
protected:
    void Install() {
        player.SetService("consent", "ask");
        player.Launch();
        player.WaitAndTap("Consent.accept");
        player.ReturnToLobby();
    }

    // Returns the screens that the stage led through, up to the open lobby.
    std::vector<std::string> Play(int stage) {
        EXPECT_TRUE(player.Sees(fmt::format("LEVEL {}", stage)));
        player.TakeScreensMet();
        player.WinStage();
        EXPECT_EQ(player.Pref<int>("DisplayStage"), stage + 1);
        player.ReturnToLobby();
        ExpectSound(player);
        auto met = player.TakeScreensMet();
        fmt::print("STAGE {} gold {} t={}: {}\n", stage, player.Pref<int>("GOLD"), clock() / 1000000.0, fmt::join(met, " "));
        fflush(stdout);
        return met;
    }

    // In turn the game is quit, killed, or left in the background overnight. Now and then a day is missed.
    void Sleep() {
        const int night = nights_++;
        if (night % 3 == 2) {
            player.SetFocus(false);
        } else {
            night % 3 == 0 ? player.Quit() : player.Kill();
        }
        player.SkipDays(night % 10 == 9 ? 3 : 1);
        player.IsRunning() ? player.SetFocus(true) : player.Launch();
        player.ReturnToLobby();
        fmt::print("MORNING: {}\n", fmt::join(player.TakeScreensMet(), " "));
    }

    void PlayThrough(int first, int last) {
        for (int stage = first; stage <= last && !HasFailure(); ++stage) {
            SCOPED_TRACE(fmt::format("stage {}", stage));
            met[stage] = Play(stage);
            if (stage % kStagesADay != 0) continue;
            ClaimWhatIsOffered(player);
            fmt::print("CLAIMS: {}\n", fmt::join(player.TakeScreensMet(), " "));
            Sleep();
        }
    }

    std::vector<int> StagesThatShowed(const std::string& screen) const {
        std::vector<int> stages;
        for (const auto& [stage, screens] : met)
            if (std::ranges::count(screens, screen) > 0) stages.push_back(stage);
        return stages;
    }

    Player player{{.greetings = Greetings::Met}};
    std::map<int, std::vector<std::string>> met;

private:
    int nights_ = 0;
};

TEST_F(Journey, FromAFreshInstallThroughStage101) {
    Install();
    PlayThrough(1, kShortened ? 6 : 101);
}

TEST_F(Journey, WithEverythingOn) {
    TurnEverythingOn(player);
    Install();
    PlayThrough(1, kShortened ? 6 : 54);
}

}  // namespace
