// Asks for one to five stars. Five lead on to the store's own review form.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/Singleton.h"
#include "platform/services/ReviewService.h"

class Button;
class Image;

class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupRateGame", true};
    // Set once the player has confirmed any rating.
    static constexpr char kRatedKey[] = "showRate";
    static constexpr int kMostStars = 5;

    void Show();
    void Hide();

    bool isShow = false;

private:
    void Build() override;
    void OnAwake() override;
    void Start() override;

    void OnClickStar(int index);
    void Confirm();
    Routine RequestForReview();

    Ref<Button> btnConfirm;
    Ref<Button> btnNoThanks;
    std::vector<Ref<Button>> listBtnStar;
    std::vector<Ref<Image>> listImgStar;
    int star = 0;
    ReviewInfo _playReviewInfo;
    // Empty while the store has not answered.
    std::optional<ReviewError> answer_;
};
