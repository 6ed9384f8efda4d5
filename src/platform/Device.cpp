/*
 * Brings up one run of the game on its data folder, drives it frame by frame, and closes it in
 * order. BeginFrame delivers the answers that Post queued; EndFrame commits the preferences and
 * looks for files that changed on disk. Uptime times both the answers and the retries, so setting
 * the wall clock with Skip moves neither. Files::Keep reports its writes to NoteKept, which fills
 * the watch and the table of failed writes that EndFrame acts on.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/LinkInbox.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Refusal.h"
#include "platform/services/local/StandIns.h"

namespace platform {

// The system lets go of the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) : path_(folder / "lock") {
        std::error_code error;
        // The error is kept rather than thrown, so that the refusal below can name it as the first
        // cause. If there is none, errno still holds what access or Open left.
        std::filesystem::create_directories(folder, error);
        // An earlier run's lock file would open even in a folder that takes no new file.
        const bool isWritable = access(folder.c_str(), W_OK) == 0;
        if (isWritable) Files::SetAsideIfNoFile(path_);
        // A lock needs no write, so a lock file left read-only serves.
        file_ = isWritable ? Files::Open(path_, O_RDONLY | O_CREAT) : -1;
        if (file_ < 0) {
            const std::string reason = WhyNotUsable(folder, error ? error.value() : errno);
            throw RefusedStart(Refusal::FolderUnusable,
                               fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
        }
        // LOCK_NB makes this fail at once when another process holds the lock; TakeFolder does the
        // waiting.
        if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
            // The destructor does not run for an object whose constructor throws, so the file is
            // closed here.
            close(file_);
            throw RefusedStart(Refusal::AlreadyRunning,
                               fmt::format("the game is already running on {}", folder.string()));
        }
    }
    // Closing lets go of the lock. The lock file itself stays in the folder for the next run to
    // open.
    ~FolderLock() { close(file_); }

    // The lock file is still the one that this lock holds.
    bool IsInPlace() const {
        struct stat held {
        }, there{};
        // A removed file stays open and locked, while a new one at the same path could be locked
        // by another process. Comparing device and inode tells the two apart.
        return fstat(file_, &held) == 0 && stat(path_.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
               held.st_ino == there.st_ino;
    }

private:
    std::filesystem::path path_;
    int file_;
};

namespace {

// Each try reopens a file, which takes longer than a frame.
constexpr double kSecondsBetweenFailedWrites = 2;

// Set as the last step of the constructor, so Current() throws while the first device's parts are
// still being built.
Device* gCurrent = nullptr;

namespace fs = std::filesystem;

// The steady clock counts from an arbitrary point, so only differences between its readings mean
// anything; the system clock counts from 1970.
template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The folder's lock; or, for a person's start on a folder that a running game holds, its link handed to that game.
std::unique_ptr<FolderLock> TakeFolder(const DeviceOptions& options) {
    using Clock = std::chrono::steady_clock;
    const fs::path& folder = options.dataDir;
    const Clock::time_point deadline = Clock::now() + LinkInbox::kPatience;
    while (true) {
        try {
            // The lock is tried again on each round, so a start that waits takes the folder over
            // if the running game closes meanwhile.
            return std::make_unique<FolderLock>(folder);
        } catch (const RefusedStart& refused) {
            if (refused.Why() != Refusal::AlreadyRunning || !options.attended) throw;
        }
        // Rounded up, so that 0.4 ms left is passed on as 1 ms and not as zero. Once the deadline
        // has passed, the negative rest becomes zero.
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                                   std::chrono::milliseconds::zero());
        const LinkInbox::Handed handed = LinkInbox::HandOver(folder, options.link, left);
        if (handed == LinkInbox::Handed::Taken) throw HandedOver(folder);
        if (handed == LinkInbox::Handed::Refused)
            throw RefusedStart(Refusal::AlreadyRunning, fmt::format("the game running on {} refused the link {}",
                                                                    folder.string(), options.link));
        // Checked after the attempt, so the link is offered at least once however late it is.
        if (Clock::now() >= deadline) {
            const char* why = handed == LinkInbox::Handed::NoAnswer ? "did not answer" : "takes no links";
            throw RefusedStart(Refusal::AlreadyRunning,
                               fmt::format("the game is already running on {}, and {}", folder.string(), why));
        }
        std::this_thread::sleep_for(LinkInbox::kBetweenKnocks);
    }
}

}  // namespace

Device::Device(DeviceOptions options)
    : options_(std::move(options)),
      generator_(options_.seed ? *options_.seed : std::random_device()()),
      startedAt_(SecondsOn<std::chrono::steady_clock>()) {
    std::optional<std::filesystem::path> earlier;
    if (options_.dataDir.empty()) {
        DefaultFolder chosen = DefaultDataDir(options_.defaultFolder, options_.game);
        options_.dataDir = std::move(chosen.folder);
        earlier = std::move(chosen.earlier);
    }
    // Both checks come before TakeFolder, which creates the folder, so a refused path is not
    // created by it.
    RefuseLongNames(options_.dataDir);
    RefuseTheGamesFiles(options_.dataDir, options_.game);
    // Taken first, so that of two starts at once only one moves the save, and the other finds it whole.
    lock_ = TakeFolder(options_);
    if (earlier) MoveEarlierSave(*earlier, options_.dataDir, options_.game);
    if (gCurrent) throw std::logic_error("another Device is still alive");
    if (options_.attended) inbox_ = std::make_unique<LinkInbox>(options_.dataDir);
    // A write that a limit on the size of files cuts short then fails, as on a full disk, and ends nothing.
    std::signal(SIGXFSZ, SIG_IGN);
    preferences_ = std::make_unique<PreferenceStore>(options_.dataDir);
    // Notes the files as they are after loading, so that EndFrame reports only what changes from
    // here on.
    NoteTheSave();
    http_ = std::make_unique<Http>();
    standIns_ = std::make_unique<StandIns>(options_, UtcNow().ToLocalTime());
    gCurrent = this;
}

// Queued answers go first, since they may refer to the services. The lock is let go only after
// this body, when the members are destroyed, so the next start cannot take the folder before the
// commit is done.
Device::~Device() {
    answers_.clear();
    standIns_.reset();
    http_.reset();
    if (!killed_) preferences_->Commit();
    inbox_.reset();
    gCurrent = nullptr;
}

Device& Device::Current() {
    if (!gCurrent) throw std::logic_error("no platform::Device is alive");
    return *gCurrent;
}

bool Device::IsAlive() {
    return gCurrent != nullptr;
}

// False when no device is alive, so Files::Replace and Files::Append also work without one.
bool Device::RunWasKilled() {
    return gCurrent && gCurrent->killed_;
}

void Device::BeginFrame(const std::function<void(const std::exception&)>& onFault) {
    http_->Poll();
    HearLaterStarts();
    // Taken out first: what an answer posts belongs to a later frame.
    std::vector<Answer> due;
    // Read once, so that all answers are measured against the same moment. At uptime 10, answers
    // due at 9.5, 12 and 10 split into 9.5 and 10, delivered in the order they were posted, and
    // 12, which goes back into the queue.
    const double now = Uptime();
    for (Answer& answer : std::exchange(answers_, {}))
        (answer.due <= now ? due : answers_).push_back(std::move(answer));
    for (const Answer& answer : due) {
        try {
            answer.deliver();
        } catch (const std::exception& error) {
            onFault ? onFault(error) : Log::Error("a service's answer failed: {}", error.what());
        }
    }
}

void Device::HearLaterStarts() {
    if (!inbox_) return;
    for (const std::string& link : inbox_->Take()) {
        // A later start without a link sends an empty one, which only brings the game to the
        // front.
        if (!link.empty()) standIns_->links.Activate(link);
        if (options_.comeToFront) options_.comeToFront();
    }
}

void Device::EndFrame() {
    if (killed_) return;
    // Must come before the commit: NoteTheSave stamps the files afresh, and another program's
    // change would then pass for the game's own.
    const bool isKeptFileChanged = SetAsideChangedFiles();
    if (Uptime() >= nextCommit_ && preferences_->HasChanges()) {
        // After a commit fails at uptime 31.5, the next is tried from 33.5 on; the changes wait in
        // the store until then.
        if (!preferences_->Commit()) nextCommit_ = Uptime() + kSecondsBetweenFailedWrites;
        NoteTheSave();
    }
    const int restorations = preferences_->Restorations();
    // Stores the new count and compares it with the old, so one restoration causes one rewrite and
    // not one each frame.
    const bool isRestored = std::exchange(storeRestorations_, restorations) != restorations;
    const bool isRetryDue = !unwritten_.empty() && Uptime() >= nextRewrite_;
    if (isRetryDue) nextRewrite_ = Uptime() + kSecondsBetweenFailedWrites;
    if (isKeptFileChanged || isRestored || isRetryDue) WriteAgain();
}

bool Device::SetAsideChangedFiles() {
    const std::vector<fs::path> ofTheSave = preferences_->Paths();
    std::vector<fs::path> saveChanged;
    bool isKeptFileChanged = false;
    for (const fs::path& path : watch_.Changed()) {
        // Forgotten so that the next frame does not report the same change again. The next
        // successful write notes the file anew.
        watch_.Forget(path);
        if (std::ranges::find(ofTheSave, path) != ofTheSave.end()) {
            saveChanged.push_back(path);
            continue;
        }
        if (!Files::SetAsideIfNoFile(path) && !(Files::Exists(path) && Files::MoveAside(path, Files::Aside::Changed)))
            Log::Error("{} was removed while the game ran, and is written again", path.string());
        isKeptFileChanged = true;
    }
    if (!saveChanged.empty()) preferences_->WriteAgainWhole(saveChanged);
    return isKeptFileChanged;
}

void Device::NoteTheSave() {
    if (!preferences_->IsOnDisk()) return;
    for (const fs::path& path : preferences_->Paths()) {
        // A file that cannot be read is noted without contents. One that is missing has no stamp
        // either, so its later appearance counts as a change.
        const std::optional<std::string> contents = Files::Read(path);
        watch_.Note(path, contents ? std::optional<std::string_view>(*contents) : std::nullopt);
    }
}

void Device::WriteAgain() {
    ++rewrites_;
    try {
        // The new lock is taken before the old one is let go, and if that throws, the old one
        // stays. It comes first because it also makes a removed folder again, which the inbox and
        // the services need.
        if (!lock_->IsInPlace()) lock_ = std::make_unique<FolderLock>(options_.dataDir);
        if (inbox_ && !inbox_->IsInPlace()) inbox_ = std::make_unique<LinkInbox>(options_.dataDir);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    standIns_->WriteAgain();
}

std::optional<Files::WriteFault> Device::SaveFault() const {
    if (const auto fault = preferences_->Fault()) return fault;
    if (unwritten_.empty()) return std::nullopt;
    // With several files failing, the first by path stands for all.
    return unwritten_.begin()->second;
}

void Device::NoteKept(const std::filesystem::path& path, std::string_view contents, int error) {
    if (error != 0) {
        // Logged only on the first failure since the last success, as retries every two seconds
        // would fill the log.
        if (!unwritten_.contains(path))
            Log::Error("cannot write {}, and will keep trying: {}", path.string(), std::strerror(error));
        unwritten_.insert_or_assign(path, Files::FaultOf(error));
        return;
    }
    unwritten_.erase(path);
    // Without this, the game's own write would look like another program's change on the next
    // EndFrame.
    watch_.Note(path, contents);
}

// Has no effect on a real clock, because advanced_ is read only when virtualUtc is set.
void Device::Advance(double seconds) {
    advanced_ = advanced_ + TimeSpan::FromSeconds(seconds);
}

void Device::Skip(double seconds) {
    skipped_ = skipped_ + TimeSpan::FromSeconds(seconds);
}

// With a virtual start at 12:00:00, Advance(1.5) and Skip(3600) give 13:00:01.5, while Uptime
// reads 1.5.
DateTime Device::UtcNow() const {
    if (options_.virtualUtc) return *options_.virtualUtc + advanced_ + skipped_;
    // Added as a double, since FromUnixSeconds takes whole seconds and would lose the fraction.
    return DateTime::FromUnixSeconds(0).AddSeconds(SecondsOn<std::chrono::system_clock>()) + skipped_;
}

double Device::Uptime() const {
    return options_.virtualUtc ? advanced_.TotalSeconds() : SecondsOn<std::chrono::steady_clock>() - startedAt_;
}

// With no delay the answer is due at once, but it still waits for the next BeginFrame, even if a
// virtual clock has not moved by then.
void Device::Post(std::function<void()> answer, double delay) {
    answers_.push_back({Uptime() + delay, std::move(answer)});
}

}  // namespace platform
