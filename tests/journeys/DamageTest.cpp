// Every preference and remote value that a tour of the game reads, and every file that it leaves, is damaged in each
// way. Here a tour meets many damaged values at once; with TIMBERFALL_DAMAGE_EACH=1 each has a tour of its own.
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>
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

// What another program may do to a file of the folder.
void WriteInPlace(const Path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every name that the game opens in its data folder: its files, their drafts, and what SQLite keeps beside a database.
constexpr const char* kNames[] = {
    "prefs.db",
    "prefs.db-wal",
    "prefs.db-journal",
    "prefs.db-shm",
    "prefs.backup.db",
    "prefs.backup.db.new",
    "prefs.backup.db-journal",
    "lock",
    "Preferences.json",
    "Preferences.json.new",
    "notifications.json",
    "notifications.json.new",
    "remote-config.json",
    "remote-config.json.new",
    "remote-config.active.json",
    "remote-config.active.json.new",
    "events.jsonl",
    "events.old.jsonl",
    "services.json",
    "services.json.new",
    // Only a game that a person plays listens there for the links of later starts; the inbox's own tests harm it.
    "links",
};

// A stage-3 save with a stage's time in Preferences.json, remote values and a switch, and what a won stage 3 leaves.
class Save {
public:
    Save() {
        Player player({.dataDir = folder.path});
        player.SetRemote("max_lives", 6);
        player.SetService("online", true);
        player.StartAtStage(3);
        PrefsManager::SetIntPrefs(42, "level_time_1", true);
        player.Quit();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path))
            names.insert(entry.path().filename());
        const TemporaryFolder copy(folder.path);
        won = Play(
            copy.path, [] {}, [] {});
    }

    // What the next start shows of a save that stage 3 was won on, `before` the start and `during` the play. Every
    // step in a process of its own, that may neither wait nor write more than the limit on files allows.
    static std::string Play(const Path& folder, const std::function<void()>& before,
                            const std::function<void()>& during) {
        ChildProcess game([&](const ChildProcess::Say& say) {
            alarm(60);
            KeepToPermissions();
            // The player writes to the remote values as it begins.
            Player player({.dataDir = folder});
            before();
            player.Launch();
            // Without remote values, a greeting may come first.
            Leave(player);
            player.Tap(kPlay);
            player.Run(1);
            during();
            player.WinStage();
            player.Run(3);
            const bool isFailing = platform::Device::Current().SaveFault().has_value();
            player.Quit();
            player.Launch();
            say(fmt::format("stage {}, gold {}, the first stage's time {}{}", player.Pref<int>("DisplayStage"),
                            player.Pref<int>("GOLD"), PrefsManager::GetIntPrefs("level_time_1", 0) ? "kept" : "lost",
                            isFailing ? ", not saving" : ""));
        });
        std::string lines;
        while (const auto line = game.NextLine()) lines += *line;
        if (const int status = game.Wait(); status != 0 && lines.empty())
            return fmt::format("ended with status {}", status);
        if (Files::Read(folder / "remote-config.active.json").value_or("").find("max_lives") == std::string::npos)
            lines += ", the remote values lost";
        std::set<std::string> aside, drafts;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (std::regex_search(name, std::regex(R"(\.(damaged|changed)\d*$)"))) aside.insert(name);
            if (name.ends_with(".new") && entry.is_regular_file()) drafts.insert(name);
        }
        if (!aside.empty()) lines += fmt::format(", set aside: {}", fmt::join(aside, " "));
        if (!drafts.empty()) lines += fmt::format(", drafts left: {}", fmt::join(drafts, " "));
        return lines;
    }

    TemporaryFolder folder;
    std::set<std::string> names;
    std::string won;
};

NAMED_ENUM(Harm, Missing, Empty, RandomBytes, Huge, Folder, Pipe, Socket, Device, LinkToNothing, LinkElsewhere,
           ReadOnly, MetadataChanged);

