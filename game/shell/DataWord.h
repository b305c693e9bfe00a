#pragma once
#include "game/shell/Word.h"

// The words several parts of the game share. Stage scripts make their own Words for hints
// and labels.
//
// The words are built during static initialisation: read them from code that runs once the
// game is up (components, routines, tests), not from another file's static initialiser.
class DataWord {
public:
    // GetLangIndex() values; the game menu picks its per-language sprites by them.
    static constexpr int kEnglish = 0;
    static constexpr int kJapanese = 1;
    static constexpr int kChinese = 2;
    static constexpr int kSpanish = 3;
    static constexpr int kKorean = 4;

    // The device language as a number: 1 Japanese, 2 Chinese (generic, simplified or
    // traditional), 3 Spanish, 4 Korean, 0 English and every other language.
    static int GetLangIndex();

    // Game menu.
    static const Word menuHintEnd;
    static const Word menuHintNone;
    static const Word menuHintUpdate;
    // Stage-clear page and item box.
    static const Word clearNoNext;
    static const Word errorItemFull;
    // The message over the top page when a stage's scene is missing or broken.
    static const Word errorStageOpen;
    // Tutorial notes and the note pointing at the menu button.
    static const Word stageScopeNote1_1;
    static const Word stageScopeNote1_2;
    static const Word stageScopeNote2_1;
    static const Word stageScopeNote2_2;
    static const Word stageHintlNote;
    // Banners of the ending, the stage-clear page and the top page.
    static const Word endingBnrReview;
    static const Word endingBnrExtra;
    static const Word endingBnrSns;
    static const Word endingBnrLine;
    static const Word endingBnr2Line;
    static const Word endingBnrGame;
    static const Word endingBnrGame2;
    static const Word topExtraLabel;
    // Names and buttons.
    static const Word namePombo;
    static const Word nameItem;
    static const Word nameBtnClose;
    static const Word nameStage;
    static const Word nameExtra;
    static const Word namePrivacyPolicy;
    // Share texts; {0} stands for the stage name.
    static const Word snsAppName;
    static const Word snsStagePlaying;
    static const Word snsStageClear;
    static const Word snsGameClear;
};
