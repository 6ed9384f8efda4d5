/*
 * Tries small interface parts one at a time in a bare world, without the rest of the game. The
 * fixture gives each test a canvas and a box to build in, and the test moves time on itself with
 * Frames or RunFor. Parts that work at start-up or over time therefore need such a step between
 * the set-up and the check. Several tests build a node inactive and switch it on last, so that its
 * components start with their fields filled in.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "platform/Prefs.h"
#include "platform/TestDevice.h"
#include "progress/skins/SkinCharacter.h"
#include "support/WorldTest.h"
#include "ui/dialogs/PopupGDPR.h"
#include "ui/dialogs/WaitingCanvas.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/ShowHelpers.h"
#include "ui/kit/Kit.h"
#include "ui/tinting/ExtraMaterialManager.h"
#include "ui/tinting/RandomLooks.h"
#include "ui/widgets/FillBars.h"
#include "ui/widgets/Scalers.h"
#include "ui/widgets/TutHand.h"

namespace {

using testing::Contains;

// The device comes first, so that it outlives the world.
struct Widgets : private TestDevice, WorldTest {
    // The canvas has to be declared before the box, which is built on it: members are initialised
    // in the order of declaration.
    Node& canvas = root.AddChild("Canvas").Add<Canvas>().GetNode();
    kit::Box box{canvas.Add<Component>()};
};

TEST_F(Widgets, ALongLabelStaysInsideItsButton) {
    const Ref<kit::KitButton> button = box.Button(
        "Buy", {.text = "A label far too long for it", .size = {300, 150}, .price = "1,000", .currency = "icons/coin"});
    // Lets the layout settle before anything is measured. The button is 300 wide about the centre,
    // so its edges lie at -150 and 150.
    Frames(2);
    EXPECT_GT(CanvasRect(button->label->GetNode()).min.x, -150);
    EXPECT_LT(CanvasRect(button->price->GetNode()).max.x, 150);
}

TEST_F(Widgets, TheBusyOverlayTimesOutUnlessItIsHiddenOrShownAgain) {
    // Each callback adds its word, so a timeout that should have been dropped would show up beside
    // the right one, as in "replacedlast".
    std::string fired;
    WaitingCanvas& waiting = *WaitingCanvas::Instance();
    waiting.Show(
        "", [&] { fired += "hidden"; }, 1);
    waiting.Hide();
    waiting.Show(
        "", [&] { fired += "replaced"; }, 1);
    waiting.Show(
        "", [&] { fired += "last"; }, 1.5f);
    // Two seconds outlast all three timeouts, so a dropped one has had its chance to fire.
    RunFor(2);
    EXPECT_EQ(fired, "last");
    EXPECT_FALSE(waiting.ActiveSelf());
}

TEST_F(Widgets, TheConsentQuestionIsAskedOnceAndKeepsItsAnswer) {
    PopupGDPR& popup = canvas.AddChild("Popup", false).Add<PopupGDPR>();
    EXPECT_FALSE(popup.IsChecked());
    RunFor(0.5f);
    // Clicks the last control listed. The choice is stored as 2, and from then on IsChecked
    // answers true, which is what keeps the question from being asked again.
    Inspect::Controls().back().control.As<Button>()->Clicked.Emit();
    EXPECT_EQ(Prefs::GetInt("agreeGDPR"), 2);
    EXPECT_TRUE(popup.IsChecked());
    EXPECT_FALSE(popup.IsShow());
}

TEST_F(Widgets, TheCountdownShowsThreeTwoOneAndHides) {
    const auto countdown = box.Add<UiTimeCountdown>("Countdown");
    countdown->Setup();
    // Half a second in, each check falls in the middle of a number's second: at 0.5, 1.5 and 2.5.
    // The loop ends at 3.5, after the countdown has hidden itself.
    RunFor(0.5f);
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_THAT(Inspect::Texts(), Contains(number));
        RunFor(1);
    }
    EXPECT_FALSE(countdown->ActiveSelf());
}

TEST_F(Widgets, AFirstTimeHintAppearsOnceAndAnUnmarkedOneKeepsAppearing) {
    // Each call makes a new node, so only a mark kept outside the node can hide the second hint.
    // The frame gives the component time to hide its node. The hint's type cannot be deduced from
    // the arguments, hence the explicit operator() in the calls.
    const auto appears = [this]<class Hint>(const char* name) {
        Node& node = canvas.AddChild(name);
        node.Add<Hint>();
        Frames(1);
        return node.ActiveSelf();
    };
    EXPECT_TRUE(appears.operator()<ShowFirstTime>("Once"));
    EXPECT_FALSE(appears.operator()<ShowFirstTime>("Once"));
    EXPECT_TRUE(appears.operator()<ShowUntil>("Until"));
    EXPECT_TRUE(appears.operator()<ShowUntil>("Until"));
}

TEST_F(Widgets, TheHandLoopsAlongItsPathAndRewindsWhenHidden) {
    const auto hand = box.Add<TutHand>("Hand");
    hand->transHands = hand.Icon("icons/hand", 100);
    hand->listTransPoint = {box.Space(1).At(100, 0), box.Space(1).At(300, 0)};
    hand->speedModifier = 2;
    RunFor(2);
    // The path runs from 100 to 300, so 200 is half way. The tolerance of 12 covers where the last
    // frame happens to fall.
    EXPECT_NEAR(hand->transHands->Position().x, 200, 12);
    hand->SetActive(false);
    EXPECT_NEAR(hand->transHands->Position().x, 100, 0.01);
}

TEST_F(Widgets, BarsClampWhatTheyShow) {
    UIImageFill& eased = canvas.Add<UIImageFill>();
    eased.image = box.Bar();
    eased.SetValue(1.4f, 0.5f);
    eased.SetValue(0.995f, 0);
    // Neither call moves the bar before time runs. After 0.6 seconds it is exactly full, though
    // neither 1.4 nor 0.995 is exactly 1.
    EXPECT_EQ(eased.image->FillAmount(), 0);
    RunFor(0.6f);
    EXPECT_EQ(eased.image->FillAmount(), 1);

    auto& sliced = canvas.Add<Nimbrel::Utilities::UI::SlicedFilledBar>();
    sliced.parentRect = box.Space(200);
    sliced.fillRect = box.Space(20);
    sliced.padding = {10, 0};
    sliced.SetValue(1.4f);
    // 1.4 counts as full, so the fill takes the parent's 200 less a padding of 10 on each side,
    // which is 180. The height stays at 20.
    EXPECT_EQ(sliced.fillRect->Size(), Vec2(180, 20));
}

TEST_F(Widgets, ScalersFitTheirBoxTheirParentAndTheScreen) {
    Node& image = box.Image("icons/tick").GetNode();
    image.Add<Nimbrel::ImageScaler>().SetSprite("kit/rays", true);
    EXPECT_FLOAT_EQ(CanvasRect(image).Size().x, 400);

    Node& child = image.AddChild("Child");
    child.Add<Nimbrel::Utilities::PreserveScale>();
    // The child needs a frame at the first scale before the parent grows, and another afterwards
    // to make up for it. Tripled with the parent, its world scale would no longer match.
    Frames(1);
    const float worldScale = child.WorldScale().x;
    image.SetLocalScale(3.f);
    Frames(1);
    EXPECT_FLOAT_EQ(child.WorldScale().x, worldScale);

    Node& lens = root.AddChild("Lens", false);
    VirtualCamera& camera = lens.Add<VirtualCamera>();
    // The camera is handed over while the node is still inactive, so the component has it when it
    // starts.
    lens.Add<AutoResizeCamera>()._camera = camera;
    lens.SetActive(true);
    EXPECT_NEAR(camera.fieldOfView, 16.53, 0.01);
}

TEST_F(Widgets, TintsAreSharedButNeverMixTwoSources) {
    ExtraMaterialManager& tints = *ExtraMaterialManager::Instance();
    const Color red{1, 0, 0}, blue{0, 0, 1};
    const Material wood{.gloss = 0.1f}, steel{.metallic = 1};
    // Compares addresses: blue over a red tint must be the very material that blue over plain wood
    // gives. Tints therefore do not pile up, and equal requests share one material.
    EXPECT_EQ(&tints.GetColorMat(wood, blue), &tints.GetColorMat(tints.GetColorMat(wood, red), blue));
    // Steel asks for the same blue as wood did, but must get a material of its own that is still
    // metallic.
    EXPECT_EQ(tints.GetColorMat(tints.GetColorMat(steel, red), blue).metallic, 1);
}

TEST_F(Widgets, SceneryShowsOneModelAndKeepsAColourDrawnOnce) {
    Node& scenery = root.AddChild("Scenery", false);
    for (int i = 0; i < 3; ++i) scenery.AddChild("Model");
    MeshRenderer& mesh = scenery.Add<MeshRenderer>();
    scenery.Add<RandomizeModel>();
    scenery.Add<RandomizeColor>(ColorPalette{{{1, 0, 0}, {0, 1, 0}}}, std::vector<Ref<MeshRenderer>>{mesh}, false);
    scenery.SetActive(true);
    const Color first = mesh.material.colour;
    EXPECT_NE(first, Color::White());
    // Switching off and on gives the scenery ten chances to draw again. A fair redraw between the
    // two colours would match the first all ten times only once in 1,024 runs. The model may
    // change, as long as exactly one is shown.
    for (int i = 0; i < 10; ++i) {
        scenery.SetActive(false);
        scenery.SetActive(true);
        EXPECT_EQ(std::ranges::count_if(scenery.Children(), &Node::ActiveSelf), 1);
        EXPECT_EQ(mesh.material.colour, first);
    }
}

TEST_F(Widgets, ABackdropFollowsTheCamerasViewAndAStripItsParentsHeight) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.fieldOfView = 90;
    auto& backdrop = root.AddChild("Backdrop").Add<FitScreenScaler>();
    backdrop.camera = camera;
    backdrop.GetNode().SetPosition({3, 0, 5});
    backdrop.Fit();
    // At 90 degrees the view is twice as high as it is far, so a depth of 5 gives 10. The sideways
    // 3 does not count: the straight distance of about 5.83 would give 11.66.
    EXPECT_NEAR(backdrop.GetNode().LocalScale().z, 10 * 1600, 0.1f);

    Node& strip = box.Space(400).Space(50).GetNode();
    strip.Add<Nimbrel::Utilities::UI::RectHeightPercentage>(25.f);
    Frames(1);
    // 25 per cent of the parent's 400 is 100, and the width of 50 is left alone.
    EXPECT_EQ(strip.Size(), Vec2(50, 100));
}

TEST_F(Widgets, AnIconGoesBackToItsPlaceWhenShownAgain) {
    const auto icon = box.Icon("icons/coin", 80).TopLeft(100, 200);
    const Rect home = CanvasRect(icon.GetNode());
    // Added while the icon is still in place, before Fill stretches it. Showing it again must
    // bring back both corners, and so the size as well as the position.
    icon.GetNode().Add<Nimbrel::Utilities::IconSetup>();
    icon.Fill().Hidden()->SetActive(true);
    EXPECT_EQ(CanvasRect(icon.GetNode()).min, home.min);
    EXPECT_EQ(CanvasRect(icon.GetNode()).max, home.max);
}

TEST_F(Widgets, ATextureDressesAFigureOrASharedCopyAndKeepsTheRest) {
    auto& figure = root.AddChild("Figure").Add<SkinCharacter>();
    // The limbs differ in gloss, so the last one shows whether a limb keeps its own 0.9 or takes
    // over the first one's 0.1 along with the texture.
    for (const float gloss : {0.1f, 0.9f}) {
        figure.renderers.emplace_back(figure.GetNode().AddChild("Limb").Add<MeshRenderer>());
        figure.renderers.back()->material.gloss = gloss;
    }
    figure.SetSkin("icons/star");
    EXPECT_EQ(figure.renderers.back()->material,
              ExtraMaterialManager::Instance()->GetTextureMat({.gloss = 0.9f}, "icons/star"));
}

}  // namespace
