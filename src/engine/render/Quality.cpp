/*
 * Keeps the level in PerRun storage, where it is 0 until SetLevel changes it.
 */
#include "engine/render/Quality.h"

#include "engine/scene/PerRun.h"

namespace {

struct QualityState {
    int level = 0;
};

}  // namespace

int Quality::Level() {
    return PerRun<QualityState>().level;
}

void Quality::SetLevel(int level) {
    PerRun<QualityState>().level = level;
}
