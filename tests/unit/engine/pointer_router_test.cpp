/*
 * Drives the pointer input code through whole frames and compares the ordered log of events that
 * components heard with an exact list. Fake hit providers say which object lies under a screen
 * point, small components write "name:event" lines into one log shared by the fixture, and the
 * driver, the router or SDL events feed the presses. Input is queued first and dispatched when the
 * runtime runs a frame, so a test feeds an event, runs a frame, and then looks at the log. Later
 * tests cover scripted taps, the back key, SDL conversion and events bound in scene files.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/automation/runner.h"
#include "engine/automation/script.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/input/hit.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

using Log = std::vector<std::string>;
using eng::Rect;
using eng::Vec2;

/// Stands in for the UI layer or the physics world: named rectangles on the screen.
class FakeProvider : public eng::PointerHitProvider {
public:
    struct Area {
        eng::GameObject* object;
        Rect rect;
        int order;  // UI: uiOrder; world: sorting order
    };
    // Registration lasts exactly as long as the object, so the fixture's two providers are in
    // place for each test and gone after it.
    explicit FakeProvider(bool ui) : m_ui(ui) { Register(this); }
    ~FakeProvider() override { Unregister(this); }
    void Add(eng::GameObject* o, Rect r, int order = 0) { areas.push_back({o, r, order}); }

    bool IsUi() const override { return m_ui; }
    void Raycast(Vec2 screen, std::vector<eng::PointerHit>& out) override {
        for (const Area& a : areas) {
            // Inactive objects give no hit, so hiding an object with SetActive is enough to take
            // it out of the raycast. The object pointer is read here, so a test that destroys an
            // object must empty areas before a later raycast reaches it.
            if (!a.rect.Contains(screen) || !a.object->activeInHierarchy()) continue;
            eng::PointerHit hit;
            hit.object = a.object;
            // The one number fills both order fields, so the same Area works for a UI provider and
            // a world provider.
            hit.uiOrder = a.order;
            hit.order.sortingOrder = a.order;
            out.push_back(hit);
        }
    }
    // Answers from the first area listed for the object and leaves out untouched when there is
    // none. That false result is what lets ScreenPointOf go on to the camera.
    bool ScreenCenterOf(eng::GameObject& o, Vec2& out) override {
        for (const Area& a : areas)
            if (a.object == &o) { out = a.rect.center(); return true; }
        return false;
    }
    // Raw pointers, not owned. Public so that tests can clear the list after destroying an object.
    std::vector<Area> areas;

private:
    bool m_ui;
};

/// Logs every pointer event it hears as "object:event".
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
public:
    // Must be set before the first event arrives, because the handlers use it unchecked. Make does
    // this.
    Log* log = nullptr;
    // Runs in step with this component's own log lines, so events[2] is the data of the third
    // event it heard.
    std::vector<eng::PointerEventData> events;
    void OnPointerDown(eng::PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(eng::PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(eng::PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(eng::PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(eng::PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(eng::PointerEventData& e) override { Add("beginDrag", e); }
    void OnDrag(eng::PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(eng::PointerEventData& e) override { Add("endDrag", e); }

private:
    void Add(const char* what, eng::PointerEventData& e) {
        log->push_back(name() + ":" + what);
        // Stores a copy, so a test can still read position, delta and the rest as they were during
        // the call, after later frames have moved the pointer.
        events.push_back(e);
    }
};

/// Hears only presses and clicks, like a button.
class ButtonLike : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler {
public:
    // With no enter, exit or drag handlers, a plain tap on this component gives exactly three
    // lines: down, up, click.
    Log* log = nullptr;
    void OnPointerDown(eng::PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(eng::PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(eng::PointerEventData&) override { log->push_back(name() + ":click"); }
};

/// A cross-pad arm: presses, clicks, and the finger sliding on and off; no drag.
class PadArm : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler,
               public eng::IPointerClickHandler, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    Log* log = nullptr;
    void OnPointerDown(eng::PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(eng::PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(eng::PointerEventData&) override { log->push_back(name() + ":click"); }
    void OnPointerEnter(eng::PointerEventData&) override { log->push_back(name() + ":enter"); }
    void OnPointerExit(eng::PointerEventData&) override { log->push_back(name() + ":exit"); }
};

/// Hears only drags, like a scroll view.
class DragOnly : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler, public eng::IEndDragHandler {
public:
    // With no press handlers, this component stays silent on a tap and logs its first line when a
    // drag begins.
    Log* log = nullptr;
    void OnBeginDrag(eng::PointerEventData&) override { log->push_back(name() + ":beginDrag"); }
    void OnDrag(eng::PointerEventData&) override { log->push_back(name() + ":drag"); }
    void OnEndDrag(eng::PointerEventData&) override { log->push_back(name() + ":endDrag"); }
};

// Members are built from top to bottom, and the order matters: scene comes from runtime, input
// takes runtime, and driver is a reference into input. GoogleTest builds a new fixture for each
// test, so log starts empty.
struct PointerRouterTest : ::testing::Test {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    FakeProvider ui{true};
    FakeProvider world{false};
    Log log;
    eng::Input input{runtime};
    eng::PointerDriver& driver = input.driver();

    // The screen size is set through a static call and one test changes it, so it is put back here
    // before each test. The expected positions and drag distances rely on 1080 by 1920.
    PointerRouterTest() { eng::Screen::Set(1080, 1920); }

    // Creates an object with one component of type T and ties it to the shared log. The object
    // cannot be hit until a test adds it, or a child of it, to ui or world.
    template <class T = Recorder>
    T* Make(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = scene->CreateObject(name, parent ? &parent->transform() : nullptr);
        T* c = o->AddComponent<T>();
        c->log = &log;
        return c;
    }
    // An object without a logging component, for hierarchy levels that should be passed over or
    // that get another component later.
    eng::GameObject* Plain(const std::string& name, eng::GameObject* parent = nullptr) {
        return scene->CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void Frame() { runtime.Frame(1.0 / 60); }
    // Press and release go into separate frames, as a real tap would, and the second frame also
    // delivers the click and any exit. Both happen at one point, so no drag can start.
    void Tap(Vec2 at) {
        driver.Down(0, at);
        Frame();
        driver.Up(0, at);
        Frame();
    }
};

// The two areas share the edge x = 500. Tests touch at x = 100 and at 600 or 700, well away from
// it, so it never matters which side owns the edge.
const Rect kLeft{0, 0, 500, 500};
const Rect kRight{500, 0, 500, 500};

TEST_F(PointerRouterTest, UiHitBeatsWorldHit) {
    Recorder* button = Make("Button");
    Recorder* prop = Make("Prop");
    ui.Add(&button->gameObject(), kLeft);
    // The world area has order 100 against 0 for the UI area, which shows that a UI hit wins
    // whatever the sorting order behind it.
    world.Add(&prop->gameObject(), kLeft, 100);
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(PointerRouterTest, PointerPassesThroughUiThatTakesNoInput) {
    // A switched-off button is not reported by the UI layer: the world behind it gets the tap.
    Recorder* prop = Make("Prop");
    world.Add(&prop->gameObject(), kLeft);
    // Created but not added to ui, so the UI provider reports nothing at the tapped point.
    Make("Button");
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"Prop:enter", "Prop:down", "Prop:up", "Prop:click", "Prop:exit"}));
}

TEST_F(PointerRouterTest, TopMostUiAndFrontMostWorldWin) {
    Recorder* back = Make("Back");
    Recorder* front = Make("Front");
    // In both pairs the winner is added first and has the higher order, so a router that simply
    // took the last hit reported would fail here.
    ui.Add(&front->gameObject(), kLeft, 5);
    ui.Add(&back->gameObject(), kLeft, 1);
    Recorder* far = Make("Far");
    Recorder* near = Make("Near");
    world.Add(&near->gameObject(), kRight, 3);
    world.Add(&far->gameObject(), kRight, 1);
    Tap({100, 100});
    Tap({600, 100});
    EXPECT_EQ(log, (Log{"Front:enter", "Front:down", "Front:up", "Front:click", "Front:exit", "Near:enter", "Near:down",
                        "Near:up", "Near:click", "Near:exit"}));
}

TEST_F(PointerRouterTest, DragStartsPastTheThresholdAndCancelsTheClick) {
    struct Case {
        float move;
        Log expected;
    };
    // The move is measured from the press point. Offsets of 4 and 9 pixels stay a click. With 40,
    // the first half of 20 already starts the drag, giving beginDrag and drag in one frame, and
    // the second half gives another drag. On release, up comes before endDrag and there is no
    // click.
    const Case cases[] = {
        {4, {"Box:enter", "Box:down", "Box:up", "Box:click", "Box:exit"}},
        {9, {"Box:enter", "Box:down", "Box:up", "Box:click", "Box:exit"}},
        {40, {"Box:enter", "Box:down", "Box:beginDrag", "Box:drag", "Box:drag", "Box:up", "Box:endDrag", "Box:exit"}},
    };  // each pointer moves half the way, then the rest
    Recorder* box = Make("Box");
    ui.Add(&box->gameObject(), {0, 0, 1080, 1920});
    for (const Case& c : cases) {
        // Both lists are cleared for each case, so the index lookups after the loop count from the
        // enter event of the last case.
        log.clear();
        box->events.clear();
        driver.Down(0, {200, 200});
        Frame();
        driver.Move(0, {200, 200 + c.move / 2});
        Frame();
        driver.Move(0, {200, 200 + c.move});
        Frame();
        driver.Up(0, {200, 200 + c.move});
        Frame();
        EXPECT_EQ(log, c.expected) << "moved " << c.move;
    }
    // The last case: begin drag reports where the pointer is now, and where it went down.
    const eng::PointerEventData& begin = box->events[2];
    EXPECT_EQ(begin.position, Vec2(200, 220));
    EXPECT_EQ(begin.pressPosition, Vec2(200, 200));
    EXPECT_TRUE(begin.dragging);
    EXPECT_EQ(begin.pointerDrag, &box->gameObject());
    // Index 4 is the second drag: the pointer went from y = 220 to 240, so delta is the step since
    // the last frame, not the distance from the press.
    EXPECT_EQ(box->events[4].delta, Vec2(0, 20));
}

TEST_F(PointerRouterTest, ThresholdScalesWithTheScreen) {
    // Half and double the fixture's size give 5 and 20, so the threshold grows in proportion to
    // the screen and a drag takes the same share of it on each device.
    eng::Screen::Set(540, 960);
    EXPECT_FLOAT_EQ(eng::PointerRouter::DragThreshold(), 5);
    eng::Screen::Set(2160, 3840);
    EXPECT_FLOAT_EQ(eng::PointerRouter::DragThreshold(), 20);
}

TEST_F(PointerRouterTest, ParentDraggingEndsTheChildsPress) {
    // A button inside a scroll view: the drag belongs to the view, the button is let go.
    DragOnly* view = Make<DragOnly>("View");
    ButtonLike* ball = Make<ButtonLike>("Ball", &view->gameObject());
    // Only the ball can be hit. The view gets the drag because the search for a drag handler
    // climbs from the hit object to its parents.
    ui.Add(&ball->gameObject(), kLeft);
    driver.Down(0, {100, 100});
    Frame();
    driver.Move(0, {160, 100});
    Frame();
    driver.Up(0, {160, 100});
    Frame();
    // The ball's up arrives between beginDrag and the first drag, in the frame of the 60 pixel
    // move, not at the release. There is no click, so a button is not triggered by scrolling.
    EXPECT_EQ(log, (Log{"Ball:down", "View:beginDrag", "Ball:up", "View:drag", "View:endDrag"}));
}

TEST_F(PointerRouterTest, EnterAndExitFollowAFingerSlidingAcross) {
    PadArm* a = Make<PadArm>("A");
    PadArm* b = Make<PadArm>("B");
    world.Add(&a->gameObject(), kLeft);
    world.Add(&b->gameObject(), kRight);
    driver.Down(0, {100, 100});
    Frame();
    driver.Move(0, {700, 100});
    Frame();
    // The right area ends at x = 1000, so 1050 is still on the screen but over nothing: B hears
    // exit and no one hears enter.
    driver.Move(0, {1050, 100});  // off both
    Frame();
    driver.Move(0, {700, 100});
    Frame();
    driver.Up(0, {700, 100});
    Frame();
    // The release goes to the pressed arm although the finger lifts over the other; no click.
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "B:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(PointerRouterTest, EnterAndExitReachParentsTheFingerCrossesInto) {
    PadArm* pad = Make<PadArm>("Pad");
    PadArm* up = Make<PadArm>("Up", &pad->gameObject());
    PadArm* right = Make<PadArm>("Right", &pad->gameObject());
    // The pad itself has no area. What it hears comes through its two children.
    world.Add(&up->gameObject(), kLeft);
    world.Add(&right->gameObject(), kRight);
    driver.Down(0, {100, 100});
    Frame();
    driver.Move(0, {700, 100});  // within the pad: the pad hears nothing
    Frame();
    driver.Up(0, {700, 100});
    Frame();
    // Entering goes from child to parent, so Up hears it before Pad. Sliding to Right changes only
    // the parts of the two parent chains that differ, so Pad gets its exit once, when the finger
    // lifts. Up still gets the release, but no click, as the finger ended on Right.
    EXPECT_EQ(log, (Log{"Up:enter", "Pad:enter", "Up:down", "Up:exit", "Right:enter", "Up:up", "Right:exit", "Pad:exit"}));
}

TEST_F(PointerRouterTest, EventsBubbleToTheNearestParentWithAHandler) {
    ButtonLike* lamp = Make<ButtonLike>("Lamp");
    eng::GameObject* shade = Plain("Shade", &lamp->gameObject());
    eng::GameObject* bulb = Plain("Bulb", shade);
    // The hit object has no handler and neither does its parent Shade, so the event climbs two
    // levels, from Bulb to Lamp.
    world.Add(bulb, kLeft);
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"Lamp:down", "Lamp:up", "Lamp:click"}));
}

TEST_F(PointerRouterTest, PointerTargetStopsOnlyTheEventsItBinds) {
    ButtonLike* parent = Make<ButtonLike>("Parent");
    eng::GameObject* child = Plain("Child", &parent->gameObject());
    auto* target = child->AddComponent<eng::PointerTarget>();
    // Only click is bound. Each event looks for its own receiver, so down and up may go to a
    // different object than click.
    target->click.AddFunction([this] { log.push_back("Child:click"); });
    world.Add(child, kLeft);
    Tap({100, 100});
    // Down and up pass the target by; the click it binds stops there.
    EXPECT_EQ(log, (Log{"Parent:down", "Parent:up", "Child:click"}));
}

TEST_F(PointerRouterTest, MultiTouchSwitch) {
    struct Case {
        bool multiTouch;
        Log expected;
        int touches;
    };
    // With the switch on, both fingers are tracked and B finishes first because finger 72 lifts
    // first. With it off, finger 72 is ignored from press to release, and A's press goes on
    // undisturbed.
    const Case cases[] = {
        {true, {"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}, 2},
        {false, {"A:down", "A:up", "A:click"}, 1},
    };
    ButtonLike* a = Make<ButtonLike>("A");
    ButtonLike* b = Make<ButtonLike>("B");
    world.Add(&a->gameObject(), kLeft);
    world.Add(&b->gameObject(), kRight);
    for (const Case& c : cases) {
        log.clear();
        eng::Input::SetMultiTouchEnabled(c.multiTouch);
        // Goes to the router directly, because this test needs pointers of the Finger source with
        // ids of its own choosing.
        input.router().Down(eng::PointerSource::Finger, 71, {100, 100});
        Frame();
        input.router().Down(eng::PointerSource::Finger, 72, {700, 100});
        Frame();
        EXPECT_EQ(eng::Input::touchCount(), c.touches) << "multi-touch " << c.multiTouch;
        input.router().Up(eng::PointerSource::Finger, 72, {700, 100});
        Frame();
        input.router().Up(eng::PointerSource::Finger, 71, {100, 100});
        Frame();
        EXPECT_EQ(log, c.expected) << "multi-touch " << c.multiTouch;
    }
}

TEST_F(PointerRouterTest, SwitchingMultiTouchOffLiftsTheLaterFingers) {
    ButtonLike* a = Make<ButtonLike>("A");
    ButtonLike* b = Make<ButtonLike>("B");
    world.Add(&a->gameObject(), kLeft);
    world.Add(&b->gameObject(), kRight);
    input.router().Down(eng::PointerSource::Finger, 1, {100, 100});
    input.router().Down(eng::PointerSource::Finger, 2, {700, 100});
    Frame();
    eng::Input::SetMultiTouchEnabled(false);
    Frame();
    // B is let go with an up but no click, so switching multi-touch off cannot trigger a button.
    EXPECT_EQ(log, (Log{"A:down", "B:down", "B:up"}));
    // The argument is a position in the list of pointers, not a finger id: finger 1 is at index 0
    // and still held.
    EXPECT_TRUE(eng::Input::IsPointerDown(0));
    EXPECT_FALSE(eng::Input::IsPointerDown(1));
    input.router().Up(eng::PointerSource::Finger, 2, {700, 100});  // belongs to nobody now
    input.router().Up(eng::PointerSource::Finger, 1, {100, 100});
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "B:down", "B:up", "A:up", "A:click"}));
}

TEST_F(PointerRouterTest, DestroyedPressTargetMidDragIsDropped) {
    Recorder* item = Make("Item");
    world.Add(&item->gameObject(), {0, 0, 1080, 1920});
    driver.Down(0, {100, 100});
    Frame();
    driver.Move(0, {100, 200});
    Frame();
    // The drag is already running here, since the move from y = 100 to 200 passed the threshold.
    // After the object is gone, neither the next move nor the release may reach it, so the log
    // ends at the first drag.
    eng::Destroy(&item->gameObject());
    Frame();  // the object is gone after this frame
    world.areas.clear();
    driver.Move(0, {100, 300});
    Frame();
    driver.Up(0, {100, 300});
    Frame();
    EXPECT_EQ(log, (Log{"Item:enter", "Item:down", "Item:beginDrag", "Item:drag"}));
    EXPECT_EQ(eng::Input::touchCount(), 1);  // the lift is listed for its frame
    Frame();
    EXPECT_EQ(eng::Input::touchCount(), 0);
}

TEST_F(PointerRouterTest, DragHandlerOutlivesAPressedChildAndHearsTheEnd) {
    DragOnly* pad = Make<DragOnly>("Pad");
    ButtonLike* knob = Make<ButtonLike>("Knob", &pad->gameObject());
    world.Add(&knob->gameObject(), {0, 0, 1080, 1920});
    driver.Down(0, {100, 100});
    Frame();
    eng::Destroy(&knob->gameObject());
    Frame();
    // Nothing can be hit from here on and the knob is gone, so the pad can hear the drag only
    // because the router kept it as the drag receiver from earlier.
    world.areas.clear();
    driver.Move(0, {100, 300});
    Frame();
    driver.Up(0, {100, 300});
    Frame();
    EXPECT_EQ(log, (Log{"Knob:down", "Pad:beginDrag", "Pad:drag", "Pad:endDrag"}));
}

TEST_F(PointerRouterTest, SwitchedOffPressTargetHearsItsReleaseAndNoClick) {
    // A held flag set on press must not stick when the pressed prop is hidden.
    Recorder* prop = Make("Prop");
    world.Add(&prop->gameObject(), kLeft);
    driver.Down(0, {100, 100});
    Frame();
    driver.Move(0, {100, 130});
    Frame();
    prop->gameObject().SetActive(false);
    Frame();
    driver.Up(0, {100, 130});
    Frame();
    // Hiding the prop still closes everything that was opened: down is answered by up, beginDrag
    // by endDrag and enter by exit. The log is read once at the end, so the test does not fix
    // which frame each of them falls in.
    EXPECT_EQ(log, (Log{"Prop:enter", "Prop:down", "Prop:beginDrag", "Prop:drag", "Prop:up", "Prop:endDrag", "Prop:exit"}));
}

TEST_F(PointerRouterTest, DriverEventsLandOnTheNextBeginFrame) {
    ButtonLike* button = Make<ButtonLike>("Button");
    ui.Add(&button->gameObject(), kLeft);
    Vec2 at;
    // The fake UI provider answers this with the centre of the area, (250, 250) for a 500 by 500
    // square at the origin.
    ASSERT_TRUE(driver.ScreenPointOf(button->gameObject(), at));
    EXPECT_EQ(at, Vec2(250, 250));
    driver.Down(0, at);
    // Down only queues the press. Until a frame runs, no handler is called and the polled state is
    // unchanged too.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(eng::Input::anyPointerDown());
    Frame();
    EXPECT_EQ(log, (Log{"Button:down"}));
    EXPECT_EQ(eng::Input::pointerPosition(), at);
    driver.Up(0, at);
    Frame();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(PointerRouterTest, ScriptedTapLandsInTheRunnersFrames) {
    ButtonLike* button = Make<ButtonLike>("Button");
    ui.Add(&button->gameObject(), kLeft);
    std::string error;
    std::optional<eng::Script> script = eng::ParseScript("tap Button\n", "tap.txt", &error);
    ASSERT_TRUE(script) << error;
    // The runner must run before the input in the frame, as the app orders them.
    runtime.RemoveSubsystem(&input);
    eng::ScriptRunner runner(std::move(*script));
    runner.SetPointerDriver(&driver);
    runtime.AddSubsystem(&runner);
    runtime.AddSubsystem(&input);
    Frame();
    EXPECT_EQ(log, (Log{"Button:down"}));
    Frame();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
    EXPECT_FALSE(runner.failed()) << runner.failure();
    // The runner is local to this test while runtime lives on in the fixture, so it must be taken
    // out before it goes out of scope.
    runtime.RemoveSubsystem(&runner);
}

TEST_F(PointerRouterTest, ScreenPointFallsBackToTheMainCamera) {
    eng::GameObject* cameraObject = Plain("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<eng::Camera>();
    // The lamp is in no provider's area, so its screen point has to come from its world position
    // seen through the camera tagged MainCamera.
    eng::GameObject* lamp = Plain("Lamp");
    lamp->transform().SetPosition({2.7f, -4.8f, 0});
    Vec2 at;
    ASSERT_TRUE(driver.ScreenPointOf(*lamp, at));
    // The camera looks at the screen centre, (540, 960), and one world unit covers 100 pixels
    // here: 2.7 units right is 270 pixels, 4.8 units down is 480.
    EXPECT_NEAR(at.x, 540 + 270, 0.01);
    EXPECT_NEAR(at.y, 960 - 480, 0.01);
}

TEST_F(PointerRouterTest, BackKeyReachesListenersInItsFrameOnly) {
    int heard = 0;
    int id = eng::Input::AddBackKeyListener([&] { ++heard; });
    driver.BackKey();
    EXPECT_EQ(heard, 0);
    Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(eng::Input::GetBackKeyDown());
    Frame();
    EXPECT_FALSE(eng::Input::GetBackKeyDown());
    // The listener holds a reference to the local counter, so it is removed by id. The second key
    // press then shows that the count stays at 1.
    eng::Input::RemoveBackKeyListener(id);
    driver.BackKey();
    Frame();
    EXPECT_EQ(heard, 1);
}

TEST_F(PointerRouterTest, SdlEventsBecomeScreenPixelsWithOriginBottomLeft) {
    ButtonLike* button = Make<ButtonLike>("Button");
    ui.Add(&button->gameObject(), {90, 1710, 20, 20});  // window point (100, 200) on a 1920-high screen
    int back = 0;
    eng::Input::AddBackKeyListener([&] { ++back; });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    EXPECT_TRUE(eng::HandleSdlEvent(e));
    Frame();
    // SDL counts y down from the top, the engine up from the bottom: 1920 - 200 = 1720. The small
    // button area around that point would be missed if y were not flipped.
    EXPECT_EQ(eng::Input::pointerPosition(), Vec2(100, 1720));
    e.type = SDL_MOUSEBUTTONUP;
    eng::HandleSdlEvent(e);
    Frame();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));

    // A finger is normalised over the window; its mouse echo is not a second pointer.
    log.clear();
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 5;
    f.tfinger.x = 100.0f / 1080;
    f.tfinger.y = 200.0f / 1920;
    eng::HandleSdlEvent(f);
    // A copy of the mouse event, which by now is a release, so the type is set back to a press.
    // The special mouse id marks it as made by SDL from a touch, and the handler answers false.
    SDL_Event echo = e;
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(eng::HandleSdlEvent(echo));
    Frame();
    // The finger alone is counted. An accepted echo would make this 2.
    EXPECT_EQ(eng::Input::touchCount(), 1);
    Vec2 finger;
    ASSERT_TRUE(eng::Input::GetPointerPosition(0, finger));
    EXPECT_NEAR(finger.x, 100, 0.01);
    EXPECT_NEAR(finger.y, 1720, 0.01);
    f.type = SDL_FINGERUP;
    eng::HandleSdlEvent(f);
    Frame();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    eng::HandleSdlEvent(key);
    key.key.keysym.sym = SDLK_AC_BACK;
    eng::HandleSdlEvent(key);
    key.key.repeat = 1;  // a held key is one press
    eng::HandleSdlEvent(key);
    Frame();
    // Escape and the Android back key each count, even within one frame, while the repeat adds
    // nothing: three events, two calls.
    EXPECT_EQ(back, 2);
}

/// A stage prop's script, as a scene binds it.
class LampScript : public eng::Component {
public:
    std::vector<std::string> heard;
    void TouchLamp() { heard.push_back("click"); }
    void Hold(std::string side) {
        // The bound method receives only the text from the scene file, so it gets the pointer data
        // from Input. That is null when no event is being delivered, hence the check.
        const eng::PointerEventData* e = eng::Input::currentEvent();
        heard.push_back("down " + side + (e ? " at " + std::to_string(int(e->position.x)) : ""));
    }
};
// Scene files name handlers by these strings, so a method can be bound as "LampScript.Hold" only
// if it is listed here.
ENG_REGISTER(LampScript, [](auto& t) { t.Handler("TouchLamp", &LampScript::TouchLamp).Handler("Hold", &LampScript::Hold); });

TEST_F(PointerRouterTest, SceneBindsPointerTargetEvents) {
    const char* text = R"JSON({ "name": "Root", "components": [ { "type": "LampScript" } ],
        "children": [ { "name": "Lamp", "components": [
            { "type": "PointerTarget", "click": "LampScript.TouchLamp", "down": "LampScript.Hold(left)" } ] } ] })JSON";
    std::string error;
    std::unique_ptr<eng::Scene> loaded = eng::SceneLoader::ParseScene("Z", text, "Z.json", &error);
    ASSERT_TRUE(loaded) << error;
    eng::Scene* z = runtime.scenes.AddScene(std::move(loaded));
    // The loaded scene has no areas of its own, so the lamp is given one by hand. The script sits
    // on the parent, Root, while the PointerTarget that calls it is on the lamp.
    world.Add(z->FindPath("Root/Lamp"), kLeft);
    Tap({100, 100});
    auto* script = z->FindPath("Root")->GetComponent<LampScript>();
    // The text in brackets, left, arrives as the argument of Hold, and 100 is the x of the tap.
    // Once the frame is over, the current event is null again.
    EXPECT_EQ(script->heard, (std::vector<std::string>{"down left at 100", "click"}));
    EXPECT_EQ(eng::Input::currentEvent(), nullptr);
}

TEST_F(PointerRouterTest, SceneWithAMisspeltPointerTargetFieldFailsToLoad) {
    // The wrong key "clik" is deliberate. Loading must fail and name both component and field,
    // rather than give a scene whose lamp silently ignores clicks.
    const char* text = R"({ "name": "Root", "components": [ { "type": "PointerTarget", "clik": "LampScript.TouchLamp" } ] })";
    std::string error;
    EXPECT_FALSE(eng::SceneLoader::ParseScene("Z", text, "Z.json", &error));
    EXPECT_NE(error.find("PointerTarget.clik"), std::string::npos) << error;
}

}  // namespace
