// Whatever ends a start before the game is seen: the cause, and what the player can do about it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum class Refusal {
    // Neither XDG_DATA_HOME nor HOME says where the saves go.
    NoHome,
    // The data folder cannot be made, opened or written.
    FolderUnusable,
    // The data folder is, holds or lies in the game's own files.
    FolderAmongGameFiles,
    // Another run holds the data folder, and took no link from this start.
    AlreadyRunning,
    // prefs.db takes no writes, as when a newer version made it.
    NewerSave,
    // prefs.db cannot be read, and cannot be moved aside.
    SaveUnreadable,
    // A file of the installation is missing or cannot be read.
    GameFileMissing,
    // A font that the game draws with is not installed.
    FontMissing,
    NoDisplay,
    NoOpenGl,
    // An option or its value is wrong, or the link is none.
    BadCommandLine,
};

// Every refusal, for those who list them.
inline constexpr Refusal kRefusals[] = {
    Refusal::NoHome,    Refusal::FolderUnusable, Refusal::FolderAmongGameFiles, Refusal::AlreadyRunning,
    Refusal::NewerSave, Refusal::SaveUnreadable, Refusal::GameFileMissing,      Refusal::FontMissing,
    Refusal::NoDisplay, Refusal::NoOpenGl,       Refusal::BadCommandLine,
};

// One sentence for the player.
std::string_view Remedy(Refusal refusal);

// Its message is the line that tells the cause.
class RefusedStart : public std::runtime_error {
public:
    RefusedStart(Refusal refusal, const std::string& line) : std::runtime_error(line), refusal_(refusal) {}
    Refusal Why() const { return refusal_; }

private:
    Refusal refusal_;
};

}  // namespace platform
