/*
 * Draws a portrait from three pictures of the DataTexture catalogue: backdrop, screw and frame.
 * Build places the first entry of each list, and Show swaps in the chosen ones.
 */
#include "progress/profile/AvatarView.h"

#include "core/save/PlayerDataManager.h"
#include "progress/catalog/DataTexture.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/kit/Kit.h"

void AvatarView::Build() {
    const kit::Box view(*this);
    const DataTexture& icons = DataTexture::Get();
    const float side = GetNode().Size().y;
    avatarBg = view.Icon(icons.ListProfileBg.front(), side);
    // Smaller than the other two, so that the backdrop shows around it: 136 on a side of 200.
    avatar = view.Icon(icons.ListIconBolts.front(), side * 0.68f);
    avatarFrame = view.Icon(icons.ListProfileFrame.front(), side);
}

void AvatarView::Show(int screwSkin, int frame) {
    const DataTexture& icons = DataTexture::Get();
    avatar->SetSprite(icons.GetIconBolt(screwSkin));
    // One index picks both the backdrop and the frame, so it must be within both lists.
    avatarBg->SetSprite(icons.ListProfileBg.at(frame));
    avatarFrame->SetSprite(icons.ListProfileFrame.at(frame));
}

void AvatarView::ShowPlayer() {
    Show(PlayerDataManager::Instance()->GetIdEquip(TypeEquipment::BOLT), ProfileHelper::GetPlayerAvatarFrame());
}
