/*
 * Turns a pager on a timer and lights the dot of its page. Both parts listen to PageChanged, so a
 * swipe restarts the wait and moves the dot.
 */
#include "ui/effects/Carousel.h"

#include "ui/kit/Kit.h"

namespace {

constexpr int kPageCount = 3;
constexpr double kSecondsPerPage = 6;

}  // namespace

void AutoSnap::Start() {
    currentTime = Time::Now();
    horizontalScrollSnap->GoToPage(0, false);
    horizontalScrollSnap->PageChanged.Add(this, [this](int) { OnPlayerSnap(); });
}

void AutoSnap::Update() {
    // A held page keeps resetting the wait, so it does not turn under the finger.
    if (horizontalScrollSnap->IsDragging()) currentTime = Time::Now();
    if (Time::Now() - currentTime <= kSecondsPerPage) return;
    currentTime = Time::Now();
    // Runs 0, 1, 2 and back to 0, even if the pager has more pages.
    currentPage = (currentPage + 1) % kPageCount;
    horizontalScrollSnap->GoToPage(currentPage);
}

void AutoSnap::OnPlayerSnap() {
    currentPage = horizontalScrollSnap->Page();
    currentTime = Time::Now();
}

void ScrollSnapDots::Build() {
    const auto row = kit::Box(*this).Row(16);
    // Only the inner gold circle goes into dots; the one behind it stays visible.
    for (int i = 0; i < pager_->PageCount(); ++i)
        dots.push_back(row.Icon("kit/circle", 30).Tint(kit::kPillColour).Icon("kit/circle", 22).Tint(kit::kGoldInk));
    ChangeTabs(pager_->Page());
    pager_->PageChanged.Add(this, &ScrollSnapDots::ChangeTabs);
}

void ScrollSnapDots::ChangeTabs(int tab) {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->SetActive(i == tab);
}
