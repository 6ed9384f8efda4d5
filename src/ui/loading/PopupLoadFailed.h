// Says that a level could not be loaded. Its one button closes it, and the opener retries in ActionClose.
#pragma once

#include "engine/scene/SceneInstance.h"
#include "ui/shell/UICanvas.h"

class PopupLoadFailed : public UICanvas, public SceneInstance<PopupLoadFailed> {
private:
    void Build() override;

    Ref<Button> btnRetry;
};
