/*
 * Exercises the canvas UI on a 1080 by 1920 screen: which element takes the pointer, how buttons
 * and scroll views answer it, what gets drawn and how tweens run. UiTest supplies a canvas and
 * places elements by screen rectangle, so tests can name plain screen points. Most tests call the
 * pointer handlers directly, while the wheel test goes through the router. Tints, glides and
 * tweens need time, so they are checked after running frames. ScrollTest adds a view over wider
 * content and a UiProbe that records the positions the view reports.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer_router.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "render_fixture.h"

namespace {

using eng::Vec2;

/// Hears what the scene binds to it.
class UiProbe : public eng::Component {
public:
    std::vector<std::string> calls;
    void Poke(int n) { calls.push_back("Poke " + std::to_string(n)); }
    // Rounds to whole hundredths, so a position of 0.3 is recorded as Scrolled 30 and float noise
    // does not reach the compared text.
    void Scrolled(float x) { calls.push_back("Scrolled " + std::to_string(int(std::lround(x * 100)))); }
};

// These strings are what a scene's UiProbe.Poke(3) and the FindHandler call in ScrollTest look up.
ENG_REGISTER(UiProbe, [](auto& t) { t.Handler("Poke", &UiProbe::Poke).Handler("Scrolled", &UiProbe::Scrolled); });

struct UiTest : ::testing::Test {
    rendertest::World world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    eng::GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = world.Make("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }
    // An element of the given screen rectangle (the canvas is the screen at 1080 x 1920).
    eng::GameObject* Element(const char* name, eng::Rect r, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = world.Make(name, {}, parent ? parent : canvas);
        auto* rt = o->AddComponent<eng::RectTransform>();
        // With both anchors on one point, the size delta below is the element's full size; the
        // zero pivot makes its position mean the bottom-left corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.w, r.h});
        // Anchors at the parent's bottom-left corner: the position is relative to it.
        eng::RectTransform* p = rt->parentRect();
        // Turns the screen position into one relative to the parent. An Item at x 250 in a View
        // whose corner is at 100 gets an anchored x of 150. Without a parent rectangle the origin
        // is zero.
        Vec2 origin = p ? p->LocalToScreen(p->rect().min()) : Vec2{};
        rt->SetAnchoredPosition(Vec2{r.x, r.y} - origin);
        return o;
    }
    eng::Image* ImageOn(eng::GameObject* o) { return o->AddComponent<eng::Image>(); }
    static std::vector<std::string> Hits(Vec2 screen) {
        std::vector<eng::PointerHit> hits;
        eng::UiRaycaster::Get().Raycast(screen, hits);
        // Highest uiOrder first, so the front of the list is the element that takes the pointer.
        // The stable sort keeps equal orders as the raycaster gave them.
        std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.uiOrder > b.uiOrder; });
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.object->name());
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiTest, TheTopmostGraphicUnderThePointerComesFirst) {
    ImageOn(Element("Back", {100, 100, 400, 400}));
    ImageOn(Element("Front", {300, 300, 400, 400}));
    auto* label = Element("Label", {320, 320, 100, 50})->AddComponent<eng::Text>();
    label->text = "OK";
    label->raycastTarget = false;  // a caption lets the pointer through to its button
    // The point lies in Back (100 to 500), in Front (300 to 700) and in Label, which stays out of
    // the list only because its raycastTarget is off.
    EXPECT_EQ(Hits({350, 350}), (Names{"Front", "Back"}));
    EXPECT_EQ(Hits({150, 150}), (Names{"Back"}));
    EXPECT_EQ(Hits({900, 900}), (Names{}));
    // A later canvas draws, and so takes the pointer, over an earlier one.
    eng::GameObject* top = world.Make("Top");
    top->AddComponent<eng::Canvas>();
    ImageOn(Element("Popup", {0, 0, 1080, 1920}, top));
    EXPECT_EQ(Hits({150, 150}), (Names{"Popup", "Back"}));
    // The sorting order outweighs creation order, so the later canvas drops behind.
    top->GetComponent<eng::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Hits({150, 150}), (Names{"Back", "Popup"}));
}

TEST_F(UiTest, MasksGroupsAndSwitchesDecideWhatTakesThePointer) {
    eng::GameObject* view = Element("View", {100, 100, 200, 200});
    view->AddComponent<eng::RectMask>();
    // Item spans x 250 to 450 and View ends at 300, so 280 is inside both and 400 only in Item.
    // View has no graphic of its own and so is never listed.
    eng::GameObject* item = Element("Item", {250, 100, 200, 200}, view);  // half outside the view
    ImageOn(item);
    EXPECT_EQ(Hits({280, 150}), (Names{"Item"}));
    EXPECT_EQ(Hits({400, 150}), (Names{})) << "clipped away";
    auto* group = view->AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits({280, 150}), (Names{}));
    // Each switch is turned back on before the next is tried, so an empty result has a single
    // cause.
    group->blocksRaycasts = true;
    item->GetComponent<eng::Image>()->SetEnabled(false);
    EXPECT_EQ(Hits({280, 150}), (Names{}));
    item->GetComponent<eng::Image>()->SetEnabled(true);
    item->SetActive(false);
    EXPECT_EQ(Hits({280, 150}), (Names{}));
}

TEST_F(UiTest, AButtonClicksOnlyWhileInteractable) {
    eng::GameObject* o = Element("Button", {100, 100, 300, 120});
    ImageOn(o);
    auto* button = o->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick.AddFunction([&] { ++clicks; });
    eng::PointerEventData e;
    e.position = {200, 150};
    button->OnPointerDown(e);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    // The click is sent straight to the button, so the button itself must refuse it, not whatever
    // routes pointer events.
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own switch is on again, so only the group can stop this click.
    o->AddComponent<eng::CanvasGroup>()->interactable = false;
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1) << "a group above switches it off too";
}

TEST_F(UiTest, AButtonTintsItsGraphicByState) {
    eng::GameObject* o = Element("Button", {100, 100, 300, 120});
    eng::Image* image = ImageOn(o);
    auto* button = o->AddComponent<eng::Button>();
    eng::PointerEventData e;
    button->OnPointerDown(e);
    // Thirty frames are half a second, enough for the tint to settle; the comparison after it is
    // exact and would fail in mid-fade.
    for (int i = 0; i < 30; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    button->OnPointerExit(e);  // slid off while pressed: back to normal
    for (int i = 0; i < 30; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_EQ(image->stateTint(), button->normalColor);
    button->interactable = false;
    for (int i = 0; i < 30; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_EQ(image->stateTint(), button->disabledColor);
    EXPECT_EQ(image->color, eng::Color::White()) << "the image's own colour is the game's";
}

TEST_F(UiTest, ASceneBindsTheClickToAHandler) {
    std::string error;
    auto scene = eng::SceneLoader::ParseScene("Menu", R"JSON({"name": "Root", "components": [{"type": "UiProbe"}],
        "children": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Ball",
          "components": [{"type": "RectTransform", "sizeDelta": [120, 120]}, {"type": "Image", "imageType": "Sliced"},
                         {"type": "Button", "onClick": "UiProbe.Poke(3)"}]}]}]})JSON", "Menu.json", &error);
    ASSERT_NE(scene, nullptr) << error;
    // Ownership moves into the runtime here, so everything after goes through live and not scene.
    eng::Scene* live = world.runtime.scenes.AddScene(std::move(scene));
    auto* button = live->FindPath("Root/Canvas/Ball")->GetComponent<eng::Button>();
    eng::PointerEventData e;
    button->OnPointerClick(e);
    // The handler sits on Root, two levels above the button, and the 3 written in the scene text
    // arrives as its argument.
    EXPECT_EQ(live->FindPath("Root")->GetComponent<UiProbe>()->calls, (Names{"Poke 3"}));
    Vec2 centre;
    ASSERT_TRUE(eng::UiRaycaster::Get().ScreenCenterOf(button->gameObject(), centre));
    // Ball sets no anchors or position, so it lies in the middle of the canvas: 1080 / 2 and 1920
    // / 2.
    EXPECT_NEAR(centre.x, 540, 0.01f);
    EXPECT_NEAR(centre.y, 960, 0.01f);
}

TEST_F(UiTest, NativeSizeIsTheSpritesSize) {
    eng::GameObject* o = Element("Logo", {0, 0, 10, 10});
    eng::Image* image = ImageOn(o);
    image->SetSprite(rendertest::World::Sprite("sq.svg#half"));
    // Replaces the 10 by 10 given above with the sprite's own size.
    image->SetNativeSize();
    EXPECT_EQ(o->GetComponent<eng::RectTransform>()->size(), (Vec2{16, 32}));
}

TEST_F(UiTest, HiddenMeansEveryRendererOffOrTransparent) {
    eng::GameObject* o = Element("Panel", {0, 0, 10, 10});
    eng::Image* image = ImageOn(o);
    EXPECT_TRUE(eng::IsRenderedVisible(*o));
    image->color.a = 0;
    EXPECT_FALSE(eng::IsRenderedVisible(*o));
    // Made opaque again so that the canvas group, two steps up the same tree, is the only thing
    // hiding the panel.
    image->color.a = 1;
    canvas->AddComponent<eng::CanvasGroup>()->alpha = 0;
    EXPECT_FALSE(eng::IsRenderedVisible(*o));
    EXPECT_TRUE(eng::IsRenderedVisible(*world.Make("Empty"))) << "nothing drawn, nothing hidden";
}

struct ScrollTest : UiTest {
    eng::ScrollView* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    UiProbe* probe = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        eng::GameObject* view = Element("View", {100, 100, 500, 200});
        view->AddComponent<eng::RectMask>();
        ImageOn(view);
        // Content is 1500 wide in a view of 500, which leaves 1000 units to scroll. Its anchored x
        // runs from 0 at the start to -1000 at the end, so the normalised position is -x / 1000.
        eng::GameObject* c = Element("Content", {100, 100, 1500, 200}, view);
        content = c->GetComponent<eng::RectTransform>();
        scroll = view->AddComponent<eng::ScrollView>();
        scroll->content = content;
        scroll->vertical = false;
        probe = view->AddComponent<UiProbe>();
        // Binds by hand what a scene would bind by text. No argument is stored in the call, so
        // Scrolled gets the value the event passes.
        eng::Binding::Call call;
        call.target = probe->handle();
        call.handler = eng::ComponentRegistry::Get().Find("UiProbe")->FindHandler("Scrolled");
        scroll->onValueChanged.Add(call);
        // Lets the view settle, then drops whatever it reported, so that a test sees only the
        // calls it causes itself.
        Frames(1);
        probe->calls.clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.runtime.Frame(1.0 / 60);
    }
    // Moves the pointer in equal steps with a frame after each, so the view can measure a speed.
    // No frame follows the release: the caller sees the content as it was let go and runs the
    // glide itself.
    void Drag(float fromX, float toX, int steps) {
        eng::PointerEventData e;
        e.position = {fromX, 200};
        scroll->OnPointerDown(e);
        scroll->OnBeginDrag(e);
        for (int i = 1; i <= steps; ++i) {
            e.position = {fromX + (toX - fromX) * float(i) / float(steps), 200};
            scroll->OnDrag(e);
            Frames(1);
        }
        scroll->OnEndDrag(e);
    }
};

TEST_F(ScrollTest, DraggingScrollsAndReportsTheNormalisedPosition) {
    Drag(500, 200, 10);
    // Ends the glide the release would start, leaving just the 300 units dragged: 300 / 1000 is
    // 0.3.
    scroll->StopMovement();
    EXPECT_NEAR(content->anchoredPosition().x, -300, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.3f, 0.001f);
    ASSERT_FALSE(probe->calls.empty());
    EXPECT_EQ(probe->calls.back(), "Scrolled 30");
    EXPECT_EQ(content->anchoredPosition().y, 0) << "vertical scrolling is off";
}

TEST_F(ScrollTest, LetGoItGlidesOnAndSlowsDown) {
    Drag(500, 300, 5);  // quick: 200 units in 5 frames
    float released = content->anchoredPosition().x;
    // 40 units a frame at 60 frames a second is about 2400 units a second to the left; the looser
    // bound leaves room for smoothing.
    EXPECT_LT(scroll->velocity().x, -1000);
    Frames(10);
    float after = content->anchoredPosition().x;
    EXPECT_LT(after, released - 50);
    Frames(600);
    // The comparison is exact, so the slowing must end in a true zero and not in an ever smaller
    // remainder. The 600 frames give it ten seconds.
    EXPECT_EQ(scroll->velocity().x, 0) << "it stops in the end";
    EXPECT_GE(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_LE(scroll->horizontalNormalizedPosition(), 1.0001f);
}

TEST_F(ScrollTest, PulledPastTheEndItStretchesAndSpringsBack) {
    Drag(200, 500, 10);  // 300 units to the right, past the start
    float stretched = content->anchoredPosition().x;
    // Without resistance the content would stand at 300, the full length of the drag; the two
    // bounds show that it follows, but lags behind.
    EXPECT_GT(stretched, 10);
    EXPECT_LT(stretched, 300) << "it resists";
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 0.001f);
}

TEST_F(ScrollTest, ScriptsSetTheNormalisedPosition) {
    scroll->SetHorizontalNormalizedPosition(1);
    // The position changes at once, while the report is checked after a frame. The single entry
    // expected also shows that one change is reported once.
    EXPECT_NEAR(content->anchoredPosition().x, -1000, 0.01f);
    Frames(1);
    EXPECT_EQ(probe->calls, (Names{"Scrolled 100"}));
    scroll->movementType = eng::ScrollMovement::Clamped;
    // Pulls 200 units further left from the end, which the elastic movement would have answered
    // with a stretch.
    Drag(200, 0, 4);
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition().x, -1000, 0.5f) << "clamped at the end";
}

TEST_F(ScrollTest, TheWheelOverTheViewScrollsItToItsEnds) {
    // A row that scrolls sideways: the wheel's down is the row's right; a swipe is fractions.
    struct Case {
        const char* what;
        Vec2 at, delta;
        float expectedX;
    };
    // A notch is worth 120 units, so half a notch sideways moves 60. Forty notches would be 4800
    // but stop at -1000, the end of the range. The view covers x 100 to 600 and y 100 to 300, so
    // the last point misses it.
    const Case cases[] = {
        {"one notch down", {300, 200}, {0, -1}, -120},
        {"two-finger swipe to the right", {300, 200}, {0.5f, 0}, -60},
        {"a notch up at the start stays", {300, 200}, {0, 1}, 0},
        {"a long spin stops at the end", {300, 200}, {0, -40}, -1000},
        {"over nothing, nothing moves", {900, 900}, {0, -1}, 0},
    };
    eng::PointerRouter router;
    for (const Case& c : cases) {
        // Each case starts from the beginning of the row, as the expected positions are absolute.
        content->SetAnchoredPosition({0, 0});
        router.Scroll(c.at, c.delta);
        router.Process();
        EXPECT_NEAR(content->anchoredPosition().x, c.expectedX, 0.01f) << c.what;
        EXPECT_EQ(content->anchoredPosition().y, 0) << c.what;
        // The view is still elastic here, so an overshoot by the wheel would show up as movement
        // during these frames.
        Frames(30);
        EXPECT_NEAR(content->anchoredPosition().x, c.expectedX, 0.01f) << c.what << ": no spring back";
    }
}

TEST_F(UiTest, PanelsDrawInTreeOrderClippedAndFaded) {
    std::string error;
    // The same size as the canvas, so one canvas unit is one pixel and the points below can be
    // read off the rectangles.
    auto renderer = eng::Renderer::CreateSoftware(1080, 1920, &error);
    ASSERT_TRUE(renderer) << error;
    eng::Image* back = ImageOn(Element("Back", {100, 100, 400, 400}));
    back->color = {0, 0, 1, 1};
    eng::GameObject* front = Element("Front", {300, 300, 400, 400});
    ImageOn(front)->SetSprite(rendertest::World::Sprite("sq.svg#red"));
    front->AddComponent<eng::RectMask>();
    // Front ends at 700, so of Inner's 600 to 1000 only the first 100 units show: 650 is white and
    // 750 stays background.
    ImageOn(Element("Inner", {600, 600, 400, 400}, front));  // white, clipped to Front
    eng::GameObject* faded = Element("Faded", {800, 100, 200, 200});
    ImageOn(faded);
    faded->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
    renderer->DrawFrame();
    SDL_Surface* frame = renderer->ReadFrame();
    using rendertest::Near;
    using rendertest::PixelAt;
    EXPECT_TRUE(Near(PixelAt(frame, 150, 150), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(frame, 400, 400), {255, 0, 0, 255}, 2)) << "the later sibling on top";
    EXPECT_TRUE(Near(PixelAt(frame, 650, 650), {255, 255, 255, 255}, 2)) << "the child inside its mask";
    EXPECT_TRUE(Near(PixelAt(frame, 750, 750), {0, 0, 0, 255}, 2)) << "the child outside its mask";
    EXPECT_TRUE(Near(PixelAt(frame, 900, 200), {128, 128, 128, 255}, 3)) << "half-faded white on black";
    // The test frees the surface ReadFrame gave it.
    SDL_FreeSurface(frame);
}

TEST_F(UiTest, AnchoredPositionsAndGroupsTween) {
    eng::GameObject* o = Element("Ball", {0, 0, 100, 100});
    auto* rt = o->GetComponent<eng::RectTransform>();
    auto* group = o->AddComponent<eng::CanvasGroup>();
    eng::TweenAnchoredPosition(rt, {300, 200}, 0.4f, eng::Ease::Linear);
    eng::TweenAlpha(group, 0, 0.4f, eng::Ease::Linear);
    // Twelve frames are 0.2 of the 0.4 seconds, so both linear tweens stand halfway. A frame moves
    // x by 12.5 and alpha by about 0.04, so the tolerances would catch a tween that is one frame
    // off.
    for (int i = 0; i < 12; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_NEAR(rt->anchoredPosition().x, 150, 3);
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
    // 32 frames in all run past the 24 the tweens need; they must land exactly on their targets
    // and not overshoot.
    for (int i = 0; i < 20; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{300, 200}));
    EXPECT_EQ(group->alpha, 0);
    Vec2 centre;
    ASSERT_TRUE(eng::UiRaycaster::Get().ScreenCenterOf(*o, centre));
    // The ball is 100 wide and placed by its left edge at 300, so its centre is at 350.
    EXPECT_NEAR(centre.x, 350, 0.01f);
}
