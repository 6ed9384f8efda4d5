// Every preference and remote value that a tour of the game reads, and every file that it leaves, is damaged in each
// way. Here a tour meets many damaged values at once; with TIMBERFALL_DAMAGE_EACH=1 each has a tour of its own.
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "app/GameScenes.h"
#include "core/config/CorvaneRemoteConfig.h"
#include "core/save/PrefsManager.h"
#include "engine/scene/Faults.h"
#include "journeys/Journey.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

NAMED_ENUM(Damage, Empty, CutShort, WrongType, WrongInside, Highest, Lowest, MinusOne);
// What may stand in the data folder where a file should be.
NAMED_ENUM(Oddity, Pipe, Folder, Socket, DeviceLink);

namespace {

using Path = std::filesystem::path;

constexpr int kStage = 32;
constexpr char kLobby[] = "the lobby";
constexpr char kWonLevel[] = "a won level";
constexpr char kLostLevel[] = "a lost level";
constexpr char kPlay[] = "UiMainLobby.btnHide";
// The tour neither spends these nor leaves its stage behind.
constexpr const char* kBystanders[] = {"DisplayStage", "GOLD", "TOKEN", "KEY", "RemovePin", "Undo", "_OverallScore"};

// A preference or a remote value.
struct Key {
    bool isRemote;
    std::string name;

    auto operator<=>(const Key&) const = default;
};

struct Use {
    // A sound value, as far as the run showed one.
    Json sample;
    // The legs of the tour on which it is read.
    std::set<std::string> legs;
};

// The same shape, with each number, date and other plain value replaced.
Json Refilled(const Json& value, const Json& number, const Json& date, const std::optional<Json>& other = {}) {
    if (value.IsNumber()) return number;
    if (value.IsString() && DateTime::Parse(value.AsString())) return date;
    if (!value.IsArray() && !value.IsObject()) return other.value_or(value);
    Json refilled = value.IsArray() ? Json::Array() : Json::Object();
    if (value.IsArray()) {
        for (const Json& item : value.Items()) refilled.Push(Refilled(item, number, date, other));
    } else {
        for (const auto& [name, item] : value.Members()) refilled.Set(name, Refilled(item, number, date, other));
    }
    return refilled;
}

// A text that holds a number, a date or JSON keeps that form where the damage allows.
std::string DamagedText(const std::string& text, Damage damage) {
    const auto refill = [&](const Json& number, const Json& date, const std::optional<Json>& other = {}) {
        const Json whole =
            Refilled(Json::TryParse(text).value_or(DateTime::Parse(text) ? Json(text) : Json(0)), number, date, other);
        return whole.IsString() ? whole.AsString() : whole.Dump();
    };
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::CutShort: return text.size() > 1 ? text.substr(0, text.size() / 2) : "{\"";
        case Damage::WrongType: return text.starts_with('[') ? R"({"a": null})" : "[null, 1.5]";
        case Damage::WrongInside: return refill("{0} <b>\xc3\xa9", 7, Json::Array());
        case Damage::Highest: return refill(INT32_MAX, "12/31/9999 23:59:59");
        case Damage::Lowest: return refill(INT32_MIN, "01/01/0001 00:00:00");
        case Damage::MinusOne: return refill(-1, "02/30/2026 25:00:00");
    }
    return {};
}

Json Damaged(const Key& key, const Json& sample, Damage damage) {
    if (key.isRemote && damage == Damage::CutShort && sample.AsString().empty()) return "0";
    if (key.isRemote) return DamagedText(sample.AsString(), damage);
    if (sample.IsString()) return damage == Damage::WrongType ? Json(7) : DamagedText(sample.AsString(), damage);
    const bool isFloat = !sample.IsInteger();
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::CutShort: return isFloat ? Json(0.0) : Json(0);
        case Damage::WrongType: return isFloat ? Json(3) : Json(2.5);
        case Damage::WrongInside: return isFloat ? Json(1e9) : Json(100'000);
        case Damage::Highest: return isFloat ? Json(3e38) : Json(INT32_MAX);
        case Damage::Lowest: return isFloat ? Json(-3e38) : Json(INT32_MIN);
        case Damage::MinusOne: return isFloat ? Json(-1.0) : Json(-1);
    }
    return {};
}

// Quicker than ReturnToLobby, which waits to see whether more comes up.
void Leave(Player& player) {
    constexpr int kMostGlances = 12;
    for (int glance = 0; glance < kMostGlances; ++glance) {
        if (player.GameStateName() == "LOBBY" && player.CanTap(kPlay)) return;
        player.Dismiss();
        player.Run(0.3f);
    }
    player.ReturnToLobby();
}

