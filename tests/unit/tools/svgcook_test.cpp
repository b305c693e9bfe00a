/*
 * Checks SVG cooking at three levels: whole files turned into JSON fragments and PNG pages, the
 * tag scanner alone, and the atlas packer alone. The file-based tests write sources under src,
 * cook them into out, then compare the returned fragment with the markup and read pixels back from
 * the pages. A sprite's rect in the fragment is the link between the two, since it says where on
 * the page to sample. Merging, scanning and packing are tested on values held in memory.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "atlas.h"
#include "cook.h"
#include "svg_scan.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Gives each test its own src and out tree. The helpers take names relative to src, so the string
// that wrote a file also cooks it and begins its sprite names.
class SvgCook : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name keeps the directories of this fixture's tests apart, so tests
        // run as parallel processes do not delete each other's files.
        m_dir = fs::path(::testing::TempDir()) / ("svgcook_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown may have left files here, and a stale page could make a
        // check pass.
        fs::remove_all(m_dir);
        // Only src is made here. The out directory and its subdirectories have to come from the
        // cook.
        fs::create_directories(m_dir / "src");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = m_dir / "src" / name;
        // A name may hold a directory, as props/sheet.svg does, and ofstream does not create
        // missing parents.
        fs::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // cook reads it.
        std::ofstream(p) << text;
        return p.string();
    }
    bool Cook(const std::string& name, Json& fragment, std::string* error) {
        // The name goes in twice: within the path to read, and alone as the name the sprites
        // carry, as in props/sheet.svg#panel.
        return svgcook::CookFile((m_dir / "src" / name).string(), name, (m_dir / "out").string(), fragment, error);
    }
    std::string CookError(const std::string& name) {
        Json fragment;
        std::string error;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. The caller still gets a string to examine.
        EXPECT_FALSE(Cook(name, fragment, &error)) << name << " cooked although it should not";
        return error;
    }
    // Reads back one pixel of a cooked page: straight RGBA.
    std::array<int, 4> PixelOf(const std::string& page, int x, int y) {
        png_image image{};
        // libpng's simplified reader wants a zeroed struct with the version set before the first
        // call, otherwise it refuses to read.
        image.version = PNG_IMAGE_VERSION;
        std::string path = (m_dir / "out" / page).string();
        EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        // Set after begin_read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
        // which works out the buffer size from this field.
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means tightly packed rows, which the offset below relies on. On a page
        // 300 wide, pixel (2, 1) starts at byte (300 + 2) * 4 = 1208.
        png_image_finish_read(&image, nullptr, px.data(), 0, nullptr);
        size_t at = (size_t(y) * image.width + size_t(x)) * 4;
        return {px[at], px[at + 1], px[at + 2], px[at + 3]};
    }
    fs::path m_dir;
};

// In document units the panel covers x 10 to 110 and y 10 to 70. The ball's group moves and
// doubles it to x 150 to 250 and y 20 to 120. The post covers x 10 to 30 and y 110 to 190. The
// tests below depend on these numbers.
const char* kSheet = R"SVG(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
  <!-- a comment with <rect id="fake" data-sprite=""/> inside is not a sprite -->
  <rect id="panel" data-sprite="" data-border="20" x="10" y="10" width="100" height="60" rx="20" fill="#3a8ad6"/>
  <g transform="translate(150 20) scale(2)">
    <circle id="ball" data-sprite="" data-pivot="0.5 0" cx="25" cy="25" r="25" fill="#f4a13b"/>
  </g>
  <rect id="post" data-sprite="" data-origin="20 190" x="10" y="110" width="20" height="80" fill="#2f6e3b"/>
</svg>)SVG";

}  // namespace

TEST_F(SvgCook, CooksTheWholeFileAndEveryMarkedElement) {
    Write("props/sheet.svg", kSheet);
    Json f;
    std::string error;
    ASSERT_TRUE(Cook("props/sheet.svg", f, &error)) << error;
    // The file itself plus panel, ball and post. The rect inside the comment must not add a fifth.
    ASSERT_EQ(f["sprites"].size(), 4u);
    std::map<std::string, Json> byName;
    for (const Json& s : f["sprites"]) byName[s["name"]] = s;
    ASSERT_TRUE(byName.count("props/sheet.svg"));
    ASSERT_TRUE(byName.count("props/sheet.svg#panel"));
    EXPECT_FALSE(byName.count("props/sheet.svg#fake"));
    EXPECT_EQ(byName["props/sheet.svg"]["size"], Json({300, 200}));
    EXPECT_EQ(byName["props/sheet.svg#panel"]["size"], Json({100, 60}));
    // One number in data-border stands for all four sides.
    EXPECT_EQ(byName["props/sheet.svg#panel"]["border"], Json({20, 20, 20, 20}));
    // Measured in the document, so the scaled group doubles the ball.
    EXPECT_EQ(byName["props/sheet.svg#ball"]["size"], Json({100, 100}));
    // Pivots are fractions of the sprite's box with y counted up from the bottom. For the post, x
    // is (20 - 10) / 20 = 0.5, and y is 0 because 190 is its lower edge.
    EXPECT_EQ(byName["props/sheet.svg#ball"]["pivot"], Json({0.5, 0.0}));
    // data-origin (20, 190) is the post's bottom centre.
    EXPECT_EQ(byName["props/sheet.svg#post"]["pivot"], Json({0.5, 0.0}));
    ASSERT_EQ(f["pages"].size(), 1u);
    EXPECT_EQ(f["pages"][0]["texture"], "props/sheet.png");
    EXPECT_EQ(f["pages"][0]["texture2x"], "props/sheet@2x.png");
    EXPECT_TRUE(fs::is_regular_file(m_dir / "out" / "props" / "sheet@2x.png"));

    // The panel's middle is its fill colour at both scales.
    const Json& r = byName["props/sheet.svg#panel"]["rect"];
    // Half of the panel's 100 x 60, added to its corner on the page. The middle stays clear of the
    // rounded corners and blended edges, so the colour can be compared exactly.
    int cx = r[0].get<int>() + 50, cy = r[1].get<int>() + 30;
    EXPECT_EQ(PixelOf("props/sheet.png", cx, cy), (std::array<int, 4>{0x3a, 0x8a, 0xd6, 255}));
    // The 2x page has the same layout at twice the coordinates, so one rect serves both textures.
    EXPECT_EQ(PixelOf("props/sheet@2x.png", cx * 2, cy * 2), (std::array<int, 4>{0x3a, 0x8a, 0xd6, 255}));
}

TEST_F(SvgCook, AStraightStrokedLineKeepsItsBoxAwayFromTheOrigin) {
    // librsvg measures a zero-height path as reaching (0, 0); the box must be the paint only.
    Write("mark.svg", R"SVG(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">
      <g id="dash" data-sprite=""><circle cx="300" cy="300" r="20" fill="#ffffff"/>
        <path d="M 270 300 L 330 300" stroke="#333333" stroke-width="10" stroke-linecap="round"/></g></svg>)SVG");
    Json f;
    std::string error;
    ASSERT_TRUE(Cook("mark.svg", f, &error)) << error;
    for (const Json& s : f["sprites"])
        if (s["name"] == "mark.svg#dash") {
            const Json& size = s["size"];
            // The line runs from 270 to 330 and its round caps add 5 at each end, giving 70. The
            // circle gives the height, 280 to 320. A box stretched to the origin would be about
            // 335 x 320, far outside the tolerance.
            EXPECT_NEAR(size[0].get<double>(), 70, 2);
            EXPECT_NEAR(size[1].get<double>(), 40, 2);
            // Leaving here is the only way to pass; running off the end of the loop means the
            // sprite was not cooked.
            return;
        }
    ADD_FAILURE() << "no sprite mark.svg#dash";
}

TEST_F(SvgCook, TransparentEdgesCarryTheEdgeColour) {
    Write("dot.svg", R"SVG(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
      <circle cx="20" cy="20" r="15" fill="#ff0000"/></svg>)SVG");
    Json f;
    std::string error;
    ASSERT_TRUE(Cook("dot.svg", f, &error)) << error;
    // Nothing is marked, so the one sprite is the whole file. The circle's top is at y = 20 - 15 =
    // 5, which puts the sampled row 3 two pixels above it.
    const Json& r = f["sprites"][0]["rect"];
    // Just outside the circle: invisible, but red, so filtering does not draw a dark rim.
    auto p = PixelOf("dot.png", r[0].get<int>() + 20, r[1].get<int>() + 3);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[0], 255);
}

TEST_F(SvgCook, ProblemsNameTheFileAndTheElement) {
    Write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"5\"");
    Write("noid.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n<rect data-sprite=\"\" width=\"5\" height=\"5\"/></svg>");
    Write("badpivot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"r\" data-sprite=\"\" data-pivot=\"half\" width=\"5\" height=\"5\"/></svg>");
    // A border of 4 on both sides needs 8, more than the 6 the rect has.
    Write("bigborder.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"r\" data-sprite=\"\" data-border=\"4\" width=\"6\" height=\"6\"/></svg>");
    Write("empty.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g id=\"nothing\" data-sprite=\"\"/></svg>");
    Write("sheet.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" data-sheet=\"\" width=\"10\" height=\"10\"><rect width=\"5\" height=\"5\"/></svg>");
    Write("lamp.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"base\" width=\"5\" height=\"5\"/></svg>");
    // This companion file describes a sprite called shade, while lamp.svg only has an element
    // called base.
    Write("lamp.svg.json", R"({"sprites": {"shade": {"pivot": [0.5, 0]}}})");
    struct Case {
        const char* file;
        // Each of these must occur somewhere in the message, so its wording can change around
        // them.
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"broken.svg", {"broken.svg"}},
        {"noid.svg", {"noid.svg:2", "no id"}},
        {"badpivot.svg", {"badpivot.svg#r", "data-pivot"}},
        {"bigborder.svg", {"bigborder.svg#r", "border"}},
        {"empty.svg", {"empty.svg#nothing", "paints nothing"}},
        {"sheet.svg", {"sheet.svg", "no sprite"}},
        {"lamp.svg", {"lamp.svg", "\"shade\""}},
    };
    for (const Case& c : cases) {
        std::string error = CookError(c.file);
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.file << ": " << error;
    }
}

TEST_F(SvgCook, MergeRefusesOneNameFromTwoFiles) {
    // Empty page objects will do, as the checks here look only at how many pages there are and how
    // sprites are renumbered.
    Json a = {{"file", "a.svg"}, {"pages", Json::array({Json::object()})},
              {"sprites", Json::array({{{"name", "x.svg"}, {"page", 0}}})}};
    Json b = {{"file", "b.svg"}, {"pages", Json::array({Json::object(), Json::object()})},
              {"sprites", Json::array({{{"name", "y.svg"}, {"page", 1}}})}};
    Json manifest;
    std::string error;
    ASSERT_TRUE(svgcook::MergeFragments({a, b}, manifest, &error)) << error;
    EXPECT_EQ(manifest["pages"].size(), 3u);
    EXPECT_EQ(manifest["sprites"][1]["page"], 2);  // b's page 1 after a's one page
    // The same fragment under another file name, so both claim y.svg. The message has to name both
    // files.
    Json c = b;
    c["file"] = "c.svg";
    EXPECT_FALSE(svgcook::MergeFragments({b, c}, manifest, &error));
    EXPECT_NE(error.find("b.svg"), std::string::npos) << error;
    EXPECT_NE(error.find("c.svg"), std::string::npos) << error;
}

TEST(SvgScan, ReadsTagsAndSkipsMarkupThatIsNotATag) {
    svgcook::SvgScan scan;
    std::string error;
    ASSERT_TRUE(svgcook::ScanSvg("<?xml version=\"1.0\"?>\n<!DOCTYPE svg>\n<svg width='5'>\n<![CDATA[ <g data-sprite=''/> ]]>\n"
                                 "<g id=\"a\" data-sprite=\"\" data-pivot=\"0 1\"/></svg>",
                                 scan, &error)) << error;
    EXPECT_EQ(scan.root.Get("width"), "5");
    // The g inside the CDATA block carries data-sprite too, so a count of one shows that it was
    // skipped.
    ASSERT_EQ(scan.sprites.size(), 1u);
    EXPECT_EQ(scan.sprites[0].Get("id"), "a");
    EXPECT_EQ(scan.sprites[0].line, 5);
    EXPECT_FALSE(svgcook::ScanSvg("<svg><!-- open", scan, &error));
    EXPECT_NE(error.find("comment"), std::string::npos);
}

TEST(SvgAtlas, PlacesEverySpriteOnceInsideItsPageWithItsGutter) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        size_t mostPages;
        int maxSide = 256;
    };
    std::vector<std::pair<int, int>> many;
    // Fixed arithmetic gives varied sizes that are the same on every run: widths 20 to 109,
    // heights 15 to 84. The first two are 20 x 15 and 57 x 68.
    for (int i = 0; i < 60; ++i) many.emplace_back(20 + (i * 37) % 90, 15 + (i * 53) % 70);
    // Some sizes sit on a limit: 252 plus a gutter of 2 on each side is exactly 256, and two
    // sprites of 200 cannot share a page side of 256.
    const Case cases[] = {
        {"one sprite", {{120, 80}}, 1},
        {"mixed sizes", many, 1, 1024},
        {"mixed sizes over a few small pages", many, 5},  // 3.2 pages of sprite
        {"a sprite as wide as the page", {{252, 10}, {30, 30}, {40, 20}}, 1},
        {"more than one page holds", {{200, 200}, {200, 200}, {200, 200}}, 3},
        {"zero-sized sprites", {{0, 0}, {10, 0}, {5, 5}}, 1},
    };
    const int gutter = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int maxSide = c.maxSide;
        svgcook::AtlasPacker packer(maxSide, gutter);
        std::vector<svgcook::Placement> places;
        std::string error;
        ASSERT_TRUE(packer.Pack(c.sizes, places, &error)) << error;
        ASSERT_EQ(places.size(), c.sizes.size());
        EXPECT_LE(packer.pages().size(), c.mostPages);
        for (const auto& page : packer.pages()) {
            EXPECT_LE(page.w, maxSide);
            EXPECT_LE(page.h, maxSide);
        }
        for (size_t i = 0; i < places.size(); ++i) {
            const svgcook::Placement& p = places[i];
            EXPECT_EQ(p.w, c.sizes[i].first);
            EXPECT_EQ(p.h, c.sizes[i].second);
            // ASSERT, because the next line indexes with this value. The cast turns a negative
            // page into a huge number, which fails as well.
            ASSERT_LT(size_t(p.page), packer.pages().size());
            const auto& page = packer.pages()[size_t(p.page)];
            EXPECT_GE(p.x, gutter) << i;
            EXPECT_GE(p.y, gutter) << i;
            EXPECT_LE(p.x + p.w + gutter, page.w) << i;
            EXPECT_LE(p.y + p.h + gutter, page.h) << i;
            for (size_t j = 0; j < i; ++j) {
                const svgcook::Placement& q = places[j];
                if (q.page != p.page) continue;
                // One axis with a full gutter between the two is enough. Neighbours may share that
                // gutter: after a sprite at x = 2 with width 30, the next can start at 34.
                bool apart = p.x + p.w + gutter <= q.x || q.x + q.w + gutter <= p.x || p.y + p.h + gutter <= q.y ||
                             q.y + q.h + gutter <= p.y;
                EXPECT_TRUE(apart) << "sprites " << j << " and " << i << " touch";
            }
        }
    }
}

TEST(SvgAtlas, PagesAreNotMuchLargerThanWhatTheyHold) {
    // Sixty assorted sprites: the page should be mostly sprite.
    std::vector<std::pair<int, int>> sizes;
    long area = 0;
    for (int i = 0; i < 60; ++i) {
        sizes.emplace_back(40 + (i * 37) % 200, 30 + (i * 53) % 160);
        area += long(sizes.back().first) * sizes.back().second;
    }
    svgcook::AtlasPacker packer(2048, 2);
    std::vector<svgcook::Placement> places;
    ASSERT_TRUE(packer.Pack(sizes, places, nullptr));
    // The ratio below looks at the first page only, so everything has to be on it.
    ASSERT_EQ(packer.pages().size(), 1u);
    long page = long(packer.pages()[0].w) * packer.pages()[0].h;
    EXPECT_GT(double(area) / double(page), 0.8) << packer.pages()[0].w << " x " << packer.pages()[0].h;
}

TEST(SvgAtlas, ASpriteLargerThanAPageIsRefusedWithItsSize) {
    svgcook::AtlasPacker packer(256, 2);
    std::vector<svgcook::Placement> places;
    std::string error;
    // The first sprite fits, so the message must pick out the second.
    EXPECT_FALSE(packer.Pack({{10, 10}, {300, 40}}, places, &error));
    EXPECT_NE(error.find("300 x 40"), std::string::npos) << error;
}
