// The scrolling grid of flags. It stores nothing: whoever opened it reads currentFlag when it closes.
#pragma once

#include "ui/shell/UICanvas.h"

class Image;
class ScrollView;
class Text;

class FlagButton : public Component {
public:
    Ref<Button> m_button;

    void Init(int country);
    void SetTick(bool isTicked) { tick->SetActive(isTicked); }

private:
    void Build() override;

    Ref<Image> flag_;
    Ref<Node> tick;
};

class PopupFlagSelection : public UICanvas {
public:
    int currentFlag = 0;

    void Show(bool isShown, bool isHideMain = true) override;
    void SelectFlag(int flag);

private:
    static constexpr int kColumns = 4;
    static constexpr int kRowsInView = 7;

    void Build() override;
    void BuildFlags();
    void OnCreate() override;
    void Update() override;
    // Only the flags in and next to the view are active, so that the others' pictures need not be loaded.
    void InitFlags(int index);
    int Rows() const;

    Ref<Button> btnClose;
    Ref<ScrollView> scrollRect;
    Ref<Text> txtCountry_;
    std::vector<Ref<FlagButton>> flagButtons;
    int firstIndex = 0;
};
