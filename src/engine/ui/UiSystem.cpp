#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace {

// Each pass settles at least one more level of groups that depend on each other's sizes.
constexpr int kMostLayoutPasses = 6;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end()) list.push_back(item);
}

template <class T>
void DropStopped(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item || !item->IsActiveAndEnabled(); });
}

}  // namespace

UiSystem::UiSystem() {
    Frame::On(Phase::Layout).Add(this, &UiSystem::Refresh);
}

UiSystem& UiSystem::Get() {
    return PerRun<UiSystem>();
}

void UiSystem::Add(Canvas& canvas) {
    AddOnce(canvases_, canvas);
}

void UiSystem::Add(LayoutGroup& group) {
    AddOnce(groups_, group);
}

void UiSystem::Refresh() {
    DropStopped(canvases_);
    DropStopped(groups_);
    for (const auto& canvas : canvases_) canvas->FitToScreen();

    bool changed = true;
    for (int pass = 0; changed && pass < kMostLayoutPasses; ++pass) {
        changed = false;
        // Backwards: inner groups are enabled after outer ones, which need their sizes.
        for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) changed |= (*group)->ApplyIfChanged();
    }
}
