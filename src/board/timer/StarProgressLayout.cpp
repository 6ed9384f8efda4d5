/*
 * Builds the bar, its moving head and three markers, whose final places Init sets.
 */
#include "board/timer/StarProgress.h"
#include "ui/kit/Kit.h"

void StarProgress::Build() {
    progress = kit::Box(*this).Bar({.size = GetNode().Size(), .value = 1});
    const kit::Box fill(*this, progress->GetNode());
    currentProgress = fill.Image("kit/circle", {26, 26}).Left(0);
    for (size_t i = 0; i < stars.size(); ++i) {
        auto marker = fill.Group("Marker", {72, 72}).Left(0);
        marker.Icon("icons/star_empty", 66);
        // The gold text hangs on the star and the empty icon on the marker, so a lost star takes
        // its text along and leaves its outline.
        auto star = marker.Group("Star");
        star.Icon("icons/star", 72);
        starRects[i] = marker;
        stars[stars.size() - 1 - i] = star;
        txtGolds[i] = star.Text("", {.size = 28, .width = 90, .colour = kit::kGoldInk}).At(0, -46);
    }
}
