/*
 * Builds the splash's node tree in code and fills the references that the rest of
 * LoadingStartManager works with. The plain scenery and the Christmas one come from the same
 * helpers, with different pictures. Whatever must outlast the splash hangs on the manager's own
 * node, while everything that fades away hangs under the overlay.
 */
#include "core/splash/LoadingStartManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "monetisation/startup/PopupGDPRManager.h"
#include "ui/loading/LoadingArt.h"
#include "ui/loading/LogoAnimation.h"

namespace Nimbrel {
namespace {

using loading_art::AddPicture;

// Over the master scene's canvas.
constexpr int kSortingOrder = 100;
// Shared by the halo and the logo, so that the one stays behind the other.
constexpr Vec2 kLogoPosition{0, 330};

// The pictures that differ between the two sceneries.
struct Season {
    const char* sky;
    const char* land;
    const char* bar;
};

// Anchors the node to the middle of its parent's bottom edge, so the height counts from there on
// any screen.
Node& AtBottom(Node& node, float height) {
    node.SetAnchors({0.5f, 0}, {0.5f, 0});
    node.SetAnchoredPosition({0, height});
    return node;
}

// Returns the bar's fill.
Image& AddScenery(Node& parent, const Season& season) {
    // Covers the whole parent and takes the touches, so they do not reach the scene that loads
    // underneath.
    Stretch(parent.AddChild("Sky")).Add<Image>(Sprite(season.sky)).SetRaycastTarget(true);
    loading_art::AddHalo(parent).SetAnchoredPosition(kLogoPosition);

    Node& land = AddPicture(parent, season.land).GetNode();
    land.SetAnchors({0, 0}, {1, 0});
    land.SetPivot({0.5f, 0});
    // With the anchors at both sides, a width delta of 0 means exactly the parent's width; the
    // height stays the picture's.
    land.SetSizeDelta({0, land.SizeDelta().y});

    Node& track = AtBottom(AddPicture(parent, "loading/track").GetNode(), 230);
    Image& fill = AddPicture(track, season.bar, {0, 4});
    // Starts empty; RunLoadingBar() fills it.
    fill.SetFillAmount(0);
    return fill;
}

LogoAnimation& AddLogo(Node& parent) {
    Node& node = parent.AddChild("Logo");
    node.SetAnchoredPosition(kLogoPosition);
    return node.Add<LogoAnimation>();
}

void AddSnowfall(Node& parent) {
    parent.AddChild("Snow").Add<ParticleSystem>(ParticleSettings{.sprites = {"kit/circle"},
                                                                 .burst = 30,
                                                                 .rate = 30,
                                                                 .loop = true,
                                                                 .life = {2, 4},
                                                                 .area = {1080, 2400},
                                                                 .direction = {255, 280},
                                                                 .speed = {70, 170},
                                                                 .size = {8, 22},
                                                                 .fadeIn = 0.1f,
                                                                 .unscaledTime = true});
}

}  // namespace

void LoadingStartManager::Build() {
    GetNode().Add<Canvas>(kSortingOrder);
    popupGDPR = GetNode().Add<PopupGDPRManager>();
    // Beside the overlay and not in it, so it remains when FadeOut() destroys the overlay.
    BannerSection = GetNode().AddChild("BannerSection", false);

    Node& overlay = Stretch(GetNode().AddChild("Overlay"));
    group = overlay.Add<CanvasGroup>();
    imgLoading = AddScenery(overlay, {"loading/sky", "loading/land", "loading/fill_green"});
    AddLogo(overlay);

    // Added after the plain scenery so as to cover it, and inside the overlay so that it fades and
    // goes with it. RunLoadingBar() turns it on during the event.
    Node& christmas = Stretch(overlay.AddChild("Christmas", false));
    eventCanvasGroup = christmas.Add<CanvasGroup>();
    imgEventLoading = AddScenery(christmas, {"loading/sky_christmas", "loading/land_christmas", "loading/fill_red"});
    const LogoAnimation& logo = AddLogo(christmas);
    // The snow and the hat are children of the logo's own pictures, and so move along with them.
    AddPicture(logo.imgTitle->GetNode(), "loading/title_snow");
    AddPicture(logo.imgLogo->GetNode(), "loading/hat", {30, 140});
    AddSnowfall(christmas);
}

}  // namespace Nimbrel
