// Keeps the run's canvases and layout groups, and brings them up to date in each frame.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

class Canvas;
class LayoutGroup;

class UiSystem : public Object {
public:
    UiSystem();
    static UiSystem& Get();

    void Add(Canvas& canvas);
    void Add(LayoutGroup& group);

    // Fits the canvases to the screen and lays out the groups that changed.
    void Refresh();

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutGroup>> groups_;
};
