#include "core/flow/Statistic.h"

#include <map>

#include "engine/scene/PerRun.h"
#include "platform/Log.h"

namespace Statistic {
namespace {

struct Field {
    int value;
    Mode mode;
};

struct State {
    std::map<std::string, Field> fields;
    bool isShowAOA = true;
};

void Forget(Mode mode) {
    std::erase_if(PerRun<State>().fields, [mode](const auto& entry) { return entry.second.mode == mode; });
}

}  // namespace

void Init() {
    PerRun<State>() = {};
}

int GetField(const std::string& key) {
    const auto& fields = PerRun<State>().fields;
    const auto found = fields.find(key);
    return found == fields.end() ? 0 : found->second.value;
}

void SetField(const std::string& key, int value, Mode mode) {
    PerRun<State>().fields[key] = {value, mode};
}

void DeleteField(const std::string& key) {
    PerRun<State>().fields.erase(key);
}

void ResetAll() {
    Log::Info("Clear statistic");
    Forget(Mode::InStage);
}

void ResetInScene() {
    Forget(Mode::InScene);
}

bool IsShowAOA() {
    return PerRun<State>().isShowAOA;
}

void SetIsShowAOA(bool isShow) {
    PerRun<State>().isShowAOA = isShow;
}

}  // namespace Statistic
