/*
 * Plays the game by script and writes a line to standard output for each measured frame or load.
 * Rig joins a player to a window, renderer and speaker. A scenario hands Rig an action, the action
 * drives the player, and each frame the player makes comes back through aroundFrame to the handler
 * that Run installed, which decides whether to draw, time and print it. Outside such an action,
 * frames step without being drawn. Undrawn does the same with a Player alone, and Start runs the
 * desktop game itself.
 */
#include "bench/Scenarios.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/Desktop.h"
#include "app/GameScenes.h"
#include "bench/Layers.h"
#include "board/level/LevelData.h"
#include "board/physics/PieceMotion.h"
#include "board/world/WorldAPI.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "platform/Files.h"
#include "platform/Speaker.h"
#include "playtest/Player.h"

namespace {

// Late enough for the lobby to show its features.
constexpr int kStage = 60;
constexpr int kCampaignLevels = 220;
constexpr float kOpeningSeconds = 0.4f;
constexpr float kSteadySeconds = 1;
constexpr int kMostBoardFrames = 240;
constexpr char kShopTab[] = "LobbyTaskbar.btnTasks#1";
constexpr char kDailyGift[] = "UIDailyReward.buttonFree";

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100 MB.
double ResidentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

bool IsInMotion(const Player& player) {
    return std::ranges::any_of(player.Board().AllAvailableChains,
                               [](const Ref<Node>& piece) { return !piece->Get<PieceMotion>()->IsAtRest(); });
}

// A player with a window and a speaker, as on the desktop.
class Rig {
public:
    Rig() {
        player.SetPref("DisplayStage", kStage);
        player.SkipIntroductions();
    }

    Sample Draw(const std::function<void()>& step) {
        Sample sample;
        sample.frame = Stopwatch::Time([&] {
            step();
            sample.drawCalls = renderer_.DrawFrame().drawCalls;
            window_.Present();
            renderer_.Finish();
        });
        return sample;
    }

    // Draws and prints the frames that `action` takes.
    void Record(const std::string& label, const std::function<void()>& action) {
        Run(action, [&](const auto& step) { Print(label, Draw(step)); });
    }

    // The same with the yardstick after each frame, for the frames that `counts` picks.
    void Compare(const std::string& label, const std::function<void()>& action, const std::function<bool()>& counts) {
        if (!layers_) layers_.emplace(window_.PixelSize().width, window_.PixelSize().height);
        Run(action, [&](const auto& step) {
            // A frame that doesn't count still has to step, or the game would stand still, but it
            // is neither drawn nor printed.
            if (!counts()) return step();
            Sample sample = Draw(step);
            sample.yardstick = Stopwatch::Time([&] { layers_->Draw(); });
            Print(label, sample);
        });
    }

    // While `action` runs, each frame of the player passes through `frame`. It is cleared
    // afterwards because the handlers hold references to their callers' locals.
    void Run(const std::function<void()>& action, std::function<void(const std::function<void()>&)> frame) {
        frame_ = std::move(frame);
        action();
        frame_ = nullptr;
    }

    static void Print(const std::string& label, Sample sample) {
        sample.label = label;
        sample.residentMegabytes = ResidentMegabytes();
        std::cout << sample;
    }

private:
    // The order of declaration matters: the renderer is built from the window, and the player
    // comes last because its callbacks use the speaker and frame_. It is therefore also destroyed
    // first.
    Window window_{{.offscreen = true}};
    Renderer renderer_{window_};
    Speaker speaker_;
    std::optional<Layers> layers_;
    std::function<void(const std::function<void()>&)> frame_;

public:
    Player player{{.registerScenes =
                       [this] {
                           RegisterScenes();
                           Audio::SetOutput(speaker_.Output());
                       },
                   .aroundFrame = [this](const auto& step) { frame_ ? frame_(step) : step(); }}};
};

void SettleInLobby(Player& player) {
    player.Run(kSteadySeconds);
    player.CloseSales();
    player.Run(kSteadySeconds);
}

// A relaunch is the one way back to the lobby that every screen has. The renderer lives through it.
void ReturnToLobby(Player& player) {
    constexpr int kMostGreetings = 5;
    // The lobby counts as reached once the shop tab can be tapped; until then, each try claims the
    // gift if it is offered and relaunches.
    for (int tries = 0; tries < kMostGreetings; ++tries) {
        if (player.CanTap(kDailyGift)) player.Tap(kDailyGift);
        player.Relaunch();
        SettleInLobby(player);
        if (player.CanTap(kShopTab)) return;
    }
    throw std::runtime_error("the lobby stays covered by " + player.Screens().back());
}

void OpenEveryScreen(Rig& rig) {
    Player& player = rig.player;
    for (const std::string& control : player.Controls()) {
        // Of the StageItem controls only those ending in "#0" are opened; "#10" doesn't match.
        const bool repeated = control.starts_with("StageItem.") && !control.ends_with("#0");
        if (repeated || !player.CanTap(control)) continue;
        rig.Record("open:" + control, [&] {
            player.Tap(control);
            player.Run(kOpeningSeconds);
        });
        ReturnToLobby(player);
    }
}

void PlayHeaviestBoard(Rig& rig) {
    Player& player = rig.player;
    const int level = Scenarios::HeaviestLevel();
    rig.Record(fmt::format("load:{}", level), [&] { player.StartOnBoard(level); });
    int frames = 0;
    // The && counts only frames in motion, so up to 240 of those are measured; later ones step
    // undrawn until Solve returns.
    rig.Compare(
        "board", [&] { player.Solve(); }, [&] { return IsInMotion(player) && ++frames <= kMostBoardFrames; });
    rig.Record("open:UiWin", [&] {
        player.Until("UiWin");
        player.Run(kSteadySeconds);
    });
}

}  // namespace

