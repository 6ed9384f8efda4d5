// What makes a pager a carousel: turning by itself, and dots that show the page.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Pager;

// Goes round the first three pages, one every six seconds.
class AutoSnap : public Component {
public:
    explicit AutoSnap(Ref<Pager> pager) : horizontalScrollSnap(pager) {}

    void OnPlayerSnap();

private:
    void Start() override;
    void Update() override;

    Ref<Pager> horizontalScrollSnap;
    double currentTime = 0;
    int currentPage = 0;
};

// One dot for each page that the pager has when this is added.
class ScrollSnapDots : public Component {
public:
    explicit ScrollSnapDots(Ref<Pager> pager) : pager_(pager) {}

    void ChangeTabs(int tab);

private:
    void Build() override;

    Ref<Pager> pager_;
    std::vector<Ref<Image>> dots;
};
