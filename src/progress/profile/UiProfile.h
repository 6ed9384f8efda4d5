// The player's card: name and flag to edit, and the record so far.
#pragma once

#include "ui/shell/UICanvas.h"

class AvatarView;
class Image;
class InputField;
class PopupFlagSelection;
class ProfileLobby;
class Text;

class UiProfile : public UICanvas {
public:
    Ref<ProfileLobby> profileBtnLobby;

    void Init();

private:
    void Build() override;
    void OnCreate() override;
    void InitAvatar();
    // Only shown, until it is saved.
    void SetPlayerCountry(int id);
    void OnClickBtnEditName();
    void OnSubmitName();
    void OnClickBtnSave();
    void OnClickBtnFlag();
    void OnClosePopupSelectFlag();

    Ref<Button> btnBack;
    Ref<Button> btnEditName;
    Ref<Button> btnSave;
    Ref<Button> btnFlag;
    Ref<Image> imgFlag;
    Ref<AvatarView> imgAvatar;
    Ref<InputField> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtStar;
    Ref<Text> txtFirstTryWin;
    Ref<Text> txtWinRate;
    Ref<::PopupFlagSelection> PopupFlagSelection;
    int currentFlag = 0;
};
