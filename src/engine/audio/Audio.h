// The run's sound as a whole: where it goes, and what is to be heard.
#pragma once

#include <string>
#include <vector>

class Mixer;

namespace Audio {

struct Sound {
    std::string clip;
    float gain;
    float pitch;
};

// Null for none. The mixer must outlive the run.
void SetOutput(Mixer* output);

// Those that play now, silent ones too.
std::vector<Sound> Playing();
// Those started since the last call, as they were then; only the latest few hundred are kept.
std::vector<Sound> TakeStarted();

}  // namespace Audio
