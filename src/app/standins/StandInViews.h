// What the player sees of the services' stand-ins. Each view follows its stand-in's state, and passes taps back.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

namespace Files {
enum class WriteFault;
}

namespace platform {
class LocalAdNetwork;
}

namespace standins {

// The full-screen placeholder. Its close button waits for the countdown; a video can be skipped, unpaid, until then.
class Ad : public Component {
public:
    static platform::LocalAdNetwork* NetworkOnShow();
    void Refresh(platform::LocalAdNetwork& network);

private:
    void Build() override;

    Ref<Text> format_;
    Ref<Text> hint_;
    Ref<Image> progress_;
    Ref<Button> close_;
    Ref<Button> skip_;
};

class Consent : public Component {
    void Build() override;
};

class Review : public Component {
    void Build() override;
};

class Store : public Component {
public:
    Ref<Text> product;
    Ref<Text> price;

private:
    void Build() override;
};

// Drops in from the top for a few seconds, and lets taps through.
class NotificationBanner : public Component {
public:
    void Show(const std::string& title, const std::string& body);

private:
    void Build() override;

    Ref<Node> card_;
    Ref<Text> title_;
    Ref<Text> body_;
};

// Holds them all, across scene loads.
class StandInViews : public Component {
private:
    void Build() override;
    void OnCreate() override;
    void LateUpdate() override;

    void WarnOfLostSaves(Files::WriteFault fault);
    void RefreshSheets();
    void RefreshSmallAds();

    Ref<Node> banner_;
    Ref<Node> rectangle_;
    Ref<Node> audioIcon_;
    Ref<Ad> ad_;
    Ref<Consent> consent_;
    Ref<Review> review_;
    Ref<Store> store_;
    Ref<NotificationBanner> notification_;
    double nextSaveWarning_ = 0;
};

}  // namespace standins
