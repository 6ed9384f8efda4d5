/*
 * Keeps one Game and moves it on by frames of 1/60 s. Launch builds the game from options_; Quit
 * and Kill both end in EndRun, which carries the events and the clock over into the player, so
 * that the next launch goes on from there. Run and both forms of Until come down to Frames. Calls
 * that need a run get the game from RunningGame, which throws without one, while preferences,
 * remote values and switches can be set with or without a run.
 */
#include "playtest/Player.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/GameScenes.h"
#include "core/splash/LoadingStartManager.h"
#include "engine/render/Renderer.h"
#include "platform/Prefs.h"
#include "platform/services/local/StandIns.h"

#ifdef TIMBERFALL_SANITIZE
// Keeps the GL driver loaded to the end: once it is unloaded, its own caches look like leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace {

// mkdtemp writes the real name over the six X's in place, so the pattern has to be a writable
// string and is itself the result.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "timberfall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

bool SplashIsUp() {
    const auto splash = Nimbrel::LoadingStartManager::Instance();
    return splash && splash->group;
}

}  // namespace

struct Player::Display {
    explicit Display(const WindowOptions& options) : window(options) {}

    // Has to stay above the renderer, which is built from it and destroyed before it.
    Window window;
    Renderer renderer{window};
};

// Ownership is decided while dataDir is still as the caller gave it; the body then fills an empty
// one.
Player::Player(PlayerOptions options)
    : options_(std::move(options)), ownsDataDir_(options_.dataDir.empty()), whim_(options_.seed) {
    if (ownsDataDir_) options_.dataDir = MakeTemporaryFolder();
    if (!options_.registerScenes) options_.registerScenes = RegisterScenes;
    if (options_.greetings == Greetings::Skipped) SetRemote("min_level_daily_reward", INT32_MAX);
}

Player::~Player() {
    if (game_) Quit();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (ownsDataDir_) std::filesystem::remove_all(DataDir(), ignored);
}

void Player::WithDevice(const std::function<void()>& action) {
    // Stays empty during a run, when a device is current already; otherwise it lives until the
    // action returns.
    std::optional<platform::Device> device;
    if (!game_)
        device.emplace(
            platform::DeviceOptions{.dataDir = DataDir(), .seed = options_.seed, .virtualUtc = options_.utcNow});
    action();
}

void Player::SetPref(const std::string& key, const Json& value) {
    WithDevice([&] {
        // Asked before IsNumber, so that 1 is stored as an integer and 0.5 as a float.
        if (value.IsInteger()) {
            Prefs::SetInt(key, value.AsInt());
        } else if (value.IsNumber()) {
            Prefs::SetFloat(key, value.AsFloat());
        } else {
            Prefs::SetString(key, value.AsString());
        }
        platform::Device::Current().EndFrame();
    });
}

void Player::SetRemote(const std::string& key, const Json& value) {
    platform::StandIns::SetRemoteValue(DataDir(), key, value);
}

void Player::SetService(const std::string& name, const Json& value) {
    platform::StandIns::SetSwitch(DataDir(), name, value);
}

std::vector<Json> Player::TakeEvents() {
    CollectEvents();
    return std::exchange(events_, {});
}

void Player::CollectEvents() {
    if (!game_) return;
    for (const Json& event : platform::StandIns::Current().journal.TakeEvents()) events_.push_back(event);
}

void Player::Skip(double seconds) {
    if (game_) platform::Device::Current().Skip(seconds);
    // Sets the start of the next launch if no game runs. After a run, EndRun replaces it with the
    // clock as it then stands.
    options_.utcNow = options_.utcNow.AddSeconds(seconds);
}

void Player::Launch(const std::string& link) {
    if (game_) throw std::runtime_error("the game is running already");
    // Each launch gets its own seed, yet a repeated session gets the same ones: with seed 1 the
    // runs have 1, 2, 3.
    game_ = std::make_unique<Game>(GameOptions{.device = {.dataDir = DataDir(),
                                                          .seed = options_.seed + launches_++,
                                                          .virtualUtc = options_.utcNow,
                                                          .link = link},
                                               .size = {options_.width, options_.height},
                                               .developer = options_.developer,
                                               .registerScenes = options_.registerScenes});
    Frames(1);
    Until([this] { return !SplashIsUp() || (GameStateName().empty() && CanTap("Consent.accept")); },
          "the end of the splash");
    // Until closes sales after the frames that it runs, so a condition that holds at once would
    // leave them open.
    SkipGreetings();
}

void Player::Quit() {
    RunningGame().Quit();
    EndRun();
}

void Player::Kill() {
    RunningGame().Kill();
    EndRun();
}

void Player::Relaunch() {
    Kill();
    Launch();
}

void Player::EndRun() {
    // Has to come before the reset: without a game, CollectEvents returns with nothing.
    CollectEvents();
    options_.utcNow = DateTime::UtcNow();
    game_.reset();
}

Game& Player::RunningGame() const {
    if (!game_) throw std::runtime_error("the game is not running");
    return *game_;
}

void Player::SetFocus(bool focused) {
    RunningGame().Handle({focused ? WindowEvent::Type::FocusGained : WindowEvent::Type::FocusLost});
}

void Player::Frames(int count) {
    // Looks up the game even for a count of 0, so a call without a run throws. A hook that does
    // not call the step leaves the game where it was.
    const auto step = [&game = RunningGame()] { game.Step(kFrame); };
    for (; count > 0; --count) options_.aroundFrame ? options_.aroundFrame(step) : step();
}

void Player::Run(float seconds) {
    Frames(RoundToInt(seconds / kFrame));
}

void Player::Until(const std::string& name, float seconds) {
    // A dot marks a control, as in "UiWin.btnCollectGold"; "LOBBY" is taken for a state or a
    // screen class.
    const bool isControl = name.find('.') != std::string::npos;
    Until([&] { return isControl ? CanTap(name) : GameStateName() == name || Shows(name); }, name, seconds);
}

void Player::Until(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // The condition is tested before the first frame and once more after the last: 30 s allow 1800
    // frames. Frames spent on closing sales are not counted.
    for (int framesLeft = RoundToInt(seconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}; {}", seconds, what, Surroundings()));
        Frames(1);
        SkipGreetings();
    }
}

void Player::Shot(const std::filesystem::path& png) {
    RunningGame();
    // Made for the first shot and kept for later ones, across relaunches too.
    if (!display_)
        display_ = std::make_unique<Display>(
            WindowOptions{.width = options_.width, .height = options_.height, .offscreen = true});
    display_->renderer.SavePng(png);
}