void TapIfThere(Player& player, const std::string& id) {
    if (!player.CanTap(id)) return;
    player.Tap(id);
    player.Run(0.6f);
}

// Takes, plays or buys the first thing on offer.
void TryTheScreen(Player& player) {
    static const std::regex offer(
        R"(.*\.(btnClaim|btnFreePlay|btnMain|btnOffers|btnPlay|btnPlayToday|BtnJoin|btnBuy)(#\d+)?)");
    const std::vector<std::string> controls = player.Controls();
    const auto first = std::ranges::find_if(controls, [](const auto& id) { return std::regex_match(id, offer); });
    if (first != controls.end()) TapIfThere(player, *first);
    TapIfThere(player, "Store.pay");
}

// False for a player without lives, who is rightly turned away.
bool Enter(Player& player) {
    TapIfThere(player, kPlay);
    return !player.Shows("PopupRefillLife");
}

void WinALevel(Player& player) {
    if (Enter(player)) player.WinStage();
    player.ReturnToLobby();
}

void GiveUpALevel(Player& player) {
    Enter(player);
    player.Run(2);
    TapIfThere(player, "BoosterButton.button#1");
    player.ReturnToLobby();
}

// Starts the game and goes through two levels and each door of the lobby, if `takes` that leg.
void Tour(Player& player, const std::function<bool(const std::string& leg)>& takes) {
    takes(kLobby);
    player.Launch();
    Leave(player);
    if (takes(kLostLevel)) GiveUpALevel(player);
    if (takes(kWonLevel)) WinALevel(player);
    for (const std::string& door : player.Controls()) {
        if (door == kPlay || door.starts_with("StageItem") || !takes(door) || !player.CanTap(door)) continue;
        TapIfThere(player, door);
        TryTheScreen(player);
        takes(kLobby);
        Leave(player);
    }
}

// The save of a player who has seen and claimed everything, and what a tour on the next day reads.
class Survey {
public:
    Survey() {
        PlayerOptions options{.dataDir = save.path, .greetings = Greetings::Met, .registerScenes = [this] { Watch(); }};
        {
            Player player(options);
            TurnEverythingOn(player);
            // The dictionaries whose defaults are not kept as a text.
            player.SetRemote("lucky_wheel_dictionary",
                             R"({"active_new_wheel": 1, "level_unlock_wheel": 10, "number_level_loop": 10})");
            player.SetRemote("live_dictionary", R"({"level_active_live": 4, "max_lives": 10, "bonus_lives_premium": 5,
                                                    "time_charge_live": 30, "refill_gold": 500})");
            player.SetRemote("flash_sale_dictionary", R"({"active_daily_offer": 1, "using_IAP": 1, "price_non_IAP": 12,
                                                          "time_reset_shop": 24, "max_each_session": 1})");
            player.SetRemote("json_difficulty_dictionary",
                             R"({"NON_WATCHER": 2, "WATCHER": 3, "POTENTIAL_BUYER": 3, "BUYER": 3})");
            player.SetRemote("JSON_RACE_PARAMETER", R"({"RACE_WIN_LEVEL_LIMIT_MIN": 10, "RACE_WIN_LEVEL_LIMIT_MAX": 30,
                                                        "RACE_WIN_LEVEL_STEP": 0, "NUMBER_LEVEL_UPDATE_RACE": 20})");
            player.SetService("consent", "accept");
            player.SetPref("StagePass", kStage - 2);
            player.StartAtStage(kStage - 1);
            ClaimWhatIsOffered(player);
            WinALevel(player);
        }
        const TemporaryFolder copy(save.path);
        options.dataDir = copy.path;
        options.utcNow = NextDay();
        Player player(options);
        before = player.AllPrefs();
        Tour(player, [this](const std::string& leg) { return leg_ = leg, true; });
        KeepSamples(player.AllPrefs(), Json::Parse(*Files::Read(save.path / "remote-config.json")));
    }

    static DateTime NextDay() { return PlayerOptions().utcNow.AddDays(1); }

    TemporaryFolder save;
    Json before;
    std::map<Key, Use> uses;