// Done to what stands at `path`, or in its place where nothing does.
void Inflict(const Path& path, Harm harm, const Path& elsewhere) {
    std::error_code ignored;
    const auto replace = [&] { std::filesystem::remove(path, ignored); };
    switch (harm) {
        case Harm::Missing: replace(); break;
        case Harm::Empty: WriteInPlace(path, ""); break;
        case Harm::RandomBytes: {
            RandomGenerator random(7);
            std::string noise(20'000, '\0');
            for (char& byte : noise) byte = static_cast<char>(random.NextBits());
            WriteInPlace(path, noise);
            break;
        }
        // Far more than any file of the game's; most of it reads as zeros.
        case Harm::Huge:
            WriteInPlace(path, "{\"");
            std::filesystem::resize_file(path, 64 << 20);
            break;
        case Harm::Folder:
            replace();
            Files::Replace(path / "inside", "");
            break;
        case Harm::Pipe: replace(), mkfifo(path.c_str(), 0644); break;
        case Harm::Socket: {
            replace();
            sockaddr_un address{.sun_family = AF_UNIX};
            path.string().copy(address.sun_path, sizeof address.sun_path - 1);
            const int end = socket(AF_UNIX, SOCK_STREAM, 0);
            bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            close(end);
            break;
        }
        // Where no device can be made, one is linked to.
        case Harm::Device:
            replace();
            if (mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0)
                std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Harm::LinkToNothing: replace(), std::filesystem::create_symlink("/nonexistent/x.db", path); break;
        case Harm::LinkElsewhere:
            if (!Files::Exists(path)) WriteInPlace(path, "{}");
            std::filesystem::rename(path, elsewhere);
            std::filesystem::create_symlink(elsewhere, path);
            break;
        case Harm::ReadOnly:
            if (!Files::Exists(path)) WriteInPlace(path, "");
            chmod(path.c_str(), 0444);
            break;
        // As a backup tool that links files would, and one that touches them.
        case Harm::MetadataChanged:
            if (!Files::Exists(path)) break;
            chmod(path.c_str(), 0600);
            std::filesystem::create_hard_link(path, elsewhere);
            utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
            break;
    }
}

NAMED_ENUM(Moment, Start, Play);

// What must follow each harm to each name: the won save kept, or restored from the backup, and what was no regular
// file, or cannot be read, or was changed by another program, kept aside under another name.
std::string Expected(const Save& save, const std::string& name, Harm harm, Moment moment) {
    const auto among = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, name) != names.end();
    };
    const bool isNoFile = harm == Harm::Folder || harm == Harm::Pipe || harm == Harm::Socket || harm == Harm::Device ||
                          harm == Harm::LinkToNothing;
    const bool isSpoilt = harm == Harm::Empty || harm == Harm::RandomBytes || harm == Harm::Huge;
    // Each of these the game opens in a run: the first five it watches, and what SQLite keeps beside a database is no
    // link either. Those that no write meets are left as they are.
    const bool isWatched = among({"prefs.db", "prefs.db-wal", "Preferences.json", "notifications.json"});
    const bool isOpened = isWatched || among({"prefs.db-journal", "prefs.db-shm", "prefs.backup.db", "lock",
                                              "prefs.backup.db.new", "Preferences.json.new", "notifications.json.new",
                                              "remote-config.active.json", "events.jsonl", "services.json"});
    const bool isUnlinked = among({"prefs.db-wal", "prefs.db-journal", "prefs.db-shm"}) || name.ends_with(".new");
    if (name == "prefs.db" && harm == Harm::ReadOnly) return "cannot use prefs.db: Permission denied";
    std::string outcome = save.won;
    // The only copy of the stages' times: what cannot be read counts as absent.
    if (name == "Preferences.json" && moment == Moment::Start && (isSpoilt || isNoFile || harm == Harm::Missing))
        outcome = std::regex_replace(outcome, std::regex("kept"), "lost");
    // As a server without values, and so no fetch that failed; then the daily gift greets the player, who takes it.
    if (name == "remote-config.json" && harm == Harm::Missing) {
        outcome = std::regex_replace(outcome, std::regex("gold \\d+"), "gold GIFT") + ", the remote values lost";
    }
    std::vector<std::string> aside;
    if (name == "prefs.db" && moment == Moment::Play && (isSpoilt || isNoFile || harm == Harm::Missing))
        aside.push_back("prefs.db-wal.changed");
    // SQLite removes its journal as it closes, a link there too.
    const bool isLinkLeft =
        isUnlinked && harm == Harm::LinkElsewhere && (moment == Moment::Start || name != "prefs.db-wal");
    const bool isReplaced = name == "Preferences.json" && harm == Harm::LinkToNothing && moment == Moment::Start;
    if (isOpened && (isNoFile || isLinkLeft) && !isReplaced) {
        aside.push_back(name + ".damaged");
    } else if (isSpoilt && isWatched && moment == Moment::Play) {
        aside.push_back(name + ".changed");
    } else if (isSpoilt && isWatched && name != "prefs.db-wal" &&
               !(name == "Preferences.json" && harm == Harm::Empty)) {
        // SQLite passes over a journal that is no journal, and an empty Preferences.json holds nothing yet.
        aside.push_back(name + ".damaged");
    }
    std::ranges::sort(aside);
    if (!aside.empty()) outcome += fmt::format(", set aside: {}", fmt::join(aside, " "));
    const bool isLeftAsItIs = !isOpened && name.ends_with(".new");
    if (isLeftAsItIs && (isSpoilt || harm == Harm::LinkElsewhere || harm == Harm::ReadOnly))
        outcome += ", drafts left: " + name;
    return outcome;
}

