/*
 * Checks how a scrolled texture is cut into tiles, how large its quad is in the world, and how a
 * fade's coverage moves with time. The cutting tests draw into a context that records the pieces
 * instead of painting them, so they compare plain numbers without a scene. The other two build a
 * small scene in a runtime, and the fade test steps it in 1/60 s frames.
 */
#include "game/stage/ScrollTexture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/stage/FadeOverlay.h"

namespace {

// Keeps what would be drawn: the texture region and where its corners land.
class RecordingContext : public eng::RenderContext {
public:
    // One drawn piece. A cut tile is shorter in both its texture range and its drawn range.
    struct Piece {
        float u0, u1;    // texture x, pixels of the page
        float x0, x1;    // drawn x, pass units
        float y0, y1;
    };
    // Kept in drawing order; the expected strips are compared by index, from left to right.
    std::vector<Piece> pieces;

    void DrawSprite(const eng::Sprite& s, const eng::Affine2& m, eng::Color, bool, bool) override {
        // Opposite corners relative to the pivot, then transformed: a pivot of (0.5, 1) gives x
        // from minus half to half the width and y from minus the height to 0. Two corners describe
        // the piece as long as the transform does not rotate.
        eng::Vec2 a = m.Apply({-s.pivot.x * s.size.x, -s.pivot.y * s.size.y});
        eng::Vec2 b = m.Apply({(1 - s.pivot.x) * s.size.x, (1 - s.pivot.y) * s.size.y});
        pieces.push_back({s.uv.x, s.uv.x + s.uv.w, a.x, b.x, a.y, b.y});
    }
    void DrawSlicedSprite(const eng::Sprite&, const eng::Affine2&, eng::Vec2, eng::Color) override {}
    void FillPolygon(const std::vector<eng::Vec2>&, eng::Color) override {}
    void DrawLines(const std::vector<eng::Vec2>&, bool, eng::Color, float) override {}
    float unitScale() const override { return 1; }
    void SetBlend(eng::BlendMode) override {}
    float PixelsPerUnit() const override { return 1; }
};

eng::Sprite Tile() {
    eng::Sprite s;
    s.size = {860, 228};
    // The region starts at 100 and not at 0, so a cut that forgets the sprite's place on its page
    // gives wrong u values.
    s.uv = {100, 40, 860, 228};  // somewhere on its page
    return s;
}

TEST(ScrollTexture, CutsTheTilesAtTheOffset) {
    struct Case {
        struct Strip {
            float u0, u1, x0, x1;  // y is the whole frame
        };
        // The offset counts in tiles. At 0.25 the cut lies 0.25 * 860 = 215 pixels in, so the
        // first piece starts at u 315 and is 75 wide, a whole tile follows, and the missing 25 are
        // filled from u 100 to 315.
        float tiles, offset;
        std::vector<Strip> expected;
    };
    // A frame 200 wide: two tiles of 100.
    const Case cases[] = {
        {2, 0, {{100, 960, 0, 100}, {100, 960, 100, 200}}},
        {2, 0.25f, {{315, 960, 0, 75}, {100, 960, 75, 175}, {100, 315, 175, 200}}},
        // Whole turns do not show; a negative offset shifts the other way.
        {2, 3.25f, {{315, 960, 0, 75}, {100, 960, 75, 175}, {100, 315, 175, 200}}},
        {1.5f, -0.5f, {{530, 960, 0, 66.667f}, {100, 960, 66.667f, 200}}},
    };
    // In the last case a tile is 200 / 1.5 = 133.33 wide and -0.5 wraps to 0.5, so half a tile
    // from u 530 is followed by a whole one.
    for (const Case& c : cases) {
        SCOPED_TRACE("tiles " + std::to_string(c.tiles) + " offset " + std::to_string(c.offset));
        RecordingContext context;
        DrawScrolledSprite(context, Tile(), {}, {0, -50, 200, 60}, c.tiles, c.offset, eng::Color::White());
        // Fatal, since the loop below indexes both lists with one counter.
        ASSERT_EQ(context.pieces.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& got = context.pieces[i];
            const auto& want = c.expected[i];
            EXPECT_NEAR(got.u0, want.u0, 0.01f) << "piece " << i;
            EXPECT_NEAR(got.u1, want.u1, 0.01f) << "piece " << i;
            EXPECT_NEAR(got.x0, want.x0, 0.01f) << "piece " << i;
            EXPECT_NEAR(got.x1, want.x1, 0.01f) << "piece " << i;
            EXPECT_NEAR(got.y0, -50, 0.01f);
            EXPECT_NEAR(got.y1, 10, 0.01f);
        }
    }
}

TEST(ScrollTexture, DrawsNothingForAnEmptyFrameOrTiling) {
    RecordingContext context;
    DrawScrolledSprite(context, Tile(), {}, {0, 0, 0, 60}, 2, 0, eng::Color::White());
    // With zero tiles the width of a tile, frame width over tiles, has no value, so this has to
    // end before the division.
    DrawScrolledSprite(context, Tile(), {}, {0, 0, 200, 60}, 0, 0, eng::Color::White());
    EXPECT_TRUE(context.pieces.empty());
}

TEST(ScrollTexture, WorldQuadIsOneWorldUnitScaledByTheObject) {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Test");
    eng::GameObject* box = scene->CreateObject("Box", nullptr);
    box->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::GameObject* ground = scene->CreateObject("Ground", &box->transform());
    ground->transform().SetLocalScale({6880, 228, 1});
    auto* r = ground->AddComponent<ScrollTextureRenderer>();
    eng::Sprite tile = Tile();
    r->sprite = eng::SpriteRef(&tile);
    r->pivot = {0.5f, 1};
    eng::Rect bounds;
    ASSERT_TRUE(r->WorldBounds(bounds));
    // 6880 x 228 canvas units, hanging from its top edge.
    EXPECT_NEAR(bounds.x, -34.4f, 1e-3f);
    // Both scales multiply: 6880 * 0.01 = 68.8, and the centered pivot puts the left edge at
    // -34.4. The tile's own 860 pixels do not enter into it.
    EXPECT_NEAR(bounds.w, 68.8f, 1e-3f);
    EXPECT_NEAR(bounds.y, -2.28f, 1e-3f);
    EXPECT_NEAR(bounds.h, 2.28f, 1e-3f);
}

TEST(FadeOverlay, SweepsAtTheRateOfAFullFade) {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Test");
    eng::GameObject* o = scene->CreateObject("Fade", nullptr);
    auto* image = o->AddComponent<eng::Image>();
    auto* fade = o->AddComponent<FadeOverlay>();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 60);
    };
    EXPECT_FALSE(image->enabled());  // invisible until it fades in

    fade->SetColor({0.2f, 0.4f, 0.6f, 1});
    fade->FadeIn(0.5f);
    frames(15);
    // 15 frames are 0.25 s, half of the 0.5 s fade. The coverage takes the place of the color's
    // alpha, while the other channels stay as set.
    EXPECT_NEAR(fade->coverage(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color.b, 0.6f, 1e-6f);
    EXPECT_TRUE(image->enabled());

    // From halfway, a 1 s fade-out takes half a second; a new fade replaces the running one.
    fade->FadeOut(1);
    frames(15);
    // The rate is one full coverage per second, so 0.25 s takes 0.5 down to 0.25.
    EXPECT_NEAR(fade->coverage(), 0.25f, 1e-3f);
    EXPECT_TRUE(fade->isFading());
    frames(15);
    EXPECT_FLOAT_EQ(fade->coverage(), 0);
    EXPECT_FALSE(fade->isFading());
    EXPECT_FALSE(image->enabled());

    // The quick fade-out between chapters is over in one frame.
    fade->FadeIn(0.5f);
    // 40 frames are 0.67 s, longer than the fade, so the overlay is fully covering before the next
    // call.
    frames(40);
    // 0.01 s is shorter than one 1/60 s frame, so the step overshoots and the coverage has to stop
    // at exactly 0.
    fade->FadeOut(0.01f);
    frames(1);
    EXPECT_FLOAT_EQ(fade->coverage(), 0);
}

}  // namespace
