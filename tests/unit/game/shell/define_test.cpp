/*
 * Pins the game's fixed tables to literal values: stage numbers and ids, layout constants, chapter
 * colours, language-dependent links, and the names and numbers of the enumerations. The expected
 * stage order is written out here independently of Define, and each row is looked up in both
 * directions. The fixture installs a headless platform and loads the real settings file before
 * each test, because the store links come from there and follow the platform's language. The
 * enumeration tests also read values through the field codec, so a renamed item or page fails
 * here.
 */
#include "game/shell/Define.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/registry.h"
#include "engine/platform/services.h"
#include "game/shell/Enums.h"
#include "game/shell/Settings.h"

namespace {

// One row per stage: 1 to 30 for the main chapters and 101 to 106 for the extras, 36 in all.
struct StageCase { int stageNum; const char* baseStageId; };
// The play order: the numbers within a chapter are mixed on purpose.
const StageCase kCatalogue[] = {
    {1, "A1"},    {2, "A7"},    {3, "A6"},    {4, "A2"},    {5, "A5"},    {6, "A9"},    {7, "A8"},
    {8, "A3"},    {9, "A4"},    {10, "A10"},  {11, "B1"},   {12, "B3"},   {13, "B6"},   {14, "B4"},
    {15, "B2"},   {16, "B7"},   {17, "B5"},   {18, "B10"},  {19, "B9"},   {20, "B8"},   {21, "C5"},
    {22, "C1"},   {23, "C3"},   {24, "C2"},   {25, "C8"},   {26, "C6"},   {27, "C9"},   {28, "C7"},
    {29, "C4"},   {30, "C10"},  {101, "B101"}, {102, "A101"}, {103, "C101"}, {104, "C102"}, {105, "B102"},
    {106, "A102"},
};

class DefineTest : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with settings that
    // did not load.
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        // The store links are settings of the game's assets.
        std::string error;
        ASSERT_TRUE(Settings::Load(ROLLWICK_SOURCE_ASSETS "/settings.json", &error)) << error;
    }
    // Each test gets a newly made platform from SetUp; this one is taken out again so it does not
    // outlast the test.
    void TearDown() override { eng::Platform::Install(nullptr); }
    // ASSERT_TRUE needs a function returning void and leaves only this helper; after a refused
    // language the calling test records the failure and carries on.
    static void SetLanguage(const std::string& code) {
        std::string warning;
        ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(code, &warning)) << warning;
    }
};

TEST_F(DefineTest, CatalogueMapsEveryStageBothWays) {
    // 36 stages plus the empty entry at index 0, which keeps real stages off that index.
    ASSERT_EQ(Define::baseStageIds.size(), 37u);
    EXPECT_EQ(Define::baseStageIds[0], "");
    std::set<std::string> seen;
    for (const StageCase& c : kCatalogue) {
        EXPECT_EQ(Define::GetStageNum(c.baseStageId), c.stageNum) << c.baseStageId;
        EXPECT_EQ(Define::GetBaseStageId(c.stageNum), c.baseStageId) << c.stageNum;
        seen.insert(c.baseStageId);
    }
    // A repeated id would collapse in the set and leave fewer than 36, so this shows that the
    // expected rows are themselves distinct.
    EXPECT_EQ(seen.size(), 36u);
}

// The error carries the index the search gave. The empty id is found at 0, the placeholder entry,
// and still raises; the others are not found and give -1. Matching is exact: lower case "a1", the
// scene name "StageA1" and "C10 " with a trailing blank all fail.
TEST_F(DefineTest, UnknownStageIdRaisesWithTheIndexFound) {
    struct Case { const char* id; int index; };
    const Case cases[] = {{"A11", -1}, {"", 0}, {"a1", -1}, {"StageA1", -1}, {"C10 ", -1}};
    for (const Case& c : cases) {
        try {
            Define::GetStageNum(c.id);
            ADD_FAILURE() << "no error for \"" << c.id << "\"";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Define.baseStageIds にシーンIDが登録されていません: " + std::to_string(c.index))
                << c.id;
            // The handler catches the base class, so the cast checks that the thrown object really
            // is the derived error that exposes the index.
            auto* unknown = dynamic_cast<const UnknownStageIdError*>(&e);
            ASSERT_NE(unknown, nullptr);
            EXPECT_EQ(unknown->indexFound(), c.index);
        }
    }
}

TEST_F(DefineTest, StageNumbersOutsideTheCatalogueHaveNoBaseId) {
    // The values sit on both sides of the two valid ranges, 1 to 30 and 101 to 106. The gap
    // matters because extra numbers are shifted by 70: without a range check 100 would turn into
    // 30, a main stage, while 107 would turn into 37, one past the last of the 37 entries.
    for (int stageNum : {-1, 0, 31, 99, 100, 107, 136})
        EXPECT_THROW(Define::GetBaseStageId(stageNum), std::out_of_range) << stageNum;
}