const Save& TheSave() {
    static const Save save;
    return save;
}

class DataFolder : public testing::TestWithParam<const char*> {};

TEST_P(DataFolder, NoHarmToAFileLosesTheSaveOrHoldsTheGame) {
    const Save& save = TheSave();
    ASSERT_THAT(save.won, testing::StartsWith("stage 4, gold ")) << "the undamaged save";
    const std::string name = GetParam();
    for (const Moment moment : EnumValues<Moment>()) {
        for (const Harm harm : EnumValues<Harm>()) {
            const std::string trace = fmt::format("{} at {}, {}", EnumName(harm), name, EnumName(moment));
            const TemporaryFolder folder(save.folder.path), outside;
            const auto inflict = [&] { Inflict(folder.path / name, harm, outside.path / name); };
            const std::string outcome = moment == Moment::Start ? Save::Play(folder.path, inflict, [] {})
                                                                : Save::Play(
                                                                      folder.path, [] {}, inflict);
            const std::string expected = Expected(save, name, harm, moment);
            const std::string gift = expected.find("GIFT") == std::string::npos ? "$&" : "gold GIFT";
            const std::string shown = std::regex_replace(outcome, std::regex(folder.path.string() + "/"), "");
            EXPECT_EQ(std::regex_replace(shown, std::regex("gold \\d+"), gift), expected) << trace;
        }
    }
}

// As `ulimit -f 4` sets it, for every file at once: a write cut short fails as on a full disk, and is told of.
TEST(DataFolder, ALimitOnTheSizeOfFilesLosesNothing) {
    const Save& save = TheSave();
    // Also with a save that the backup is to restore.
    for (const auto& [moment, isSaveLost] :
         {std::pair{Moment::Start, false}, {Moment::Play, false}, {Moment::Start, true}}) {
        const std::string trace = fmt::format("{}{}", EnumName(moment), isSaveLost ? ", the save lost" : "");
        const TemporaryFolder folder(save.folder.path);
        if (isSaveLost) Inflict(folder.path / "prefs.db", Harm::LinkToNothing, {});
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto limit = [&] {
            const rlimit small{4096, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        };
        ChildProcess game([&](const ChildProcess::Say& say) {
            // The game, not its test, is to keep the signal from ending it.
            std::signal(SIGXFSZ, SIG_DFL);
            Player player({.dataDir = folder.path});
            if (moment == Moment::Start) limit();
            player.Launch();
            player.Tap(kPlay);
            player.Run(1);
            if (moment == Moment::Play) limit();
            player.WinStage();
            player.Until([&] { return player.Sees("Your progress is not being saved"); }, "the warning");
            say(player.Sees("The disk may be full. Free some space.") ? "told why" : "not told why");
            setrlimit(RLIMIT_FSIZE, &before);
            player.Run(3);
            player.Quit();
            player.Launch();
            say(fmt::format("stage {}, gold {}", player.Pref<int>("DisplayStage"), player.Pref<int>("GOLD")));
        });
        EXPECT_EQ(game.NextLine(), "told why") << trace;
        EXPECT_THAT(save.won, testing::StartsWith(game.NextLine().value_or("nothing"))) << trace;
        EXPECT_EQ(game.Wait(), 0) << trace;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            const bool isLeft = entry.path().extension() == ".new" || entry.path().extension() == ".damaged";
            EXPECT_EQ(isLeft, isSaveLost && entry.path().filename() == "prefs.db.damaged") << entry.path() << trace;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachName, DataFolder, testing::ValuesIn(kNames),
                         [](const auto& name) { return std::regex_replace(name.param, std::regex("[^A-Za-z]"), "_"); });

}  // namespace
