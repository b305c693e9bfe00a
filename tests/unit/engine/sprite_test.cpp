/*
 * Draws small scenes and checks single pixels, together with the sprite lookup, the drawing order,
 * particles, tweens and screenshots. DrawTest builds a world with a camera on a blue background
 * and a software renderer; a test adds sprites, draws a frame, reads it back and compares pixels
 * at world positions. Red, white, black and blue tell which layer won at a point, blue meaning
 * that nothing was drawn there. The moving-lights scene runs on the software renderer and, where
 * one can be made, on the GL renderer too. A frame read back as a surface must be freed by the
 * test that asked for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "engine/core/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_tweens.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_distortion.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace {

using rendertest::Near;
using rendertest::PixelAt;

// 108 x 192 pixels: ten pixels a world unit through the standard camera.
struct DrawTest : ::testing::Test {
    rendertest::World world{::testing::UnitTest::GetInstance()->current_test_info()->name(), 108, 192};
    // Declared after the world, so it is destroyed before the world that it draws.
    std::unique_ptr<eng::Renderer> renderer;
    void SetUp() override {
        std::string error;
        renderer = eng::Renderer::CreateSoftware(108, 192, &error);
        ASSERT_TRUE(renderer) << error;
        eng::GameObject* cam = world.Make("Camera", {0, 0, -10});
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 1, 1};
    }
    // A sprite unit is a hundredth of a world unit at scale 1. The 32-unit squares at the default
    // scale of 10 are therefore 3.2 world units wide, 1.6 to each side of their position, or 32
    // pixels on this screen. The object in the world owns the returned component.
    eng::SpriteRenderer* Sprite(const char* name, const char* sprite, eng::Vec3 at, float scale = 10) {
        eng::GameObject* o = world.Make(name, at);
        o->transform().SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->sprite = eng::SpriteRef(rendertest::World::Sprite(sprite));
        return r;
    }
    // Draws now and returns the picture as a surface that the caller frees with SDL_FreeSurface.
    SDL_Surface* Frame() {
        renderer->DrawFrame();
        return renderer->ReadFrame();
    }
    // Screen pixel of a world point (y up).
    static std::pair<int, int> At(float x, float y) { return {int(54 + x * 10), int(96 + y * 10)}; }
};

const SDL_Color kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace

TEST(SpriteCatalogue, FindsCookedSpritesWithTheirGeometry) {
    rendertest::World world("find");
    std::string error;
    const eng::Sprite* s = eng::Sprites::Find("sq.svg#white", &error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->size, (eng::Vec2{32, 32}));
    EXPECT_EQ(s->border[0], 8);
    EXPECT_TRUE(s->HasBorder());
    // The region starts 32 to the right on the page, next to another sprite. The drawing tests use
    // that neighbour to notice when the wrong texels are sampled.
    EXPECT_EQ(s->uv, (eng::Rect{32, 0, 32, 32}));
    ASSERT_NE(eng::Sprites::Page(s->page), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(eng::Sprites::Page(s->page)->file2x));
    EXPECT_EQ(s->texture, nullptr);  // no renderer has loaded anything
}

TEST(SpriteCatalogue, AMissingSpriteNamesTheFileAndTheElement) {
    rendertest::World world("missing");
    struct Case {
        std::string name;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {{"sq.svg#blue", {"sq.svg#blue", "sq.svg has no element with id \"blue\""}},
                          {"street/lamp.svg#lamp", {"street/lamp.svg", "no SVG file", "manifest.json"}},
                          {"sq.svg", {"sq.svg", "is a sheet", "sq.svg#red"}}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(eng::Sprites::Find(c.name, &error), nullptr) << c.name;
        // The message is searched for parts and not compared whole, so its wording can change as
        // long as it still names the file and the element.
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.name << ": " << error;
    }
    eng::Runtime bare;  // no asset folder with a manifest at all
    std::string error;
    EXPECT_EQ(eng::Sprites::Find("sq.svg#red", &error), nullptr);
    EXPECT_NE(error.find("build the sprites target"), std::string::npos) << error;
}

TEST(SpriteCatalogue, ASceneNamingAMissingSpriteFailsToLoad) {
    rendertest::World world("scene");
    std::string error;
    auto scene = eng::SceneLoader::ParseScene("Street", R"({"name": "Root", "children": [{"name": "Lamp",
        "components": [{"type": "SpriteRenderer", "sprite": "sq.svg#lamp"}]}]})", "Street.json", &error);
    EXPECT_EQ(scene, nullptr);
    // The message must lead to the exact place: the scene file, the path of the object in the
    // tree, the field, and the sprite name as it was written.
    for (const char* m : {"Street.json", "Root/Lamp", "SpriteRenderer.sprite", "sq.svg#lamp"})
        EXPECT_NE(error.find(m), std::string::npos) << m << " in: " << error;
    // The same kind of scene with an existing sprite loads, which shows that the failure above
    // came from the name and not from the shape of the JSON. It also passes the draw mode, size
    // and mask setting through the loader.
    auto good = eng::SceneLoader::ParseScene("Street", R"({"name": "Root", "components": [{"type": "SpriteRenderer",
        "sprite": "sq.svg#red", "drawMode": "Sliced", "size": [64, 16], "maskInteraction": "VisibleOutsideMask"}]})",
                                             "Street.json", &error);
    ASSERT_NE(good, nullptr) << error;
}

TEST(RenderOrder, LayerThenOrderThenDepthThenTree) {
    using O = eng::RenderOrder;
    // An order is written as sorting layer, sorting order, z and the path in the tree, compared in
    // that sequence until two values differ. In the first case b has the higher order, the smaller
    // z and the later path, yet a wins on its layer alone.
    struct Case {
        O a, b;
        bool aInFront;
        const char* why;
    };
    const Case cases[] = {
        {{1, 0, 0, {0, 0}}, {0, 9, -5, {0, 1}}, true, "a higher sorting layer wins over everything"},
        {{0, 2, 5, {0, 0}}, {0, 1, -5, {0, 1}}, true, "then the sorting order"},
        {{0, 0, -1, {0, 0}}, {0, 0, 0, {0, 1}}, true, "then a smaller z is nearer"},
        {{0, 0, 0, {0, 1}}, {0, 0, 0, {0, 0}}, true, "then the later sibling"},
        {{0, 0, 0, {0, 0, 0}}, {0, 0, 0, {0, 0}}, true, "a child over its parent"},
        {{0, 0, 0, {1, 0}}, {0, 0, 0, {0, 3}}, true, "a later scene over an earlier one"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(O::InFrontOf(c.a, c.b), c.aInFront) << c.why;
        // The swapped question must give the opposite answer. A comparison that said yes both ways
        // could not be used for sorting.
        EXPECT_EQ(O::InFrontOf(c.b, c.a), !c.aInFront) << c.why << " (reversed)";
    }
}

TEST_F(DrawTest, RenderersDrawBackToFrontInRenderOrder) {
    auto* first = Sprite("First", "sq.svg#red", {0, 0, 0});
    auto* second = Sprite("Second", "sq.svg#white", {0, 0, 0});  // the later sibling is on top...
    // This pair stands 3 units to the right. The first pair reaches from -1.6 to 1.6 and this one
    // from 1.4 to 4.6, so the points at x = 0 and x = 3 each see one pair alone.
    auto* near = Sprite("Near", "sq.svg#red", {3, 0, -1});
    auto* far = Sprite("Far", "sq.svg#white", {3, 0, 0});  // ...unless the other one is nearer
    std::vector<eng::Renderable*> order;
    eng::WorldPass::Collect(order);
    auto index = [&](eng::Renderable* r) { return std::find(order.begin(), order.end(), r) - order.begin(); };
    // The list runs from back to front, so a smaller index means drawn earlier and covered by what
    // follows.
    EXPECT_LT(index(first), index(second));
    EXPECT_LT(index(far), index(near));
    EXPECT_TRUE(eng::RenderOrder::InFrontOf(eng::RenderOrder::Of(second->gameObject()), eng::RenderOrder::Of(first->gameObject())));
    SDL_Surface* frame = Frame();
    auto [x0, y0] = At(0, 0);
    auto [x1, y1] = At(3, 0);
    EXPECT_TRUE(Near(PixelAt(frame, x0, y0), kWhite, 2));
    EXPECT_TRUE(Near(PixelAt(frame, x1, y1), kRed, 2));
    // Both squares had order 0 and were told apart by their place in the tree; with order 1 the
    // first one now covers its later sibling.
    first->sortingOrder = 1;  // the sorting order beats the tree
    SDL_FreeSurface(frame);
    frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, x0, y0), kRed, 2));
    SDL_FreeSurface(frame);
}

TEST_F(DrawTest, PivotScaleRotationAndFlipPlaceThePicture) {
    // The half sprite: 16 x 32 units, pivot at its bottom-left corner; at scale 10 it covers
    // 1.6 x 3.2 world units from its position.
    auto* half = Sprite("Half", "sq.svg#half", {-2, -2, 0});
    SDL_Surface* frame = Frame();
    // The picture covers x from -2 to -0.4 and y from -2 to 1.2. The first point lies inside it,
    // the second half a unit to the left of the pivot.
    EXPECT_TRUE(Near(PixelAt(frame, At(-1.5f, -0.5f).first, At(-1.5f, -0.5f).second), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(-2.5f, -0.5f).first, At(-2.5f, -0.5f).second), kBlue, 2)) << "nothing left of the pivot";
    SDL_FreeSurface(frame);
    half->flipX = true;  // mirrored about the pivot: now left of it
    frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, At(-2.5f, -0.5f).first, At(-2.5f, -0.5f).second), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(-1.5f, -0.5f).first, At(-1.5f, -0.5f).second), kBlue, 2));
    SDL_FreeSurface(frame);
    half->flipX = false;
    half->transform().SetLocalRotation(90);  // turned left: it now lies across to the left
    frame = Frame();
    // Turned by 90 degrees about the pivot, the 3.2 units of height now run left, from x = -2 to
    // -5.2, and the 1.6 units of width run up, from y = -2 to -0.4. The bounds checked below
    // follow from the same numbers.
    EXPECT_TRUE(Near(PixelAt(frame, At(-4, -1.5f).first, At(-4, -1.5f).second), kRed, 8));
    EXPECT_TRUE(Near(PixelAt(frame, At(-1.5f, -0.5f).first, At(-1.5f, -0.5f).second), kBlue, 2));
    SDL_FreeSurface(frame);
    eng::Rect bounds;
    ASSERT_TRUE(half->WorldBounds(bounds));
    EXPECT_NEAR(bounds.x, -5.2f, 1e-3f);
    EXPECT_NEAR(bounds.w, 3.2f, 1e-3f);
}

TEST_F(DrawTest, ASpriteFarLargerThanTheScreenStillDraws) {
    // 1.6 x 3.2 world units at scale 10; at scale 1000 it reaches far past every edge.
    auto* half = Sprite("Sky", "sq.svg#half", {-2, -2, 0}, 10000);
    SDL_Surface* frame = Frame();
    // At scale 10000 the picture is 1600 by 3200 world units, on a screen that shows 10.8 by 19.2.
    // It still begins at its pivot, so the area left of x = -2 stays blue, and the point at (5, 9)
    // near the screen's corner is covered.
    EXPECT_TRUE(Near(PixelAt(frame, At(-1, -1).first, At(-1, -1).second), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(5, 9).first, At(5, 9).second), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(-3, -1).first, At(-3, -1).second), kBlue, 2)) << "nothing left of the pivot";
    SDL_FreeSurface(frame);
    half->flipX = true;  // now it reaches far to the left
    frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, At(-3, -1).first, At(-3, -1).second), kRed, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(-1, -1).first, At(-1, -1).second), kBlue, 2));
    SDL_FreeSurface(frame);
}

TEST_F(DrawTest, SlicedSpritesStretchTheirMiddleOnly) {
    auto* r = Sprite("Bar", "sq.svg#white", {0, 0, 0});
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = {100, 20};  // 10 x 2 world units at scale 10
    SDL_Surface* frame = Frame();
    // The bar reaches 5 units to each side and 1 up and down. Both points would give the other
    // result for the unsliced square, which ends at 1.6 in each direction: x = 4.5 would be
    // outside it and y = 1.5 inside.
    EXPECT_TRUE(Near(PixelAt(frame, At(4.5f, 0).first, At(4.5f, 0).second), kWhite, 2));
    EXPECT_TRUE(Near(PixelAt(frame, At(0, 1.5f).first, At(0, 1.5f).second), kBlue, 2));
    SDL_FreeSurface(frame);
    eng::Rect b;
    ASSERT_TRUE(r->WorldBounds(b));
    EXPECT_NEAR(b.w, 10, 1e-3f);
    // Stretched far past its borders, the middle still samples its own texels, not the
    // red neighbour on the page.
    r->transform().SetLocalScale({1, 1, 1});
    // The scale is back to 1, so the size alone now sets the extent: 1040 units are 10.4 world
    // units. The points checked lie in the middle and near the edges.
    r->size = {1040, 1770};  // 10.4 x 17.7 world units
    frame = Frame();
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-4.5f, 7.0f}, {4.5f, -7.0f}, {0.0f, 8.5f}})
        EXPECT_TRUE(Near(PixelAt(frame, At(x, y).first, At(x, y).second), kWhite, 2)) << x << ", " << y;
    SDL_FreeSurface(frame);
}

TEST_F(DrawTest, MasksShowAndHideThroughTheirShapes) {
    // A black darkness over everything, cut by a square mask; a red square visible only inside it.
    auto* dark = Sprite("Dark", "sq.svg#white", {0, 0, 0}, 100);
    dark->color = {0, 0, 0, 1};
    dark->sortingOrder = 5;
    dark->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
    auto* inside = Sprite("Inside", "sq.svg#red", {2, 0, 0}, 20);
    inside->sortingOrder = 6;
    inside->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    // The light covers 0.4 to 3.6 in both directions. The red square covers y from -3.2 to 3.2, so
    // at x = 2 a point at y = 2.5 is in both, y = -1 is in the red square alone, and y = 3.4 is in
    // the light alone.
    eng::GameObject* light = world.Make("Light", {2, 2, 0});
    light->transform().SetLocalScale({10, 10, 1});
    light->AddComponent<eng::SpriteMask>()->sprite = eng::SpriteRef(rendertest::World::Sprite("sq.svg#red"));
    SDL_Surface* frame = Frame();
    // The lambda holds the frame variable by reference, so after a new frame is assigned it reads
    // the new surface. It must not be called between freeing one and assigning the next.
    auto px = [&](float x, float y) { return PixelAt(frame, At(x, y).first, At(x, y).second); };
    EXPECT_TRUE(Near(px(-3, -5), kBlack, 2)) << "the darkness, away from the light";
    EXPECT_TRUE(Near(px(2, 2.5f), kRed, 2)) << "the red square, inside the light";
    EXPECT_TRUE(Near(px(2, -1), kBlack, 2)) << "the red square outside the light is hidden, and dark";
    EXPECT_TRUE(Near(px(2, 3.4f), kBlue, 2)) << "the light cuts the darkness down to the background";
    SDL_FreeSurface(frame);
    // Switched at run time: the darkness no longer cares about masks.
    dark->maskInteraction = eng::MaskInteraction::None;
    frame = Frame();
    EXPECT_TRUE(Near(px(2, 3.4f), kBlack, 2));
    SDL_FreeSurface(frame);
    light->SetActive(false);  // no mask at all: inside-only renderers vanish
    // The darkness goes too, because it ignores masks by now and would cover the blue background
    // that this check looks for.
    dark->gameObject().SetActive(false);
    frame = Frame();
    EXPECT_TRUE(Near(px(2, 2.5f), kBlue, 2));
    SDL_FreeSurface(frame);
    EXPECT_FALSE(renderer->usesBlendModes());  // this was the software renderer's CPU path
}

// Two lights over a darkness, one of them moving; a spark seen only in the lights.
void CheckMovingLights(DrawTest& t) {
    // At scale 100 the square is 32 world units wide and covers the whole screen, which is 10.8 by
    // 19.2.
    auto* dark = t.Sprite("Dark", "sq.svg#white", {0, 0, 0}, 100);
    dark->color = {0, 0, 0, 1};
    dark->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
    auto* spark = t.Sprite("Spark", "sq.svg#red", {0, 0, 0}, 20);  // 6.4 units square, over both lights' paths
    spark->sortingOrder = 1;
    spark->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    auto light = [&](const char* name, eng::Vec3 at) {
        eng::GameObject* o = t.world.Make(name, at);
        o->transform().SetLocalScale({5, 5, 1});  // 1.6 world units square
        o->AddComponent<eng::SpriteMask>()->sprite = eng::SpriteRef(rendertest::World::Sprite("sq.svg#red"));
        return o;
    };
    // This light starts at y = 3.2, just where the spark's square ends, so its cut shows the blue
    // background. The other light lies wholly within the spark's square and shows red.
    light("LightA", {-3, 4, 0});
    eng::GameObject* b = light("LightB", {2, -2, 0});
    struct Probe {
        float x, y;
        SDL_Color want;
    };
    // Each call draws a new frame, so a change made between two calls is seen by the second. The
    // failure text names the renderer because this scene runs on more than one.
    auto check = [&](std::initializer_list<Probe> probes, const char* when) {
        SDL_Surface* frame = t.Frame();
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(PixelAt(frame, DrawTest::At(p.x, p.y).first, DrawTest::At(p.x, p.y).second), p.want, 3))
                << t.renderer->name() << ", " << when << ": at (" << p.x << ", " << p.y << ")";
        SDL_FreeSurface(frame);
    };
    check({{-3, 4, kBlue}, {2, -2, kRed}, {0, 0, kBlack}, {2, 0.5f, kBlack}}, "both lights cut");
    // The new cut reaches 0.8 to each side of the centre. Its old place at (2, -2) has to be black
    // again, which would fail if the cut of the last frame were kept.
    b->transform().SetLocalPosition({0, 0, 0});  // the cut follows the light the next frame
    check({{-3, 4, kBlue}, {0, 0, kRed}, {2, -2, kBlack}, {3, -4, kBlack}}, "one light moved");
}

TEST_F(DrawTest, SeveralMovingLightsCutOneDarkness) { CheckMovingLights(*this); }

// The same frames on the GL renderer, which cuts with blend modes instead of on the CPU.
struct GlDrawTest : DrawTest {
    SDL_Window* window = nullptr;
    // Remembers whether this fixture started SDL video, so that TearDown shuts down only what was
    // started here.
    bool video = false;
    void SetUp() override {
        DrawTest::SetUp();
        video = SDL_VideoInit("offscreen") == 0;
        if (video) window = SDL_CreateWindow("GlDrawTest", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
        std::string error;
        if (window) renderer = eng::Renderer::Create(window, false, &error);
        // Two situations end in a skip: creating the GL renderer failed and left null, or there
        // was no window and the software renderer from the base SetUp is still in place, which
        // uses no blend modes.
        if (!renderer || !renderer->usesBlendModes()) GTEST_SKIP() << "no GL renderer here: " << SDL_GetError();
    }
    // The order matters: the renderer draws into the window and the window belongs to the video
    // system, so they go in that order. Left to the base class, the renderer would be destroyed
    // after its window.
    void TearDown() override {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_VideoQuit();
    }
};

TEST_F(GlDrawTest, SeveralMovingLightsCutOneDarkness) { CheckMovingLights(*this); }

TEST_F(DrawTest, ParticlesBurstFlyAndDie) {
    eng::GameObject* o = world.Make("Sparks");
    auto* p = o->AddComponent<eng::ParticleEmitter>();
    p->sprite = eng::SpriteRef(rendertest::World::Sprite("sq.svg#red"));
    p->loop = false;
    p->duration = 1;
    p->rateOverTime = 0;
    // Each entry is a time and a number of particles: 12 at the start and 8 after half a second.
    p->bursts = {{0, 12}, {0.5f, 8}};
    p->startLifetime = {1.5f, 1.5f};
    p->startSpeed = {2, 2};
    p->startSize = {5, 5};  // 1.6 world units
    p->spread = 0;          // straight up
    p->maxParticles = 15;
    p->Play();
    EXPECT_EQ(p->particleCount(), 12) << "the burst at 0 comes with Play";
    p->Simulate(0.6f);
    // 12 and 8 would be 20, but the limit of 15 leaves room for just 3 of the second burst.
    EXPECT_EQ(p->particleCount(), 15) << "the second burst, capped by maxParticles";
    SDL_Surface* frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, At(0, 1.2f).first, At(0, 1.2f).second), kRed, 2)) << "the first burst, 1.2 up";
    EXPECT_TRUE(Near(PixelAt(frame, At(0, -1.5f).first, At(0, -1.5f).second), kBlue, 2));
    SDL_FreeSurface(frame);
    p->Simulate(1.0f);
    // The clock is at 1.6 s. The 12 first particles lived 1.5 s and are gone; the 3 others were
    // born at 0.5 s and are 1.1 s old. So the emitter has stopped playing but is still alive,
    // until the next half second takes them past 1.5 s as well.
    EXPECT_EQ(p->particleCount(), 3) << "the first burst outlived its 1.5 s";
    EXPECT_FALSE(p->isPlaying()) << "a single cycle ends after its duration";
    EXPECT_TRUE(p->IsAlive());
    p->Simulate(0.5f);
    EXPECT_FALSE(p->IsAlive());

    p->bursts.clear();
    p->rateOverTime = 30;
    p->loop = true;
    // A life of 10 seconds and a limit of 1000 keep deaths and the cap out of the count, so it
    // shows the rate alone: 30 a second for 2 seconds. The duration is still 1, so the emitter has
    // to pass its loop point on the way.
    p->startLifetime = {10, 10};
    p->maxParticles = 1000;
    p->Play();
    p->Simulate(2);
    EXPECT_NEAR(p->particleCount(), 60, 1) << "30 a second, on through the loop";
    // Passing true also removes the living particles at once; they would otherwise have about 8
    // seconds or more left.
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);

    p->startSpeed = {0, 0};
    p->gravity = {0, -10};
    // Emit works on a stopped emitter, and the single particle makes the centre of the bounds its
    // own position. Falling from rest for 0.5 s at 10 gives half of 10 times 0.25, which is 1.25;
    // the tolerance leaves room for the steps of the simulation.
    p->Emit(1);
    p->Simulate(0.5f);
    eng::Rect b;
    ASSERT_TRUE(p->WorldBounds(b));
    EXPECT_NEAR(b.center().y, -1.25f, 0.15f) << "it falls";
}

TEST_F(DrawTest, MultiplyDarkensByItsColour) {
    Sprite("Under", "sq.svg#white", {0, 0, 0}, 30);
    auto* filter = Sprite("Filter", "sq.svg#red", {0, 0, 0}, 10);
    filter->sortingOrder = 1;
    filter->material = eng::BlendMode::Multiply;
    filter->color = {1, 1, 1, 0.5f};  // half strength: white becomes pink
    SDL_Surface* frame = Frame();
    // Red at half strength leaves the red channel alone and halves the other two: 255 becomes 128
    // in green and in blue.
    EXPECT_TRUE(Near(PixelAt(frame, At(0, 0).first, At(0, 0).second), {255, 128, 128, 255}, 3));
    EXPECT_TRUE(Near(PixelAt(frame, At(0, 3).first, At(0, 3).second), kWhite, 2)) << "outside the filter";
    SDL_FreeSurface(frame);
}

TEST_F(DrawTest, TheRewindDistortionShiftsRowsAndSplitsColours) {
    auto* wall = Sprite("Wall", "sq.svg#white", {0, 0, 0}, 100);
    wall->color = {0.5f, 0.5f, 0.5f, 1};
    Sprite("Post", "sq.svg#white", {0, 0, 0}, 10);  // a white square on grey
    eng::GameObject* fx = world.Make("Rewind");
    auto* d = fx->AddComponent<eng::ScreenDistortion>();
    // With the wave at 0 the rows stay where they are, and the colour split can be checked by
    // itself.
    d->wave = 0;
    d->colorDistance = 20;  // canvas units: 2 pixels on this 108-pixel-wide screen
    d->strength = 1;
    SDL_Surface* frame = Frame();
    // The red part moves right, the green-blue part left: the square's right rim is red.
    SDL_Color rim = PixelAt(frame, At(1.65f, 0).first, At(1.65f, 0).second);
    // The point lies just outside the white square, whose edge is at 1.6. The shifted red of the
    // square reaches it, while green stays near the wall's 128.
    EXPECT_GT(rim.r, 200);
    EXPECT_LT(rim.g, 160);
    SDL_FreeSurface(frame);
    // Waving, a plain wall stays plain right to the edges the strips uncover.
    d->wave = 35;
    d->width = 500;
    frame = Frame();
    // Counts the pixels that differ from the grey, in the four outermost columns on each side over
    // all 192 rows. One total gives one failure message instead of up to 1536.
    int seams = 0;
    for (int y = 0; y < 192; ++y)
        for (int x : {0, 1, 2, 3, 104, 105, 106, 107}) seams += !Near(PixelAt(frame, x, y), {128, 128, 128, 255}, 3);
    EXPECT_EQ(seams, 0) << "pixels off the wall's grey at the screen's sides";
    SDL_FreeSurface(frame);
    fx->SetActive(false);
    frame = Frame();
    // The same point is plain wall again once the object is switched off, so the effect leaves
    // nothing behind.
    EXPECT_TRUE(Near(PixelAt(frame, At(1.65f, 0).first, At(1.65f, 0).second), {128, 128, 128, 255}, 2));
    SDL_FreeSurface(frame);
}

TEST(SpritePages, AScreenLargerThanTheDesignDrawsFromTheTwiceSizedPages) {
    // 1200 x 2134: 1.11 pixels per design unit, 111 pixels per world unit.
    rendertest::World world("pages2x", 1200, 2134);
    std::string error;
    auto renderer = eng::Renderer::CreateSoftware(1200, 2134, &error);
    ASSERT_TRUE(renderer) << error;
    world.Make("Camera", {0, 0, -10})->AddComponent<eng::Camera>()->backgroundColor = {0, 0, 1, 1};
    const eng::Sprite* white = rendertest::World::Sprite("sq.svg#white");
    for (auto [name, sprite, x] : {std::tuple{"White", white, -2.0f}, std::tuple{"Red", rendertest::World::Sprite("sq.svg#red"), 2.0f}}) {
        eng::GameObject* o = world.Make(name, {x, 0, 0});
        o->transform().SetLocalScale({10, 10, 1});  // 3.2 world units square
        o->AddComponent<eng::SpriteRenderer>()->sprite = eng::SpriteRef(sprite);
    }
    // The middle of this screen is (600, 1067), and 19.2 world units fill its height of 2134
    // pixels. The fixture's At is written for 108 by 192 and does not fit here.
    auto px = [](SDL_Surface* f, float x, float y) { return PixelAt(f, int(600 + x * 2134 / 19.2f), int(1067 + y * 2134 / 19.2f)); };
    renderer->DrawFrame();
    SDL_Surface* frame = renderer->ReadFrame();
    // The texture is looked up after the first frame has been drawn, since finding a sprite in the
    // catalogue does not load one.
    ASSERT_NE(renderer->textures().For(*white), nullptr);
    EXPECT_EQ(renderer->textures().For(*white)->width, 128) << "the 2x page";
    // Near every edge of each sprite: a wrong scale of the region would show the other colour.
    for (float dx : {-1.45f, 0.0f, 1.45f})
        for (float dy : {-1.45f, 1.45f}) {
            // The squares reach 1.6 from their centres, so 1.45 is about 17 pixels inside the
            // edge.
            EXPECT_TRUE(Near(px(frame, -2 + dx, dy), kWhite, 2)) << "white at " << dx << ", " << dy;
            EXPECT_TRUE(Near(px(frame, 2 + dx, dy), kRed, 2)) << "red at " << dx << ", " << dy;
        }
    EXPECT_TRUE(Near(px(frame, 0, 0), kBlue, 2));
    SDL_FreeSurface(frame);
    eng::Screen::Set(1080, 1920);  // the design size: back to the 1x pages
    // The page is chosen again when drawing: after the change of size the next frame takes the
    // page of 64 pixels instead of 128, without a new renderer.
    renderer->DrawFrame();
    EXPECT_EQ(renderer->textures().For(*white)->width, 64);
}

TEST_F(DrawTest, AScreenshotIsADesignSizedPngInANewFolder) {
    Sprite("Red", "sq.svg#red", {0, 0, 0});
    // Neither folder exists yet, so Screenshot has to create both levels.
    std::filesystem::path file = world.sprites.root / "shots" / "deep" / "frame.png";
    std::string error;
    ASSERT_TRUE(renderer->Screenshot(file.string(), &error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    // The picture is 1080 by 1920 although the screen of this test is 108 by 192; a screenshot
    // does not depend on the size of the window.
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    eng::Color c;
    // The position is given in canvas units, so (540, 960) is the centre, where the red square
    // stands. A point outside the 1080 units of width is refused with false, as the x of 2000
    // shows below.
    ASSERT_TRUE(renderer->ScreenshotPixel({540, 960}, c, &error)) << error;
    EXPECT_NEAR(c.r, 1, 0.01f);
    EXPECT_NEAR(c.b, 0, 0.01f);
    ASSERT_TRUE(renderer->ScreenshotPixel({10, 10}, c, &error)) << error;
    EXPECT_NEAR(c.b, 1, 0.01f) << "the camera's blue background";
    EXPECT_FALSE(renderer->ScreenshotPixel({2000, 10}, c, &error));
    EXPECT_EQ(eng::Screen::width(), 108) << "the screen is back to its own size";
}

TEST_F(DrawTest, ColourAlphaAndSizeTweenAndDieWithTheirObject) {
    auto* r = Sprite("Bar", "sq.svg#white", {0, 0, 0});
    r->drawMode = eng::SpriteDrawMode::Sliced;
    eng::TweenColor(r, {1, 0.84f, 0, 1}, 0.5f, eng::Ease::Linear);  // gold
    eng::TweenSize(r, {96, 32}, 0.5f, eng::Ease::Linear);
    // 15 frames of a sixtieth are 0.25 s, half of each tween. Blue is then halfway from 1 to 0,
    // and the width halfway from the sprite's own 32 to 96, which is 64.
    for (int i = 0; i < 15; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_NEAR(r->color.b, 0.5f, 0.05f) << "halfway";
    EXPECT_NEAR(r->DrawnSize().x, 64, 2);
    // 30 more frames go well past the end. The tweens must stop exactly on their targets, hence
    // the plain equality below.
    for (int i = 0; i < 30; ++i) world.runtime.Frame(1.0 / 60);
    EXPECT_EQ(r->color, (eng::Color{1, 0.84f, 0, 1}));
    EXPECT_EQ(r->DrawnSize(), (eng::Vec2{96, 32}));
    r->color = {0, 0, 1, 0.25f};
    eng::Tween fade = eng::TweenAlpha(r, 1, 1, eng::Ease::Linear);
    for (int i = 0; i < 30; ++i) world.runtime.Frame(1.0 / 60);
    // Half of the one-second fade has passed, so alpha is halfway from 0.25 to 1.
    EXPECT_NEAR(r->color.a, 0.625f, 0.03f);
    EXPECT_EQ(r->color.b, 1) << "only the alpha moves";
    r->gameObject().SetActive(false);
    // The fade had half a second to run, so it was ended by the object being switched off and not
    // by reaching its end. The handle can still be asked afterwards.
    EXPECT_FALSE(fade.IsActive()) << "switched off with its object";
}

namespace {

TEST_F(DrawTest, APictureThatWouldNotChangeIsNotDrawnAgain) {
    auto* sprite = Sprite("Ball", "sq.svg#red", {0, 0, 0});
    renderer->SetDrawEveryFrame(true);
    renderer->SetSkipUnchanged(true);
    renderer->EndFrame();
    renderer->EndFrame();
    EXPECT_EQ(renderer->framesDrawn(), 1u) << "at rest, the first frame only";
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up, as no case undoes its own. After the last one the ball is white, half
    // transparent, flipped, moved by 0.1 and switched off, on a green background; the pixel check
    // at the end depends on that state. The last case changes nothing in the scene and asks for a
    // redraw outright.
    const Case cases[] = {
        {"moved by a pixel", [&] { sprite->transform().SetLocalPosition({0.1f, 0, 0}); }},
        {"tinted", [&] { sprite->color = {1, 1, 1, 0.5f}; }},
        {"another sprite", [&] { sprite->sprite = eng::SpriteRef(rendertest::World::Sprite("sq.svg#white")); }},
        {"flipped", [&] { sprite->flipX = true; }},
        {"switched off", [&] { sprite->SetEnabled(false); }},
        {"a new background", [&] { eng::Camera::main()->backgroundColor = {0, 1, 0, 1}; }},
        {"uncovered", [&] { renderer->RequestRedraw(); }},
    };
    std::uint64_t drawn = renderer->framesDrawn();
    for (const Case& c : cases) {
        c.change();
        // The first call has to draw the change. The second finds the same picture and must not
        // draw, so the count grows by exactly one.
        renderer->EndFrame();
        renderer->EndFrame();
        EXPECT_EQ(renderer->framesDrawn(), drawn + 1) << c.what << ": drawn once, then at rest again";
        drawn = renderer->framesDrawn();
    }
    renderer->SetPaused(true);
    // The ball is switched on while drawing is paused. The change must not be lost: the first
    // frame after the pause shows it.
    sprite->SetEnabled(true);
    renderer->EndFrame();
    EXPECT_EQ(renderer->framesDrawn(), drawn) << "paused (minimised): nothing is drawn";
    renderer->SetPaused(false);
    renderer->EndFrame();
    renderer->EndFrame();
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1) << "shown again: drawn once";
    // No frame is drawn here. ReadFrame returns the last picture, so the check sees what was left
    // on the screen after drawing was skipped.
    SDL_Surface* frame = renderer->ReadFrame();
    auto [x, y] = At(0.1f, 0);
    EXPECT_TRUE(Near(PixelAt(frame, x, y), {128, 255, 128, 255}, 3)) << "the last change is on screen: half white on green";
    SDL_FreeSurface(frame);
}

}  // namespace
