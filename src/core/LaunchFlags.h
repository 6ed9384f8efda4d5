// What the command line switched on for this run. Read it as PerRun<LaunchFlags>().
#pragma once

struct LaunchFlags {
    // Shows the level picker.
    bool developer = false;
};