private:
    void Watch() {
        platform::Device::Current().Preferences().onRead = [this](std::string_view name, const auto& fallback) {
            Note({false, std::string(name)}, std::visit([](const auto& held) { return Json(held); }, fallback));
        };
        CorvaneRemoteConfig::WatchReads([this](const auto& name, const auto& text) { Note({true, name}, text); });
        RegisterScenes();
    }
    void Note(const Key& key, const Json& fallback) { uses.try_emplace(key, fallback).first->second.legs.insert(leg_); }

    void KeepSamples(const Json& prefs, const Json& remote) {
        // Of keys that differ only in a number, one stands for all.
        std::set<std::string> families;
        const std::regex number("[0-9]+");
        std::erase_if(uses, [&](const auto& use) {
            return !use.first.isRemote && !families.insert(std::regex_replace(use.first.name, number, "#")).second;
        });
        for (auto& [key, use] : uses) {
            const Json stored = (key.isRemote ? remote : prefs)[key.name];
            if (!stored.IsNull()) use.sample = key.isRemote && !stored.IsString() ? Json(stored.Dump()) : stored;
        }
    }

    std::string leg_ = kLobby;
};

// From one end of an int's range to the other, also inside JSON.
bool HasWrapped(const Json& before, const Json& after) {
    static const std::regex highest(R"((^|[^-\d])2147\d{6}\b)");
    static const std::regex lowest(R"(-2147\d{6}\b)");
    const auto holds = [](const Json& value, const std::regex& end) { return std::regex_search(value.Dump(), end); };
    return (holds(before, highest) && holds(after, lowest)) || (holds(before, lowest) && holds(after, highest));
}

