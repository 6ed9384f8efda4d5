// The look of the two introductions. A mechanic's page shows its piece before and after it gives way.
#include "board/intro/PopupIntro.h"
#include "board/intro/PopupIntroduceMechanic.h"
#include "ui/kit/Kit.h"

namespace {

const Vec2 kTileSize{340, 420};
constexpr float kPieceSide = 220;

// A screw in the lower half of a tile, as a box to put its cover on.
kit::Box AddScrew(const kit::Box& tile, float y = -85) {
    // The returned box shares the screw's centre, so a cover of 220 put on it reaches 40 beyond
    // the 140 wide screw on each side.
    auto place = tile.Group("Screw", Vec2(kPieceSide)).At(0, y);
    place.Icon("icons/screw", 140);
    return place;
}

// The "after" tile that all four mechanics share; the screw sits in the centre here, as there is
// no cover or plank to leave room for.
kit::Box AddFreedScrew(const kit::Box& tile) {
    tile.Glow(340, Color::Hex(0xffffff, 0.9f));
    tile.Sparkles({260, 320});
    tile.Icon("icons/check", 90).TopRight(60, 60);
    return AddScrew(tile, 0);
}

void DrawLock(const kit::Box& before, const kit::Box& after) {
    before.Image("boosters/plank_red").At(-20, 140).Rotate(-16).Bob(10);
    before.Icon("boosters/key", 150).At(30, 65);
    // The lock goes on the screw's own box, so the two stay together if the height changes.
    AddScrew(before, -100).Icon("board/lock_gold", kPieceSide);
    AddFreedScrew(after);
}

void DrawIce(const kit::Box& before, const kit::Box& after) {
    constexpr const char* kShards[] = {"board/ice_left", "board/ice_right", "board/ice_bottom"};
    // By the index of kShards: the left shard flies up and to the left, the right one to the
    // right, the bottom one straight down.
    const Vec2 kFlownTo[] = {{-70, 50}, {70, 20}, {0, -100}};
    const kit::Box frozen = AddScrew(before);
    const kit::Box freed = AddFreedScrew(after);
    for (size_t i = 0; i < std::size(kShards); ++i) {
        // The three shards share one place and size on the frozen screw; on the freed one they
        // shrink to 150 and spread out.
        frozen.Icon(kShards[i], kPieceSide);
        // The sideways distance sets the tilt: -70 / -4 gives 17.5 degrees, 70 gives -17.5, and 0
        // leaves the bottom shard straight.
        freed.Icon(kShards[i], 150).At(kFlownTo[i].x, kFlownTo[i].y).Rotate(kFlownTo[i].x / -4).Bob(6);
    }
    before.Image("boosters/plank_red").At(0, 65).Rotate(22).Bob(14);
    before.Icon("icons/down", 70).At(-60, 150);
}

void DrawCountDown(const kit::Box& before, const kit::Box& after) {
    // Raised to 95, which leaves the lower half of the tile to the planks.
    const kit::Box capped = AddScrew(before, 95);
    capped.Icon("board/countdown", kPieceSide);
    // Matches the two planks drawn below; change them together.
    capped.Text("2", {.size = 88, .outline = kit::Purple});
    before.Image("boosters/plank_red").At(-10, -50).Rotate(12).Scale(0.8f).Bob(8);
    before.Image("boosters/plank_blue").At(15, -118).Rotate(-8).Scale(0.8f).Bob(12);
    AddFreedScrew(after);
}

void DrawSwitch(const kit::Box& before, const kit::Box& after) {
    // Shared by both tiles, so that their frames differ in the lamp's colour alone.
    const auto addFrame = [](const kit::Box& screw, Color lamp) {
        screw.Icon("board/switch_frame", 260);
        screw.Icon("board/lamp", 58).At(0, 91).Tint(lamp);
    };
    const kit::Box shut = AddScrew(before, 0);
    // The doors are 78 wide and centred at -39 and 39, so they meet at 0 and close the span from
    // -78 to 78. The second is the same image turned round.
    shut.Image("board/switch_door", {78, 156}).At(-39, 0);
    shut.Image("board/switch_door", {78, 156}).At(39, 0).Rotate(180);
    addFrame(shut, Color::Hex(0xff4438));
    addFrame(AddFreedScrew(after), Color::Hex(0x6cf03c));
}

// The key finds the mechanic's name and, with "Rule" appended, its explanation: "Mechanic/Ice" and
// "Mechanic/IceRule".
struct Page {
    const char* key;
    const char* link;
    void (*draw)(const kit::Box& before, const kit::Box& after);
};
// By the value of EMechanicName.
constexpr Page kPages[] = {{"Mechanic/Lock", "icons/right", DrawLock},
                           {"Mechanic/Ice", "icons/right", DrawIce},
                           {"Mechanic/CountDown", "icons/right", DrawCountDown},
                           {"Mechanic/SwitchLock", "icons/swap", DrawSwitch}};

}  // namespace

// Picture, title and name start empty and are set by PopupIntro::Fill. The exit button hangs on
// the screen instead of the content, so the entrance, which scales the content up from 0, leaves
// it alone.
void PopupIntro::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.95f});
    auto content = stage.Group("Content", {1000, 1000});
    rectParent = content;
    content.Rays(1000);
    content.Glow(620);
    content.Sparkles({760, 620});
    icon = content.Icon({}, 360);
    txtTitle = content.Ribbon({}, 1000).At(0, 450);
    txtBoosterName =
        content.Text({}, {.size = 96, .width = 900, .colour = kit::kGoldInk, .outline = kit::Wood}).At(0, -340).PopIn();
    auto exit = stage.screen.BareButton("btnExit");
    btnExit = exit;
    exit.Label("Common/TapToContinue", {.size = 48, .width = 800}).At(0, -470).Pulse();
}

void PopupIntroduceMechanic::Build() {
    auto popup = kit::Popup(*this, {.title = "Mechanic/Title", .height = 1160, .width = 940, .ribbon = kit::Purple});
    // One index serves both arrays, so introduceMechanics must not outgrow kPages.
    for (size_t i = 0; i < introduceMechanics.size(); ++i) {
        const std::string key = kPages[i].key;
        auto page = popup.Add<IntroduceElement>("Page");
        auto name = page.Label(key, {.size = 68, .width = 760}).Top(50);
        auto picture = page.Group("Picture", {800, kTileSize.y}).Top(330);
        // Tiles 340 wide at -215 and 215 leave a gap of 90, from -45 to 45. The knob added below
        // is 120 wide, so it bridges the gap and overlaps each tile by 15.
        const auto before = picture.Image("boosters/tile", kTileSize).At(-215, 0).Surface(kit::Wood);
        const auto after = picture.Image("boosters/tile", kTileSize).At(215, 0).Surface(kit::Wood);
        kPages[i].draw(before, after);
        picture.Image(kit::Piece("round", kit::Blue), {120, 126}).Pulse().Icon(kPages[i].link, 84).At(0, 5);
        auto rule = page.Label(key + "Rule", {.size = 44, .width = 780, .lines = 3}).Top(660);
        page->elements = {picture, name, rule};
        introduceMechanics[i] = page;
    }
    actionBtn = popup.Button("actionBtn", {.label = "Common/Continue"}).Bottom(95);
}
