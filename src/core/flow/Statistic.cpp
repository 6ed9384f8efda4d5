/*
 * Keeps counters in three tables that differ in when they are emptied. A read searches them in
 * turn, and a write first removes the key from each of them.
 */
#include "core/flow/Statistic.h"

#include <array>
#include <map>

#include "engine/scene/PerRun.h"
#include "platform/Log.h"

namespace Statistic {
namespace {

using Table = std::map<std::string, int>;

struct State {
    Table Fields;
    Table FieldsInScene;
    Table FieldsGlobal;
    bool isShowAOA = true;
};

// By the value of Mode.
std::array<Table*, 3> Tables() {
    State& state = PerRun<State>();
    return {&state.Fields, &state.FieldsInScene, &state.FieldsGlobal};
}

}  // namespace

void Init() {
    // Also sets isShowAOA back to true.
    PerRun<State>() = {};
}

int GetField(const std::string& key) {
    for (const Table* table : Tables())
        if (const auto found = table->find(key); found != table->end()) return found->second;
    return 0;
}

void SetField(const std::string& key, int value, Mode mode) {
    if (key.ends_with("_earn_progress_lobby")) Log::Debug("_earn_progress_lobby {0}", value);
    // Without this, emplace would keep an old value in the same table, and an entry in an earlier
    // table would hide the new one from GetField.
    DeleteField(key);
    // The order of Mode must match Tables(): InScene is 1 and picks FieldsInScene.
    Tables()[static_cast<size_t>(mode)]->emplace(key, value);
}

void DeleteField(const std::string& key) {
    for (Table* table : Tables()) table->erase(key);
}

void ResetAll() {
    Log::Info("Clear statistic");
    PerRun<State>().Fields.clear();
}

void ResetInScene() {
    PerRun<State>().FieldsInScene.clear();
}

bool IsShowAOA() {
    return PerRun<State>().isShowAOA;
}

void SetIsShowAOA(bool isShow) {
    PerRun<State>().isShowAOA = isShow;
}

}  // namespace Statistic
