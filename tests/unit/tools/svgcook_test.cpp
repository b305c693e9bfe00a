/*
 * Runs the SVG cooker on small documents and checks the JSON fragment, the PNG pages and the error
 * texts it gives back. A test puts its source under m_dir/src with Write, cooks it into m_dir/out
 * with Cook and only then looks at the fragment or, through PixelOf, at the finished page. The
 * merge test hands made-up fragments to MergeFragments and the scan test gives ScanSvg a string,
 * so neither of them needs a file.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "cook.h"
#include "svg_scan.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Gives each test a folder named after it. The folder is emptied before the test as well, in case
// a run that was cut short left pages behind that would pass for fresh ones.
class SvgCook : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) / ("svgcook_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "src");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The name may contain folders, which are created first. The temporary stream closes at the
    // end of its statement, so the file is complete when the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = m_dir / "src" / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    // The name goes in twice: as part of the path to read, and by itself as the name from which
    // sprites and pages get theirs ("props/sheet.svg" gives "props/sheet.png").
    bool Cook(const std::string& name, Json& fragment, std::string* error) {
        return svgcook::CookFile((m_dir / "src" / name).string(), name, (m_dir / "out").string(), fragment, error);
    }
    std::string CookError(const std::string& name) {
        Json fragment;
        std::string error;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_FALSE(Cook(name, fragment, &error)) << name << " cooked although it should not";
        return error;
    }
    // Reads back one pixel of a cooked page: straight RGBA.
    std::array<int, 4> PixelOf(const std::string& page, int x, int y) {
        // libpng's simplified reader wants the struct zeroed and its version set before the first
        // call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        std::string path = (m_dir / "out" / page).string();
        EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        // Set between the two calls, this makes libpng convert to 8-bit RGBA whatever the file
        // itself holds.
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means rows without padding, which the index below relies on.
        png_image_finish_read(&image, nullptr, px.data(), 0, nullptr);
        size_t at = (size_t(y) * image.width + size_t(x)) * 4;
        return {px[at], px[at + 1], px[at + 2], px[at + 3]};
    }
    fs::path m_dir;
};

// Three marked elements and one decoy inside a comment. The ball's radius of 25 is doubled by its
// group, giving a box of 100 by 100. The post covers x 10 to 30 and y 110 to 190, so its origin
// (20, 190) is halfway across and at the bottom: pivot (0.5, 0), with pivot y counted upwards from
// the bottom edge.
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
    // The three marked elements and the file as a whole, which goes by the bare file name.
    ASSERT_EQ(f["sprites"].size(), 4u);
    std::map<std::string, Json> byName;
    // Collected by name so that the checks do not depend on the order of the sprites.
    for (const Json& s : f["sprites"]) byName[s["name"]] = s;
    ASSERT_TRUE(byName.count("props/sheet.svg"));
    ASSERT_TRUE(byName.count("props/sheet.svg#panel"));
    EXPECT_FALSE(byName.count("props/sheet.svg#fake"));
    EXPECT_EQ(byName["props/sheet.svg"]["size"], Json({300, 200}));
    EXPECT_EQ(byName["props/sheet.svg#panel"]["size"], Json({100, 60}));
    // The single number in data-border counts for all four sides.
    EXPECT_EQ(byName["props/sheet.svg#panel"]["border"], Json({20, 20, 20, 20}));
    // Measured in the document, so the scaled group doubles the ball.
    EXPECT_EQ(byName["props/sheet.svg#ball"]["size"], Json({100, 100}));
    EXPECT_EQ(byName["props/sheet.svg#ball"]["pivot"], Json({0.5, 0.0}));
    // data-origin (20, 190) is the post's bottom centre.
    EXPECT_EQ(byName["props/sheet.svg#post"]["pivot"], Json({0.5, 0.0}));
    ASSERT_EQ(f["pages"].size(), 1u);
    EXPECT_EQ(f["pages"][0]["texture"], "props/sheet.png");
    EXPECT_EQ(f["pages"][0]["texture2x"], "props/sheet@2x.png");
    EXPECT_TRUE(fs::is_regular_file(m_dir / "out" / "props" / "sheet@2x.png"));

    // The panel's middle is its fill colour at both scales.
    const Json& r = byName["props/sheet.svg#panel"]["rect"];
    // The rect gives the place on the 1x page. Half of 100 by 60 leads to the panel's middle, well
    // away from the round corners and their blended edge pixels, and the 2x page has the same
    // layout with both coordinates doubled.
    int cx = r[0].get<int>() + 50, cy = r[1].get<int>() + 30;
    EXPECT_EQ(PixelOf("props/sheet.png", cx, cy), (std::array<int, 4>{0x3a, 0x8a, 0xd6, 255}));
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
            // The line runs from 270 to 330 and its round caps add 5 at each end, so 70 wide; the
            // circle makes it 40 high. A box that reached back to (0, 0) would be about 335 by
            // 320. The tolerance of 2 leaves room for softened edges.
            EXPECT_NEAR(size[0].get<double>(), 70, 2);
            EXPECT_NEAR(size[1].get<double>(), 40, 2);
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
    // No element is marked, so the first sprite is the whole file.
    const Json& r = f["sprites"][0]["rect"];
    // Just outside the circle: invisible, but red, so filtering does not draw a dark rim.
    auto p = PixelOf("dot.png", r[0].get<int>() + 20, r[1].get<int>() + 3);
    // The circle's top is at y = 20 - 15 = 5, so row 3 lies clear of it. PixelOf gives straight
    // alpha, which is why a colour can still be read where alpha is 0.
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[0], 255);
}

TEST_F(SvgCook, ProblemsNameTheFileAndTheElement) {
    Write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"5\"");
    Write("noid.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n<rect data-sprite=\"\" width=\"5\" height=\"5\"/></svg>");
    Write("badpivot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"r\" data-sprite=\"\" data-pivot=\"half\" width=\"5\" height=\"5\"/></svg>");
    // Borders of 4 on both sides need 8, more than the 6 the rect has.
    Write("bigborder.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"r\" data-sprite=\"\" data-border=\"4\" width=\"6\" height=\"6\"/></svg>");
    Write("empty.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g id=\"nothing\" data-sprite=\"\"/></svg>");
    // Marked as a sheet, yet nothing in it is marked as a sprite.
    Write("sheet.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" data-sheet=\"\" width=\"10\" height=\"10\"><rect width=\"5\" height=\"5\"/></svg>");
    Write("lamp.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect id=\"base\" width=\"5\" height=\"5\"/></svg>");
    // Settings in a JSON file beside the SVG, for an id the SVG does not have: it has only "base".
    Write("lamp.svg.json", R"({"sprites": {"shade": {"pivot": [0.5, 0]}}})");
    struct Case {
        const char* file;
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
        // Each listed piece of text has to occur in the message, so the file, the element and the
        // problem are checked separately.
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.file << ": " << error;
    }
}

TEST_F(SvgCook, MergeRefusesOneNameFromTwoFiles) {
    // Reduced to the fields set here: a has one page and b has two, so b's page numbers must move
    // up by one in the merged list.
    Json a = {{"file", "a.svg"}, {"pages", Json::array({Json::object()})},
              {"sprites", Json::array({{{"name", "x.svg"}, {"page", 0}}})}};
    Json b = {{"file", "b.svg"}, {"pages", Json::array({Json::object(), Json::object()})},
              {"sprites", Json::array({{{"name", "y.svg"}, {"page", 1}}})}};
    Json manifest;
    std::string error;
    ASSERT_TRUE(svgcook::MergeFragments({a, b}, manifest, &error)) << error;
    EXPECT_EQ(manifest["pages"].size(), 3u);
    EXPECT_EQ(manifest["sprites"][1]["page"], 2);  // b's page 1 after a's one page
    // The same sprite "y.svg" under another file name. The error must name both files, so that the
    // clash can be found from either side.
    Json c = b;
    c["file"] = "c.svg";
    EXPECT_FALSE(svgcook::MergeFragments({b, c}, manifest, &error));
    EXPECT_NE(error.find("b.svg"), std::string::npos) << error;
    EXPECT_NE(error.find("c.svg"), std::string::npos) << error;
}

TEST(SvgScan, ReadsTagsAndSkipsMarkupThatIsNotATag) {
    svgcook::SvgScan scan;
    std::string error;
    // The CDATA section holds a tag with data-sprite that must not count, and the width stands in
    // single quotes to show that both kinds are read. The real sprite is on the fifth line, so
    // line breaks inside skipped markup have to be counted too.
    ASSERT_TRUE(svgcook::ScanSvg("<?xml version=\"1.0\"?>\n<!DOCTYPE svg>\n<svg width='5'>\n<![CDATA[ <g data-sprite=''/> ]]>\n"
                                 "<g id=\"a\" data-sprite=\"\" data-pivot=\"0 1\"/></svg>",
                                 scan, &error)) << error;
    EXPECT_EQ(scan.root.Get("width"), "5");
    ASSERT_EQ(scan.sprites.size(), 1u);
    EXPECT_EQ(scan.sprites[0].Get("id"), "a");
    EXPECT_EQ(scan.sprites[0].line, 5);
    // A comment that is never closed has to end in an error, not in a scan that silently finds
    // nothing.
    EXPECT_FALSE(svgcook::ScanSvg("<svg><!-- open", scan, &error));
    EXPECT_NE(error.find("comment"), std::string::npos);
}