// Reading splits the fields at white space, so a label must be a single word, and the order here
// must match operator>> below.
std::ostream& operator<<(std::ostream& out, const Sample& sample) {
    return out << fmt::format("{} {} {} {} {} {} {}\n", sample.label, sample.frame.wall, sample.frame.cpu,
                              sample.yardstick.wall, sample.yardstick.cpu, sample.drawCalls, sample.residentMegabytes);
}

std::istream& operator>>(std::istream& in, Sample& sample) {
    return in >> sample.label >> sample.frame.wall >> sample.frame.cpu >> sample.yardstick.wall >>
           sample.yardstick.cpu >> sample.drawCalls >> sample.residentMegabytes;
}

int Scenarios::HeaviestLevel() {
    const auto bodies = [](int id) {
        const LevelData level = LevelData::FromJson(Json::LoadAsset(fmt::format("levels/Level{}.json", id)));
        size_t count = 0;
        // A piece with 3 screws and 1 joint counts as 5.
        for (const PieceData& piece : level.pieces) count += 1 + piece.screws.size() + piece.joints.size();
        return count;
    };
    // Pairs compare by body count first and then by level number, so the higher of two equally
    // heavy levels wins, whatever the order of the files. With no matching file the result is 0.
    std::pair<size_t, int> heaviest;
    for (const std::string& file : Files::ListAssets("levels"))
        if (int id = 0; std::sscanf(file.c_str(), "levels/Level%d.json", &id) == 1)
            heaviest = std::max(heaviest, {bodies(id), id});
    return heaviest.second;
}

void Scenarios::Start() {
    // This must come before the game runs, because the first buffer swap then ends the process
    // from inside PlayInWindow. The _Exit below is reached only if the game returns earlier.
    Stopwatch::ExitAtFirstFrame();
    std::_Exit(PlayInWindow("timberfall", "Timberfall", {.registerScenes = RegisterScenes}));
}

void Scenarios::Screens() {
    Rig rig;
    Player& player = rig.player;
    const auto stand = [&] { player.Run(kSteadySeconds); };
    const auto always = [] { return true; };
    rig.Record("splash", [&] { player.Launch(); });
    rig.Record("open:greeting", [&] { SettleInLobby(player); });
    ReturnToLobby(player);
    rig.Record("open:lobby", stand);
    rig.Compare("lobby", stand, always);
    OpenEveryScreen(rig);

    player.Tap(kShopTab);
    rig.Record("open:shop", stand);
    rig.Compare("shop", stand, always);
}

void Scenarios::Board() {
    Rig rig;
    Player& player = rig.player;
    rig.Record("launch", [&] { player.Launch(); });
    ReturnToLobby(player);
    PlayHeaviestBoard(rig);
    ReturnToLobby(player);
    for (int level : {30, 120, kCampaignLevels})
        rig.Record(fmt::format("load:{}", level), [&] { player.StartOnBoard(level); });
    rig.Record("open:UIPauseGame", [&] {
        player.WaitAndTap("UiController.PauseButton");
        player.Run(kOpeningSeconds);
    });
}

void Scenarios::Undrawn() {
    // The player's callback refers to this variable, so assigning a new function once the level
    // has loaded starts the measuring; until then frames just step.
    std::function<void(const std::function<void()>&)> frame = [](const auto& step) { step(); };
    Player player({.aroundFrame = [&](const auto& step) { frame(step); }});
    player.SetPref("DisplayStage", kStage);
    player.StartOnBoard(HeaviestLevel());
    std::vector<Sample> samples;
    frame = [&](const auto& step) {
        const bool moving = IsInMotion(player);
        // The result is dropped on purpose: it clears the Box2D time gathered earlier, so that the
        // call after the step gives that step's share alone.
        Stopwatch::TakeBox2DTime();
        const Cost cost = Stopwatch::Time(step);
        if (moving) samples.push_back({"board", cost, Stopwatch::TakeBox2DTime()});
    };
    player.Solve();
    for (const Sample& sample : samples) std::cout << sample;
}

void Scenarios::Loads() {
    constexpr int kFramesPerDrawnOne = 30;
    Rig rig;
    int frames = 0;
    const auto load = [&] {
        for (int count = 0; count < kWarmUpLoads + kMeasuredLoads; ++count) {
            // The stride mixes early and late levels, and visits each one once.
            constexpr int kStride = 37;
            // The product comes first, then the remainder: count 6 gives 222 % 220 = 2, so level
            // 3. As 37 and 220 share no factor, the 220 counts reach levels 1 to 220 without a
            // repeat.
            rig.player.StartOnBoard(1 + count * kStride % kCampaignLevels);
            Rig::Print("loaded", {});
        }
    };
    // Each 30th frame is drawn, so that the renderer takes part too; its sample is dropped, since
    // only the memory printed after each load matters here.
    rig.Run(load, [&](const auto& step) { ++frames % kFramesPerDrawnOne == 0 ? void(rig.Draw(step)) : step(); });
}
