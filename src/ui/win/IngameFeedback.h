// A one-tap vote on how the player liked the level.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Text;

namespace Nimbrel::IngameFeedback {

class IngameFeedback : public Component {
public:
    void OpenVote();
    void CloseVote();
    // The score is the button's index, from the unhappiest.
    static void SendVote(int score);

private:
    void Build() override;
    void OnEnable() override { OpenVote(); }
    void Start() override;

    std::vector<Ref<Button>> btnRate;
    Ref<Text> txtFeedback;
};

}  // namespace Nimbrel::IngameFeedback
