#pragma once
#include "engine/core/component.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

// Shown after a cleared stage (not after stage 30): Select, Retry, Next and Share, and now
// and then one link: the review page, the series' apps or the sticker set.
class PageStageClear : public eng::Component {
public:
    eng::RectTransform* select_btn = nullptr;
    eng::RectTransform* retry_btn = nullptr;
    eng::RectTransform* next_btn = nullptr;
    eng::RectTransform* share_btn = nullptr;
    // Replaces Next after the last extra stage; its text is on it or below it.
    eng::RectTransform* next_info = nullptr;
    eng::RectTransform* banner = nullptr;
    eng::GameObject* review_btn = nullptr;
    eng::GameObject* game_btn = nullptr;
    eng::GameObject* line_btn = nullptr;
    eng::Text* review_tx = nullptr;
    eng::Text* game_tx = nullptr;
    eng::Text* line_tx = nullptr;
    bool isShowBanner = false;

    void ShowPage();
    // Animated for Next; Select and Retry close it at once.
    void HidePage(bool isAnim);
    void EndPage();
    // Picks this showing's link (hiding the others); false when none shows.
    bool GetIsShowBanner();

    // Chance of the series link: always after the last extra stage, else by progress.
    static float GameLinkChance(int clearedStageNum, bool isExtraLastStage);
    // Chance of the sticker link (Japanese devices only), when the series link did not show.
    static float LineLinkChance(int clearedStageNum);

    eng::Routine DoShowPage();
    eng::Routine DoHidePage();

private:
    eng::RoutineHandle m_routine;
};
