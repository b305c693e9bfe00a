#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/shell/Enums.h"

// Raised for a stage id that is not in the catalogue. A programming error: nothing catches it,
// so the scene that asked stops setting itself up.
class UnknownStageIdError : public std::runtime_error {
public:
    explicit UnknownStageIdError(int indexFound);
    int indexFound() const { return m_indexFound; }

private:
    int m_indexFound;
};

// An opaque colour from 8-bit channels.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Fixed data: the stage catalogue, layout constants and the chapter colours. The settings that
// depend on the device are accessor functions (`appUrl()`), looked up on every call.
class Define {
public:
    // Base ids in play order. Index 0 is empty so that a main stage's number is its index;
    // an extra stage's number is its index + 70 (101 to 106).
    static constexpr std::array<std::string_view, 37> baseStageIds = {
        "",
        "A1", "A7", "A6", "A2", "A5", "A9", "A8", "A3", "A4", "A10",
        "B1", "B3", "B6", "B4", "B2", "B7", "B5", "B10", "B9", "B8",
        "C5", "C1", "C3", "C2", "C8", "C6", "C9", "C7", "C4", "C10",
        "B101", "A101", "C101", "C102", "B102", "A102",
    };

    // Stage 30 is the last main stage; the ending follows it.
    static constexpr int mainStageMaxN = 30;
    // Extra stages are numbered from their index: 31 to 36 are stages 101 to 106.
    static constexpr int extraNumberOffset = 70;
    // Numbers from here on are extra stages; within the extras a stage is shown by its number
    // less this (stage 103 is "Extra" 3).
    static constexpr int extraStageBase = 100;
    // The last extra stage: no stage follows it.
    static constexpr int lastExtraStageNum = int(baseStageIds.size()) - 1 + extraNumberOffset;
    // The first stage teaches the premise: the hero's rewind and the two notes, no hints.
    static constexpr int tutorialStageNum = 1;
    // The stages that teach the item box: a first look into a slot counts only after them.
    static constexpr int itemBoxLessonStageMaxN = 3;
    // Stages too dark for the black menu button: it is drawn white on them.
    static constexpr std::array<std::string_view, 1> lightMenuBtnStageIds = {"C3"};
    // Design canvas, in canvas units. One stage is one screen width wide.
    static constexpr float screenWidth = 1080;
    static constexpr float screenHeight = 1920;
    // Where a freshly loaded stage's content waits before it slides in.
    static constexpr float stageFirstX = 1500;
    // Vertical layout allowance; the enlarged item panel rests half of it below the centre.
    static constexpr float bannerH = 170;
    // Opacity the white dimming layers fade to behind an open panel.
    static constexpr float whiteBaseAlpha = 0.7f;
    static constexpr int maxitemBox = 5;

    // Chapter colours, indexed by BackGroundType (Street, Forest, Cave).
    static constexpr std::array<eng::Color, 3> backColors = {
        Rgb(195, 229, 198), Rgb(230, 231, 189), Rgb(88, 117, 165)};
    static constexpr std::array<eng::Color, 3> topBallColors = {
        Rgb(71, 163, 159), Rgb(148, 97, 27), Rgb(88, 117, 165)};
    static constexpr std::array<eng::Color, 3> backColors_mistake = {
        Rgb(195, 229, 198), Rgb(215, 215, 215), Rgb(88, 117, 165)};

    // The top page's links to the other apps and the review page, once this many are cleared.
    static constexpr int topLinksClearedMinN = 12;
    // The clear page asks for a review after these stages, until the player has opened it.
    static constexpr std::array<int, 2> reviewRequestStageNums = {12, 21};
    // The clear page's chance of the app-series link and of the sticker link (Japanese devices
    // only), by the stages cleared: the first row whose clearedMinN is reached applies.
    struct LinkChance {
        int clearedMinN;
        float gameApp;
        float line;
    };
    static constexpr std::array<LinkChance, 3> clearPageLinkChances = {{{30, 0.6f, 0.2f}, {20, 0.4f, 0.1f}, {10, 0.1f, 0.03f}}};

    static constexpr bool IsExtraStage(int stageNum) { return stageNum >= extraStageBase; }
    static constexpr bool IsTutorialStage(int stageNum) { return stageNum == tutorialStageNum; }
    static bool UsesLightMenuBtn(std::string_view baseStageId);

    // Stage number of a base id: 1 to 30 for main stages, 101 to 106 for extra stages.
    // Throws UnknownStageIdError for an id not in the catalogue (and for the empty id).
    static int GetStageNum(const std::string& baseStageId);
    // Base id of a stage number, the reverse of GetStageNum: numbers above 99 are index + 70.
    // Throws std::out_of_range for a number outside the catalogue.
    static std::string GetBaseStageId(int stageNum);

    // File name (in the read-only asset folder) of the picture shared after the game is
    // cleared, in Japanese on Japanese devices, else in English.
    static std::string snsGameClearFile();
    // The store pages share texts link to, in Japanese or English by device language.
    static std::string appUrl_and();
    static std::string appUrl_ios();
    // The store page of the running platform: the Android one on Android, else the iOS one.
    static std::string appUrl();
};
