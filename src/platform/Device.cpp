#include "platform/Device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/services/local/StandIns.h"

namespace platform {

// The system lets go of the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // An earlier run's lock file would open even in a folder that takes no new file.
        const bool isWritable = access(folder.c_str(), W_OK) == 0;
        file_ = isWritable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
        if (file_ < 0) {
            const std::string reason = error ? error.message() : std::strerror(errno);
            throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
        }
        if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
            close(file_);
            throw std::runtime_error(fmt::format("Timberfall is already running on {}", folder.string()));
        }
    }
    ~FolderLock() { close(file_); }

private:
    int file_;
};

namespace {

// Each try reopens the file, which takes longer than a frame.
constexpr double kSecondsBetweenFailedCommits = 2;

Device* gCurrent = nullptr;

std::filesystem::path DataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
}

template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Device::Device(DeviceOptions options)
    : options_(std::move(options)),
      generator_(options_.seed ? *options_.seed : std::random_device()()),
      startedAt_(SecondsOn<std::chrono::steady_clock>()) {
    if (options_.dataDir.empty()) options_.dataDir = DataHome() / options_.defaultFolder;
    lock_ = std::make_unique<FolderLock>(options_.dataDir);
    if (gCurrent) throw std::logic_error("another Device is still alive");
    preferences_ = std::make_unique<PreferenceStore>(options_.dataDir);
    http_ = std::make_unique<Http>();
    standIns_ = std::make_unique<StandIns>(options_, UtcNow().ToLocalTime());
    gCurrent = this;
}

Device::~Device() {
    answers_.clear();
    standIns_.reset();
    http_.reset();
    if (!killed_) preferences_->Commit();
    gCurrent = nullptr;
}

Device& Device::Current() {
    if (!gCurrent) throw std::logic_error("no platform::Device is alive");
    return *gCurrent;
}

bool Device::IsAlive() {
    return gCurrent != nullptr;
}

bool Device::RunWasKilled() {
    return gCurrent && gCurrent->killed_;
}

void Device::BeginFrame(const std::function<void(const std::exception&)>& onFault) {
    http_->Poll();
    // Taken out first: what an answer posts belongs to a later frame.
    std::vector<Answer> due;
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

void Device::EndFrame() {
    if (killed_ || Uptime() < nextCommit_) return;
    if (!preferences_->Commit()) nextCommit_ = Uptime() + kSecondsBetweenFailedCommits;
    if (preferences_->Restorations() != restorations_) RestoreFolder();
}

void Device::RestoreFolder() {
    restorations_ = preferences_->Restorations();
    try {
        lock_ = std::make_unique<FolderLock>(options_.dataDir);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    standIns_->WriteAgain();
}

void Device::Advance(double seconds) {
    advanced_ = advanced_ + TimeSpan::FromSeconds(seconds);
}

void Device::Skip(double seconds) {
    skipped_ = skipped_ + TimeSpan::FromSeconds(seconds);
}

DateTime Device::UtcNow() const {
    if (options_.virtualUtc) return *options_.virtualUtc + advanced_ + skipped_;
    return DateTime::FromUnixSeconds(0).AddSeconds(SecondsOn<std::chrono::system_clock>()) + skipped_;
}

double Device::Uptime() const {
    return options_.virtualUtc ? advanced_.TotalSeconds() : SecondsOn<std::chrono::steady_clock>() - startedAt_;
}

void Device::Post(std::function<void()> answer, double delay) {
    answers_.push_back({Uptime() + delay, std::move(answer)});
}

}  // namespace platform
