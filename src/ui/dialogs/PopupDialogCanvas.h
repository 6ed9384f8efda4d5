// The message box for a rewarded video that cannot be played.
#pragma once

#include "core/scene/Singleton.h"

class Button;
class Text;

class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupDialogCanvas", true};
    // Show searches its text for this phrase to choose the picture, so a caller's message must
    // contain it unchanged.
    static constexpr char kNoVideo[] = "No Video!";
    static constexpr char kNoInternet[] = "No Internet!";

    void Show(const std::string& txt);
    void Hide();

    bool isShow = false;

private:
    void Build() override;
    void OnAwake() override;

    Ref<Text> text;
    Ref<Button> btnClose;
    // After Show, exactly one of these two is active.
    Ref<Node> objNoVideo;
    Ref<Node> objNoInternet;
};
