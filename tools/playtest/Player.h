// Plays the whole game without a window, on a virtual clock. It acts only as a player or the device could.
// Whatever cannot be done throws, with the reason.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Inspect.h"
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/Random.h"

class Game;
class Node;
class WorldAPI;
struct GameOptions;
struct LevelData;

// The popups with which the lobby greets a player: the daily reward and the sales.
enum class Greetings {
    // For tests of something else. The daily reward is switched off remotely, and the player closes each sale unasked.
    Skipped,
    // The game as shipped: the player does nothing unasked.
    Met,
};

struct PlayerOptions {
    // Empty: a temporary folder, removed with the player.
    std::filesystem::path dataDir;
    DateTime utcNow{2026, 12, 26, 12, 0, 0};
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
    bool developer = false;
    Greetings greetings = Greetings::Skipped;
    // Empty: the screw game's scenes.
    std::function<void()> registerScenes;
    // When set, it is handed each frame to run, and may time it or draw after it.
    std::function<void(const std::function<void()>& step)> aroundFrame;
    // When set, the whole moves call it as soon as the screens that they meet change, before they answer them: a
    // player who stops to read.
    std::function<void()> onNewScreens;
};

class Player {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPatience = 30;
    // Seconds from one tap on the board to the next.
    static constexpr float kBriskPace = 0.5f;

    explicit Player(PlayerOptions options = {});
    ~Player();

    // The device. All of these also work while the game is not running.
    const std::filesystem::path& DataDir() const { return options_.dataDir; }
    // An integer, a float or a string.
    void SetPref(const std::string& key, const Json& value);
    // A missing preference reads as T's default.
    template <class T>
    T Pref(const std::string& key) {
        return AllPrefs().Get<T>(key, T{});
    }
    Json AllPrefs();
    // Makes the save that of a player who has met every booster and special piece, and the piggy bank.
    void SkipIntroductions();
    // In force from the next launch.
    void SetRemote(const std::string& key, const Json& value);
    void SetService(const std::string& name, const Json& value);
    // Moves the wall clock, either way, with no frame.
    void Skip(double seconds);
    void SkipDays(double days) { Skip(days * 24 * 60 * 60); }

    // The run. Launch goes on until the splash is gone or the consent form waits.
    void Launch(const std::string& link = {});
    void Quit();
    void Kill();
    // Kills the game and launches it again.
    void Relaunch();
    bool IsRunning() const { return game_ != nullptr; }
    // Throws when the game is in front, or in the background, already.
    void SetFocus(bool focused);

    // Time
    void Run(float seconds);
    // Until that game state, screen class or enabled control is there.
    void Until(const std::string& name, float seconds = kPatience);
    void Until(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);

    // Input. Points are window pixels from the top left, inside the window. Tap refuses a control that is hidden,
    // disabled, covered or still moving.
    void Tap(const std::string& controlId);
    // Waits for the control to be enabled and to stand still, then taps it.
    void WaitAndTap(const std::string& controlId);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Into the text field that has the focus, and ends with Enter.
    void Type(const std::string& text);
    // Random taps, double taps, drags and waits; on a board also real moves, and runs of the stored solution.
    void Monkey(int actions);

    // Whole moves, each made of taps.
    // Launches as a player who has reached that stage (from 1) and seen every introduction, and goes to the lobby.
    void StartAtStage(int stage);
    // From the lobby or from a running stage, solves each of its boards and stops at the win screen.
    void WinStage();
    // From anywhere, until the lobby lies open and nothing more comes up. A running level is given up.
    void ReturnToLobby();
    // Answers what is on top: takes a gift, sits through an ad, declines an offer, closes a screen. Runs a frame to see
    // that the control stands still. False when nothing asks for an answer yet.
    bool Dismiss();
    // Closes the sale popups that are on top, one after another.
    void CloseSales();
    // The screens that these moves have passed since the last call, in order.
    std::vector<std::string> TakeScreensMet();

    // The screw board. Holes are numbered as in the level's data.
    // The one short cut: launches if need be, and starts that level as a stage of its own, past all
    // introductions.
    void StartOnBoard(int levelId);
    void StartOnBoard(LevelData level);
    void Hole(int hole);
    // Two taps, each as soon as the pace allows and it can succeed. Does nothing once the level is decided, and then
    // answers false.
    bool MoveScrew(int from, int to, float pace = kBriskPace);
    // Until the pieces are at rest, or the level is decided.
    void Settle();
    // Plays the running level's stored solution to the win, dismissing whatever covers the board.
    void Solve(float pace = kBriskPace);
    WorldAPI& Board() const;
    int HoleNamed(const std::string& name) const;
    Vec2 HolePoint(int hole) const;
    bool HasScrew(int hole) const;
    bool IsLifted(int hole) const;
    bool IsFree(int hole) const;
    int Pieces() const;

    // What is on the screen
    bool Sees(const std::string& text) const;
    bool Shows(const std::string& screenClass) const;
    bool CanTap(const std::string& controlId) const;
    // Bottom to top.
    std::vector<std::string> Screens() const;
    std::vector<std::string> Texts() const;
    // Those drawn below the kit's floor, shortened, or out of their boxes.
    std::vector<Inspect::Lettering> CrampedTexts() const;
    // The ids of the enabled controls that a tap can reach.
    std::vector<std::string> Controls() const;
    // Empty until the master scene runs.
    std::string GameStateName() const;
    // The analytics and attribution events since the last call, each {"name": ..., "params": {...}}.
    std::vector<Json> TakeEvents();
    // The answer of playtest's `state`. It takes the events and faults that it reports.
    Json State();
    void Shot(const std::filesystem::path& png);

private:
    struct Display;

    // A control that moves less between two frames stands still, and a tap lands on it.
    static constexpr float kStillPixels = 0.25f;

    Game& RunningGame() const;
    // A press, and its release at `to`, wherever they fall.
    void Touch(Vec2 from, Vec2 to, float seconds);
    void Frames(int count);
    void EndRun();
    void WithDevice(const std::function<void()>& action);
    void CollectEvents();
    std::string Surroundings() const;
    // 0 when no screw board is loaded.
    int HoleCount() const;
    Node& HoleNode(int hole) const;
    void WaitForTheBoard();
    bool IsBoardOpen() const;
    void UncoverBoard();
    void MakeAnyMove();
    // The hammer waits for a bar, and nothing else on the screen leads on.
    void StrikeWithTheWaitingHammer();
    // Returns the number of moves made.
    int FollowSolution(int moves);
    void SkipGreetings();
    // True when they differ from those of the last call.
    bool NoteScreens();
    // Runs until the condition holds, and now and then takes the step.
    void Persist(const std::function<bool()>& condition, const std::function<void()>& step, const std::string& what);
    void DescribeBoard(Json& state) const;

    PlayerOptions options_;
    bool ownsDataDir_;
    int launches_ = 0;
    RandomGenerator whim_;
    std::vector<Json> events_;
    std::vector<std::string> screensMet_, lastScreens_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Game> game_;
    bool inFront_ = true;
};