TEST_F(DefineTest, Constants) {
    EXPECT_EQ(Define::mainStageMaxN, 30);
    EXPECT_EQ(Define::screenWidth, 1080.0f);
    EXPECT_EQ(Define::screenHeight, 1920.0f);
    EXPECT_EQ(Define::stageFirstX, 1500.0f);
    EXPECT_EQ(Define::bannerH, 170.0f);
    // 0.7 has no exact binary form, so this comparison allows a few units of rounding; the float
    // constants above are whole numbers and can be compared exactly.
    EXPECT_FLOAT_EQ(Define::whiteBaseAlpha, 0.7f);
    EXPECT_EQ(Define::maxitemBox, 5);
}

// The facts shared code asks of particular stages, named once here.
TEST_F(DefineTest, StageFactsAreTheCataloguesOwn) {
    EXPECT_EQ(Define::GetBaseStageId(Define::tutorialStageNum), "A1");
    EXPECT_EQ(Define::GetBaseStageId(Define::mainStageMaxN), "C10");
    EXPECT_EQ(Define::lastExtraStageNum, Define::GetStageNum("A102"));
    EXPECT_EQ(Define::lastExtraStageNum, 106);
    // Ties the offset to the catalogue: the first extra stage is 101 = 30 + 1 + offset, so the
    // offset must be 70.
    EXPECT_EQ(Define::GetStageNum("B101"), Define::mainStageMaxN + 1 + Define::extraNumberOffset);
    struct Case { int stageNum; bool tutorial, extra; };
    const Case cases[] = {{1, true, false}, {2, false, false}, {30, false, false}, {101, false, true}, {106, false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Define::IsTutorialStage(c.stageNum), c.tutorial) << c.stageNum;
        EXPECT_EQ(Define::IsExtraStage(c.stageNum), c.extra) << c.stageNum;
    }
    // Only the dark cave stage takes the light menu button.
    for (std::string_view id : Define::baseStageIds)
        EXPECT_EQ(Define::UsesLightMenuBtn(id), id == "C3") << id;
}

TEST_F(DefineTest, ChapterColoursInEightBitChannels) {
    // The table name is carried along only for failure messages; the colours are held by
    // reference, so the real tables are read.
    struct Case { const char* table; const std::array<eng::Color, 3>& colors; BackGroundType chapter; int r, g, b; };
    const Case cases[] = {
        {"backColors", Define::backColors, BackGroundType::Street, 195, 229, 198},
        {"backColors", Define::backColors, BackGroundType::Forest, 230, 231, 189},
        {"backColors", Define::backColors, BackGroundType::Cave, 88, 117, 165},
        {"topBallColors", Define::topBallColors, BackGroundType::Street, 71, 163, 159},
        {"topBallColors", Define::topBallColors, BackGroundType::Forest, 148, 97, 27},
        {"topBallColors", Define::topBallColors, BackGroundType::Cave, 88, 117, 165},
        {"backColors_mistake", Define::backColors_mistake, BackGroundType::Street, 195, 229, 198},
        {"backColors_mistake", Define::backColors_mistake, BackGroundType::Forest, 215, 215, 215},
        {"backColors_mistake", Define::backColors_mistake, BackGroundType::Cave, 88, 117, 165},
    };
    for (const Case& c : cases) {
        // The chapter's number is the array index, so the enumeration must stay within 0 to 2 and
        // keep the order of the colour tables.
        const eng::Color& color = c.colors[int(c.chapter)];
        std::string where = std::string(c.table) + " " + ToString(c.chapter);
        // Channels are stored as fractions of 1. Scaling by 255 and rounding recovers the written
        // value: 195 / 255 is about 0.7647, and the product rounds back to 195 even if it lands
        // slightly off.
        EXPECT_EQ(std::lround(color.r * 255), c.r) << where;
        EXPECT_EQ(std::lround(color.g * 255), c.g) << where;
        EXPECT_EQ(std::lround(color.b * 255), c.b) << where;
        EXPECT_EQ(color.a, 1.0f) << where;
    }
}

// Only Japanese has its own picture and listings; the other languages tried, Chinese and Korean
// included, share the English picture.
TEST_F(DefineTest, SharedPictureAndStoreLinkFollowTheDeviceLanguage) {
    SetLanguage("ja");
    EXPECT_EQ(Define::snsGameClearFile(), "snsimg_gameclear2_jp.png");
    // Taken while the language is Japanese and kept as text, because later calls answer for
    // whichever language is then set.
    std::string androidJa = Define::appUrl_and(), iosJa = Define::appUrl_ios();
    for (const char* other : {"en", "zh-TW", "ko", "de"}) {
        SetLanguage(other);
        EXPECT_EQ(Define::snsGameClearFile(), "snsimg_gameclear2_en.png") << other;
        EXPECT_NE(Define::appUrl_and(), androidJa) << other;
        EXPECT_NE(Define::appUrl_ios(), iosJa) << other;
    }
    // The loop above ended on German, so the two fresh calls give the non-Japanese links and both
    // sets are checked.
    for (const std::string& url : {androidJa, iosJa, Define::appUrl_and(), Define::appUrl_ios()}) {
        std::string reason;
        EXPECT_TRUE(eng::IsOpenableURL(url, &reason)) << url << ": " << reason;
    }
    // Not an Android device: the iPhone listing.
    EXPECT_EQ(Define::appUrl(), Define::appUrl_ios());
}

