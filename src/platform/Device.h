// Everything outside the game, for one run: the clock, the seed, the data folder and the services.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace platform {

class FolderLock;
class Http;
class LinkInbox;
class PreferenceStore;
class StandIns;

struct DeviceOptions {
    // Empty: DefaultDataDir(defaultFolder, game), after moving the save that it names as earlier.
    std::filesystem::path dataDir;
    // Unset: another one each run.
    std::optional<uint64_t> seed;
    // Set: a virtual clock, which starts here and moves only by Advance and Skip.
    std::optional<DateTime> virtualUtc;
    // The link that the game was started with.
    std::string link;
    // A person is playing: consent is asked for, and links really open. Such a device also takes the links of later
    // starts on its folder, and such a start hands its link over to the game that holds the folder (HandedOver).
    bool attended = false;
    // Called on the frame when a later start on the folder asks the game to come to the front.
    std::function<void()> comeToFront;
    std::string defaultFolder = "timberfall";
    // The copy of the game that runs. The data folder shares no folder with its files or programs, as with any other
    // copy's.
    GameCopy game = GameCopy::Running();
};

// Thrown by a person's start on a folder that a running game holds, once that game has taken its link.
class HandedOver : public std::exception {
public:
    explicit HandedOver(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const char* what() const noexcept override { return "the link was handed to the game that runs on the folder"; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// While one lives, DateTime::Now, Random, Prefs, Files and the services go through it. Only one lives at a time.
class Device {
public:
    // Throws RefusedStart when the folder cannot be used, holds or lies in the game's own files, or another instance
    // holds it, or the save that the default folder takes in from an earlier one cannot be moved; or, attended,
    // HandedOver.
    explicit Device(DeviceOptions options);
    // The orderly close: saves what the last frame wrote.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Throws when there is none.
    static Device& Current();
    static bool IsAlive();

    // Delivers the answers that have fallen due. An exception from one goes to `onFault` and stops no other.
    void BeginFrame(const std::function<void(const std::exception&)>& onFault = {});
    // Takes what later starts on the folder handed over; BeginFrame does. The links are handled on the next frame.
    void HearLaterStarts();
    // Commits the frame's preferences. If the disk refuses, they stay in memory and are tried again. If the data folder
    // was removed, or another program changed what one of the game's files holds, it is written again from memory.
    void EndFrame();
    // As if the process died now: nothing uncommitted, and nothing written from here on, reaches the disk.
    void Kill() { killed_ = true; }
    static bool RunWasKilled();

    // Moves a virtual clock by one frame's time. A real clock moves by itself.
    void Advance(double seconds);
    // Moves the wall clock either way, as a player who sets the date would. Uptime does not move.
    void Skip(double seconds);
    DateTime UtcNow() const;
    // Seconds since the run began.
    double Uptime() const;

    // Runs `answer` at the start of a later frame, once `delay` seconds of uptime have passed.
    void Post(std::function<void()> answer, double delay = 0);
    // How often the files that the game keeps (Files::Keep) were to be written again, because the folder was removed,
    // another program changed one, or one could not be written. Whoever keeps a file then writes it again.
    int Rewrites() const { return rewrites_; }
    // Why the save is not being written at the moment, if it is not.
    std::optional<Files::WriteFault> SaveFault() const;
    // Files::Keep tells of each write: what it wrote, and 0 or the error that stopped it.
    void NoteKept(const std::filesystem::path& path, std::string_view contents, int error);

    const std::filesystem::path& DataDir() const { return options_.dataDir; }
    RandomGenerator& Generator() { return generator_; }
    PreferenceStore& Preferences() { return *preferences_; }
    Http& Web() { return *http_; }
    StandIns& Outside() { return *standIns_; }

private:
    struct Answer {
        double due;
        std::function<void()> deliver;
    };

    // Moves aside what another program changed among the save and the kept files, and has the save written again
    // whole. True when a kept file was changed or removed, and all are to be written again.
    bool SetAsideChangedFiles();
    // The save's files, as its last commit left them.
    void NoteTheSave();
    void WriteAgain();

    DeviceOptions options_;
    RandomGenerator generator_;
    double startedAt_;
    TimeSpan advanced_;
    TimeSpan skipped_;
    double nextCommit_ = 0;
    double nextRewrite_ = 0;
    int storeRestorations_ = 0;
    int rewrites_ = 0;
    // The save's files and those kept from memory.
    Files::Watch watch_;
    std::map<std::filesystem::path, Files::WriteFault> unwritten_;
    bool killed_ = false;
    std::vector<Answer> answers_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<LinkInbox> inbox_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<StandIns> standIns_;
};

}  // namespace platform
