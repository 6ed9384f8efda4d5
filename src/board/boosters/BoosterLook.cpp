/*
 * Gives a booster its icon, name and description, and builds the bubble and the hand that point at
 * it. Texts and most icons are found by using the enum value as an index, so the tables here and
 * the icon list must follow the order of Booster.
 */
#include "board/boosters/BoosterLook.h"

#include "progress/catalog/DataTexture.h"
#include "ui/localization/LocalizationHelper.h"

namespace BoosterLook {
namespace {

struct Words {
    // Ends the locale keys.
    const char* stem;
    // When set, Name returns it as it stands and looks up no locale key. Description uses the stem
    // in either case.
    const char* literalName = nullptr;
};

// By the value of Booster.
constexpr Words kWords[] = {{"Unscrew"},
                            {"AddHole"},
                            {"Hint", "Hint"},
                            {"Undo"},
                            {"Replay"},
                            {"ExtraTime"},
                            {"BreakOff"},
                            {"Unscrew"},
                            {"AddHole"},
                            {"Undo"},
                            {"Replay"},
                            {"ExtraTime"},
                            {"BreakOff"},
                            {"Swap", "Swap Screw"},
                            {"LightBulb", "Auto-match"}};

const Words& WordsOf(Booster booster) {
    // Unchecked indexing: a new Booster needs its row at the same position. RemovePin_Gold, for
    // example, has value 7 and finds the second "Unscrew" row.
    return kWords[static_cast<size_t>(booster)];
}

}  // namespace

Sprite Icon(Booster booster) {
    // As gifts these two bring a blue tile along; here they lie on a button already.
    if (booster == Booster::Undo || booster == Booster::Undo_Gold) return "icons/undo";
    if (booster == Booster::Replay || booster == Booster::Replay_Gold) return "icons/replay";
    return DataTexture::At(DataTexture::Get().ListIconBoosters, static_cast<int>(booster));
}

std::string Name(Booster booster) {
    const Words& words = WordsOf(booster);
    return words.literalName ? words.literalName
                             : LocalizationHelper::LocalizedString(std::string("Booster/") + words.stem);
}

std::string Description(Booster booster) {
    return LocalizationHelper::LocalizedString(std::string("BoosterInfo/") + WordsOf(booster).stem);
}

kit::Item<Text> Bubble(const kit::Box& parent, const std::string& key, float y, float shift) {
    const auto bubble = parent.Group("Bubble", {1, 1}).At(0, y).Hidden();
    const auto floating = bubble.Group("Floating", {1, 1}).Bob(5);
    // The shift moves the body alone. The tail stays at x = 0 and keeps pointing at its owner,
    // while both bob together inside the floating group.
    const auto body = floating.Image("boosters/bubble", {470, 116}).At(shift, 72).Surface(kit::Cream);
    floating.Image("boosters/tail").At(0, 14);
    // Pairs the outer, hidden group with the label's text, so a caller toggles the whole bubble
    // through the node and changes the words through the text.
    return {bubble, *body.Label(key, {.size = 35, .width = 420, .lines = 2}).At(0, 3)};
}

kit::Item<Node> Hand(const kit::Box& parent) {
    const auto hand = parent.Group("Hand", {150, 150});
    // The bobbing is on the inner icon, which leaves the returned node free to be placed or moved.
    hand.Icon("icons/hand", 150).At(17, -12).Bob(12);
    return hand;
}

}  // namespace BoosterLook
