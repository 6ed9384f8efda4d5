// Labels that fill themselves: a pack's price, its price before a sale, and the time that a sale still runs.
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/IdPack.h"
#include "platform/DateTime.h"

class ElementPackIap;
class Text;

// What the pack would cost without a discount of so many percent.
class FakePrice : public Component {
public:
    static constexpr int kUsualPercent = 55;

    FakePrice(Ref<Text> label, IdPack pack, float discount = kUsualPercent)
        : txtPriceSale(label), idPack(pack), percent(discount) {}
    void GetPrice();

private:
    void Start() override { GetPrice(); }

    Ref<Text> txtPriceSale;
    IdPack idPack;
    float percent;
};

class ShowTextSale : public Component {
public:
    ShowTextSale(Ref<Text> label, IdPack pack) : txtPriceSale(label), idPack(pack) {}
    void GetPrice();

private:
    void Start() override { GetPrice(); }

    Ref<Text> txtPriceSale;
    IdPack idPack;
};

// The word "Available".
class AvailableSale : public Component {
public:
    explicit AvailableSale(Ref<Text> label) : txtAvailable(label) {}
    void Init();

private:
    Ref<Text> txtAvailable;
};

// Hides its node once the big feature sale is over.
class TimeLeftSaleBig : public Component {
public:
    explicit TimeLeftSaleBig(Ref<Text> label) : txtTime(label) {}

private:
    void OnEnable() override;
    void Update() override;
    void SetTimeLeftText();

    Ref<Text> txtTime;
    DateTime endOfWeek;
};

// Counts down to Monday, in UTC.
class WeekendTime : public Component {
public:
    explicit WeekendTime(Ref<Text> label) : txtTime(label) {}

private:
    void OnEnable() override { SetTimeLeftText(); }
    void Update() override;
    void SetTimeLeftText();

    Ref<Text> txtTime;
};

namespace Nimbrel::Screw::Mechanics {

// From a level on, a button sells another pack and shows the first one's price as the old one.
class ReplacePackageOnLevel : public Component {
public:
    Ref<ElementPackIap> package;
    int level = 20;
    IdPack idBegin = IdPack::NONE;
    IdPack idEnd = IdPack::NONE;
    Ref<Text> txtSlash;

private:
    void OnEnable() override;
};

}  // namespace Nimbrel::Screw::Mechanics
