/*
 * Builds the rating popup as a column with an icon, a question, a row of star buttons and the two
 * answers, and keeps references to the parts that the popup's other methods use.
 */
#include "engine/ui/Canvas.h"
#include "ui/dialogs/DialogOrder.h"
#include "ui/kit/Kit.h"
#include "ui/rating/PopupRateGame.h"

void PopupRateGame::Build() {
    auto popup = kit::Popup(*this, {.title = "Rating/Title", .height = 1000, .ribbon = kit::Purple});
    GetNode().Add<Canvas>(DialogOrder::kRating);
    auto column = popup.Column(24);
    column.Icon("level/happy_screw", 290).Bob(6);
    column.Label("Rating/Question", {.size = 46, .lines = 2});
    auto stars = column.Well({740, 170}).Row(6);
    for (int i = 0; i < kMostStars; ++i) {
        auto button = stars.BareButton("listBtnStar", {132, 132});
        // Both lists grow in the same pass, so index i means the same star in each.
        listBtnStar.push_back(button);
        listImgStar.push_back(button.Icon("icons/star_empty", 132));
    }
    auto answer = column.Group("Answer", {560, 160});
    btnConfirm = answer.Button("btnConfirm", {.label = "Common/Confirm"}).PopIn();
    btnNoThanks = answer.TextButton("btnNoThanks", "Common/NoThanks");
}
