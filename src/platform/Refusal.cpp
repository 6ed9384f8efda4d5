/*
 * Turns the cause of a refused start into advice for the player, while the message of RefusedStart
 * tells the cause itself.
 */
#include "platform/Refusal.h"

namespace platform {

// The view leads to a string literal, so it stays valid for the whole run.
std::string_view Remedy(Refusal refusal) {
    // Without a default, a compiler that warns of unhandled enumerators can point out a new cause
    // that has no remedy.
    switch (refusal) {
        case Refusal::NoHome: return "Give the folder for the save with --data-dir.";
        case Refusal::FolderUnusable:
            return "Free the folder (make it a folder that you may write in), or give another with --data-dir.";
        case Refusal::FolderAmongGameFiles:
            return "Give a folder for the save outside the game's own files with --data-dir.";
        case Refusal::AlreadyRunning:
            return "Close the game that runs on this folder to free it, or give another folder with --data-dir.";
        // PreferenceStore throws this when the save reads well but its table refuses a trial
        // write.
        case Refusal::NewerSave:
            return "Play this save with the newer version of the game that made it, or give another folder with "
                   "--data-dir.";
        // Writing counts as well: the save is first opened for both, and a failure there ends the
        // start with this cause.
        case Refusal::SaveUnreadable:
            return "Free the folder (make the save a file that you may read and write), or give another folder with "
                   "--data-dir.";
        case Refusal::GameFileMissing: return "Install the game again: build it with ./run, then install it.";
        case Refusal::FontMissing: return "Install the fonts of packages.txt: ./run does.";
        case Refusal::NoDisplay: return "Start the game on a desktop.";
        case Refusal::NoOpenGl: return "Install a graphics driver with OpenGL ES 3: ./run does.";
        case Refusal::BadCommandLine: return "Start the game from its icon, or see timberfall --help.";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "";
}

}  // namespace platform