// What went wrong with a tour of a damaged copy of the save, in a process of its own. Empty when nothing did.
std::string Trouble(const Survey& survey, const std::function<void(Player&)>& damage,
                    const std::function<bool(const std::string&)>& takes, const std::set<std::string>& atStake) {
    const TemporaryFolder folder(survey.save.path);
    ChildProcess game([&](const ChildProcess::Say& say) {
        Player player({.dataDir = folder.path, .utcNow = Survey::NextDay(), .greetings = Greetings::Met});
        damage(player);
        const Json spoiled = player.AllPrefs();
        Tour(player, takes);
        for (const auto& [key, value] : player.AllPrefs().Members())
            if (HasWrapped(spoiled[key], value)) say(fmt::format("{} wrapped round to {}", key, value.Dump()));
        for (const std::string& fault : Faults::Take()) say(fault);
        for (const char* key : kBystanders)
            if (!atStake.contains(key) && player.Pref<int>(key) < survey.before.Get(key, 0))
                say(fmt::format("{} fell to {}", key, player.Pref<int>(key)));
    });
    std::set<std::string> lines;
    while (const auto line = game.NextLine()) lines.insert(*line);
    if (game.Wait() != 0 && lines.empty()) return fmt::format("it ended with status {}", game.Wait());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// The legs that read the keys. What is read at the start may be kept, and used in play.
std::set<std::string> LegsFor(const Survey& survey, const std::vector<Key>& keys) {
    std::set<std::string> legs;
    for (const Key& key : keys) legs.insert(survey.uses.at(key).legs.begin(), survey.uses.at(key).legs.end());
    if (legs.contains(kLobby)) legs.insert(kLostLevel);
    return legs;
}

// A failure is narrowed down to the fewest keys that show it.
bool ExpectHarmless(const Survey& survey, const std::vector<Key>& keys, Damage damage) {
    std::set<std::string> names, described;
    for (const Key& key : keys) {
        names.insert(key.name);
        described.insert(key.name + " = " + Damaged(key, survey.uses.at(key).sample, damage).Dump());
    }
    const auto spoil = [&](Player& player) {
        for (const Key& key : keys) {
            const Json value = Damaged(key, survey.uses.at(key).sample, damage);
            key.isRemote ? player.SetRemote(key.name, value) : player.SetPref(key.name, value);
        }
    };
    const std::set<std::string> legs = LegsFor(survey, keys);
    const std::string trouble = Trouble(
        survey, spoil, [&](const auto& leg) { return legs.contains(leg); }, names);
    if (trouble.empty()) return true;
    const auto middle = keys.begin() + std::ssize(keys) / 2;
    if (keys.size() == 1 || (ExpectHarmless(survey, {keys.begin(), middle}, damage) &&
                             ExpectHarmless(survey, {middle, keys.end()}, damage)))
        ADD_FAILURE() << fmt::format("With {}:\n{}", fmt::join(described, ", "), trouble);
    return false;
}

// Some values switch a feature off and so hide others. Dealt into several hands, most are met.
void DamageValues(const Survey& survey, Damage damage, size_t handCount) {
    std::vector<std::vector<Key>> hands(handCount);
    size_t dealt = 0;
    for (const auto& [key, use] : survey.uses) hands[dealt++ % handCount].push_back(key);
    for (const std::vector<Key>& hand : hands) ExpectHarmless(survey, hand, damage);
}

void DamageFiles(const Survey& survey, Damage damage) {
    for (const auto& entry : std::filesystem::directory_iterator(survey.save.path)) {
        const Path name = entry.path().filename();
        const auto spoil = [&](Player& player) {
            // One more good start, so that the save's copy is up to date.
            player.AllPrefs();
            Files::Replace(player.DataDir() / name, DamagedText(*Files::Read(entry.path()), damage));
        };
        const bool isThorough = FromEnvironment("TIMBERFALL_DAMAGE_EACH", 0);
        EXPECT_EQ(Trouble(survey, spoil, [&](const std::string&) { return isThorough; }, {}), "") << name;
    }
}

TEST(Damage, NoValueOrFileKeepsTheGameFromPlaying) {
    const Survey survey;
    ASSERT_THAT(survey.uses.size(), testing::Gt(100u)) << "the reads are not being heard";
    RecordProperty("keys", static_cast<int>(survey.uses.size()));
    for (const Damage damage : kShortened ? std::vector{Damage::WrongInside} : EnumValues<Damage>()) {
        SCOPED_TRACE(EnumName(damage));
        DamageValues(survey, damage, 2);
        if (!kShortened) DamageFiles(survey, damage);
    }
}

class EachDamage : public testing::TestWithParam<int> {};

TEST_P(EachDamage, IsHarmlessInEachValueAndFile) {
    if (!FromEnvironment("TIMBERFALL_DAMAGE_EACH", 0)) GTEST_SKIP() << "the long form";
    const Survey survey;
    const Damage damage = *ParseEnum<Damage>(GetParam());
    DamageValues(survey, damage, survey.uses.size());
    DamageFiles(survey, damage);
}

INSTANTIATE_TEST_SUITE_P(Long, EachDamage, testing::Range(0, 7));

TEST(Damage, AFullDiskIsToldOfAndLeavesTheLastSaveWhole) {
    const TemporaryFolder folder;
    Player({.dataDir = folder.path}).StartAtStage(3);
    ChildProcess game([&](const ChildProcess::Say& say) {
        Player player({.dataDir = folder.path});
        player.Launch();
        // No file can grow, and what is written across the limit is cut off there.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{100, 100};
        setrlimit(RLIMIT_FSIZE, &tiny);
        player.Tap(kPlay);
        player.Until([&] { return player.Sees("Your progress is not being saved"); }, "the warning");
        say(player.Sees("The disk may be full. Free some space.") ? "told why" : "not told why");
        player.WinStage();
        player.Quit();
        say("played on");
    });
    EXPECT_EQ(game.NextLine(), "told why");
    EXPECT_EQ(game.NextLine(), "played on");
    game.Wait();
    Player player({.dataDir = folder.path});
    player.Launch();
    EXPECT_EQ(player.Pref<int>("DisplayStage"), 3);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        EXPECT_NE(entry.path().extension(), ".damaged") << entry.path();
}

TEST(Damage, AFolderRemovedInPlayIsWrittenAgainWholeOrToldOf) {
    for (const bool canBeMade : {true, false}) {
        SCOPED_TRACE(canBeMade);
        Player player;
        player.StartAtStage(3);
        const std::string name = player.Pref<std::string>("_PlayerName");
        player.Tap(kPlay);
        player.Run(1);
        std::filesystem::remove_all(player.DataDir());
        // A file where the folder was keeps it from being made.
        if (!canBeMade) Files::Replace(player.DataDir().string() + "-file", "");
        if (!canBeMade) std::filesystem::rename(player.DataDir().string() + "-file", player.DataDir());
        player.WinStage();
        if (canBeMade) {
            player.Run(3);
            EXPECT_FALSE(player.Sees("Your progress is not being saved"));
        } else {
            player.Until([&] { return player.Sees("Your progress is not being saved"); }, "the warning", 5);
            std::filesystem::remove(player.DataDir());
            player.Run(3);
        }
        player.Quit();
        player.Launch();
        EXPECT_EQ(player.Pref<std::string>("_PlayerName"), name);
        EXPECT_EQ(player.Pref<int>("DisplayStage"), 4);
        EXPECT_GT(PrefsManager::GetIntPrefs("level_time_3", 0), 0);
    }
}

TEST(Damage, AFileChangedInPlayIsWrittenAgainWhole) {
    const std::pair<std::string, std::function<void(const Path&)>> changes[] = {
        {"prefs.db", [](const Path& path) { std::ofstream(path, std::ios::trunc) << std::string(20'000, 'x'); }},
        {"prefs.db", [](const Path& path) { std::filesystem::resize_file(path, 0); }},
        {"prefs.db",
         [](const Path& path) {
             Files::Replace(path.string() + ".other", "");
             std::filesystem::rename(path.string() + ".other", path);
         }},
        {"Preferences.json", [](const Path& path) { std::filesystem::resize_file(path, 0); }},
    };
    for (const auto& [file, change] : changes) {
        Player player;
        player.StartAtStage(3);
        const std::string name = player.Pref<std::string>("_PlayerName");
        player.Tap(kPlay);
        player.WinStage();
        change(player.DataDir() / file);
        player.Run(3);
        EXPECT_FALSE(player.Sees("Your progress is not being saved"));
        player.Quit();
        player.Launch();
        EXPECT_EQ(player.Pref<std::string>("_PlayerName"), name) << file;
        EXPECT_EQ(player.Pref<int>("DisplayStage"), 4) << file;
        EXPECT_GT(PrefsManager::GetIntPrefs("level_time_3", 0), 0) << file;
    }
}

// From here on, this process is held to the folder's permissions, also when it runs as root.
void KeepToPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, capabilities);
}

TEST(Damage, AFolderThatTakesNoWritesIsToldOfAndWrittenOnceItCan) {
    ChildProcess game([&](const ChildProcess::Say& say) {
        KeepToPermissions();
        Player player;
        player.StartAtStage(3);
        player.Tap(kPlay);
        player.Run(1);
        chmod(player.DataDir().c_str(), 0500);
        player.WinStage();
        player.Until([&] { return player.Sees("Your progress is not being saved"); }, "the warning", 5);
        say(player.Sees("Check the permissions of the data folder.") ? "told why" : "not told why");
        chmod(player.DataDir().c_str(), 0700);
        player.Run(3);
        player.Quit();
        player.Launch();
        say(fmt::format("stage {}, time {}", player.Pref<int>("DisplayStage"),
                        PrefsManager::GetIntPrefs("level_time_3", 0) > 0 ? "kept" : "lost"));
    });
    EXPECT_EQ(game.NextLine(), "told why");
    EXPECT_EQ(game.NextLine(), "stage 4, time kept");
}

void PutInPlace(const Path& path, Oddity oddity) {
    std::filesystem::remove(path);
    switch (oddity) {
        case Oddity::Pipe: mkfifo(path.c_str(), 0644); break;
        case Oddity::Folder: std::filesystem::create_directory(path); break;
        case Oddity::Socket: {
            sockaddr_un address{.sun_family = AF_UNIX};
            path.string().copy(address.sun_path, sizeof address.sun_path - 1);
            const int end = socket(AF_UNIX, SOCK_STREAM, 0);
            bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            close(end);
            break;
        }
        case Oddity::DeviceLink: std::filesystem::create_symlink("/dev/null", path); break;
    }
}

TEST(Damage, WhatIsNoFileInTheFolderIsSetAsideWithoutHoldingTheGame) {
    const TemporaryFolder save;
    Player({.dataDir = save.path}).StartAtStage(3);
    std::vector<std::pair<std::string, Oddity>> cases;
    for (const auto& entry : std::filesystem::directory_iterator(save.path))
        cases.emplace_back(entry.path().filename(), Oddity::Pipe);
    for (const Oddity oddity : {Oddity::Folder, Oddity::Socket, Oddity::DeviceLink})
        for (const char* file : {"prefs.db", "events.jsonl", "notifications.json"}) cases.emplace_back(file, oddity);
    for (const auto& [file, oddity] : cases) {
        const std::string trace = fmt::format("{} in place of {}", EnumName(oddity), file);
        const TemporaryFolder folder(save.path);
        PutInPlace(folder.path / file, oddity);
        // Not the game's, and so none of its business.
        std::filesystem::create_directory(folder.path / "keepsakes");
        ChildProcess game([&](const ChildProcess::Say& say) {
            alarm(60);
            Player player({.dataDir = folder.path});
            player.Launch();
            player.Tap(kPlay);
            player.Run(1);
            player.Quit();
            player.Launch();
            say(fmt::format("stage {}", player.Pref<int>("DisplayStage")));
        });
        EXPECT_EQ(game.NextLine(), "stage 3") << trace;
        EXPECT_TRUE(std::filesystem::exists(folder.path / (file + ".damaged"))) << trace;
        EXPECT_TRUE(std::filesystem::is_directory(folder.path / "keepsakes")) << trace;
    }
}

}  // namespace