TEST_F(DefineTest, PageTypesInOrderWithTheirNames) {
    const char* names[] = {"Top", "TopMenu", "Game", "GameMenu", "StageClear", "Mistake", "Ending"};
    // Casting 0 to 6 pins the numeric order of the pages as well as their names; inserting a page
    // in the middle breaks this.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ToString(PageType(i)), names[i]);
    EXPECT_EQ(ToString(BackGroundType::Street), "Street");
    EXPECT_EQ(int(BackGroundType::Forest), 1);
    EXPECT_EQ(ToString(BackGroundType::Cave), "Cave");
}

TEST_F(DefineTest, ItemTypesKeepTheirNumbersAndNames) {
    struct Case { ItemType type; const char* name; int number; };
// The macro spells each item once and turns the same token into both the enumerator and its
// expected name, so the two columns cannot disagree.
#define ITEM(name, number) {ItemType::name, #name, number}
    const Case cases[] = {
        ITEM(None, 0), ITEM(Banana, 10), ITEM(Apple, 20), ITEM(AppleRed, 21), ITEM(AppleGreen, 22),
        ITEM(AppleDarkGreen, 23), ITEM(Tire1, 30), ITEM(Tire2, 31), ITEM(Shoes, 40), ITEM(Cone, 50),
        ITEM(Chair, 60), ITEM(ChairL, 61), ITEM(ChairR, 62), ITEM(BicyclePump, 70), ITEM(Parasol, 80),
        ITEM(Glass, 90), ITEM(Loupe, 91), ITEM(FlashLight, 100), ITEM(Drum, 110), ITEM(DrumStick, 111),
        ITEM(Flour, 120), ITEM(Hammer, 130), ITEM(Map, 140), ITEM(Cap, 150), ITEM(Hat, 151),
        ITEM(Met, 152), ITEM(Stick, 160), ITEM(FanPropeller, 170), ITEM(FanCover, 171), ITEM(Board, 180),
        ITEM(Brush, 190), ITEM(Card, 200), ITEM(Fungus, 210), ITEM(Arrow, 220), ITEM(WaterMelon, 230),
        ITEM(Pipe1, 240), ITEM(Pipe2, 241), ITEM(Ball, 250), ITEM(Ball0, 251), ITEM(Ball1, 252),
        ITEM(Ball2, 253), ITEM(Ball3, 254), ITEM(Key, 260), ITEM(Key0, 261), ITEM(Key1, 262),
        ITEM(Key2, 263), ITEM(Tobibako1, 270), ITEM(Tobibako2, 271), ITEM(Tobibako3, 272), ITEM(Tobibako4, 273),
        ITEM(Tobibako5, 274), ITEM(Tobibako6, 275), ITEM(Mark, 280), ITEM(Bag, 290), ITEM(Pot, 300),
        ITEM(Strawberry, 310), ITEM(Knife, 320), ITEM(Soda, 330), ITEM(Orange, 340), ITEM(RedCard, 350),
        ITEM(Fire, 360), ITEM(Weight, 370), ITEM(Pin0, 380), ITEM(Pin1, 381), ITEM(Food, 390),
        ITEM(Towel, 400), ITEM(Animal, 410), ITEM(Phone, 420), ITEM(AlphabetC, 1003), ITEM(AlphabetL, 1012),
        ITEM(AlphabetP, 1016),
    };
#undef ITEM
    EXPECT_EQ(std::size(cases), 71u);
    // Compares the rows with the enumeration's own name list, so an item added there without a row
    // here is noticed.
    EXPECT_EQ(eng::EnumNames<ItemType>::names.size(), std::size(cases));
    eng::LoadContext context;
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.type), c.number) << c.name;
        EXPECT_EQ(ToString(c.type), c.name);
        // Scene files may name the item.
        ItemType read = ItemType::None;
        // The target starts as None, so for every later row a match means the codec really wrote
        // the value.
        eng::FieldCodec<ItemType>::Read(read, eng::Json(c.name), context);
        EXPECT_EQ(read, c.type) << c.name;
    }
}

TEST_F(DefineTest, SceneFilesNameTheOtherEnumerations) {
    eng::LoadContext context;
    PageType page = PageType::Top;
    eng::FieldCodec<PageType>::Read(page, eng::Json("StageClear"), context);
    EXPECT_EQ(page, PageType::StageClear);
    BackGroundType chapter = BackGroundType::Street;
    eng::FieldCodec<BackGroundType>::Read(chapter, eng::Json("Forest"), context);
    EXPECT_EQ(chapter, BackGroundType::Forest);
    // An unknown name raises a FieldError instead of quietly keeping the previous chapter.
    EXPECT_THROW(eng::FieldCodec<BackGroundType>::Read(chapter, eng::Json("Desert"), context), eng::FieldError);
}

}  // namespace
