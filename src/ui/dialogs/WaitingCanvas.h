// The busy overlay. It gives up by itself after a time-out.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/tween/Tween.h"

class Text;

class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};

    // The action runs only if the time-out comes before Hide, or before the next Show.
    void Show(const std::string& txt, Callback<> timeoutAction, float timeout);
    void Hide();

    bool isShow = false;

private:
    void Build() override;
    void OnAwake() override;

    Ref<Text> text;
    Tween timeOutDisposable;
};
