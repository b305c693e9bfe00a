/*
 * Drives the in-stage menu through one routine handle shared by opening and closing. Opening
 * switches the page, takes a snapshot of the running stage's current hint, decides between its
 * text and the reveal button, and after the animation hooks the menu into the hub's backdrop and
 * sound actions. Closing undoes the hooks, animates and finishes in EndPanel, which can also be
 * called alone to end the menu at once. Reveals are kept as a string with one character per hint,
 * '1' for revealed.
 */
#include "GameMenuPanel.h"

#include "HintController.h"
#include "RunningStage.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/motion/PanelPop.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(GameMenuPanel, [](auto& t) {
    t.Field("hintBox", &GameMenuPanel::hintBox)
        .Field("hintTxt", &GameMenuPanel::hintTxt)
        .Field("hintBtn", &GameMenuPanel::hintBtn)
        .Field("soundMarkSps", &GameMenuPanel::soundMarkSps)
        .Field("soundMarkImg", &GameMenuPanel::soundMarkImg)
        .Field("stageTxt", &GameMenuPanel::stageTxt)
        .Field("itemPanelTf", &GameMenuPanel::itemPanelTf)
        .Handler("OpenPanel", &GameMenuPanel::OpenPanel)
        .Handler("ClosePanel", &GameMenuPanel::ClosePanel)
        .Handler("touch_close", &GameMenuPanel::touch_close)
        .Handler("touch_hint", &GameMenuPanel::touch_hint)
        .State("isOpen", &GameMenuPanel::isOpen)
        .State("isJustLookHint", &GameMenuPanel::isJustLookHint)
        .State("whiteBase", &GameMenuPanel::whiteBase)
        .State("hint", &GameMenuPanel::hint)
        .State("hintState", &GameMenuPanel::hintState)
        .State("hintPermission", &GameMenuPanel::hintPermission);
});

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void GameMenuPanel::Init() {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBase : nullptr;
    gameObject().SetActive(false);
}

eng::GameObject* GameMenuPanel::Panel() const { return itemPanelTf ? &itemPanelTf->gameObject() : &gameObject(); }

void GameMenuPanel::InitStage() { isJustLookHint = false; }

void GameMenuPanel::OpenPanel() {
    // Reopening stops a closing before it reaches EndPanel, so the flag is cleared here as well;
    // otherwise ClosePanel would ignore the next call.
    m_closing = false;
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenPanel());
}

void GameMenuPanel::ClosePanel() {
    // A second tap on close while the panel shrinks changes nothing.
    if (!gameObject().activeInHierarchy() || m_closing) return;
    m_closing = true;
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoClosePanel());
}

eng::Routine GameMenuPanel::DoOpenPanel() {
    ScIndex* index = ScIndex::instance;
    index->SetPage(PageType::GameMenu);
    isOpen = true;
    SoundSe::Play("open");
    if (stageTxt) stageTxt->text = DataWord::nameStage.data() + std::string(" : ") + index->playingStageName();
    hint = RunningStage::Hints();
    // Fixed while the menu is open: passing hints meanwhile does not change what it shows.
    hintState = hint ? hint->GetHintState() : -1;
    RunningStage::OnOpenMenu();
    // Reads hint and hintState, so both must be set by now.
    JudgeHint();
    Show(whiteBase ? &whiteBase->gameObject() : nullptr, true);
    SetSoundMark();

    PanelPop::Open(whiteBase, Panel());
    co_await eng::Wait(PanelPop::kOpenSeconds);

    // Set only after the animation: until then a tap on the backdrop does not reach this menu's
    // ClosePanel.
    index->whiteBaseAction = [this] { ClosePanel(); };
    index->soundBtnAction = [this] { SetSoundMark(); };
    // Stages up to and including tutorialStageNum are passed over, and a menu closed during its
    // opening never gets this far.
    if (!Common::hasShown_gameMenu && index->playingStage > Define::tutorialStageNum) Common::ShowGameMenu();
}

eng::Routine GameMenuPanel::DoClosePanel() {
    ScIndex* index = ScIndex::instance;
    index->whiteBaseAction = nullptr;
    index->soundBtnAction = nullptr;
    SoundSe::Play("close");
    SoundBgm::RestoreVolume();
    PanelPop::Close(whiteBase, Panel());
    co_await eng::Wait(PanelPop::kCloseSeconds);
    EndPanel();
}

void GameMenuPanel::EndPanel() {
    ScIndex* index = ScIndex::instance;
    // Retry and select end the menu while it is open: its backdrop and sound actions must
    // not outlive it.
    index->whiteBaseAction = nullptr;
    index->soundBtnAction = nullptr;
    index->SetPage(PageType::Game);
    isOpen = false;
    m_closing = false;
    RunningStage::OnClosedMenu();
    Show(whiteBase ? &whiteBase->gameObject() : nullptr, false);
    gameObject().SetActive(false);
}

// Chooses what the hint area shows. With three hints of which the first is passed, hintState is 1:
// a stored "11" shows the text of hint 1, while "10" or "1" shows the button. A state of -1 covers
// both a stage without hints and one whose hints are all passed, and the two get different texts.
void GameMenuPanel::JudgeHint() {
    if (hintState == -1) {
        const bool noHints = !hint || hint->hints.empty();
        ShowHint((noHints ? DataWord::menuHintNone : DataWord::menuHintEnd).data());
    } else if (!GetHintPermission(hintState)) {
        ShowHintBtn();
    } else {
        // The index is valid: GetHintState gave it, and a missing controller or no open hint was
        // caught as -1 above.
        ShowHint(hint->hints[size_t(hintState)].word.data());
    }
}

void GameMenuPanel::ShowHint(const std::string& hintStr) {
    // HintController::Pass reads and clears this flag when the current hint is passed; if it was
    // set and another hint is open, the menu button announces the update.
    isJustLookHint = true;
    Show(hintBox, true);
    Show(hintBtn, false);
    if (hintTxt) hintTxt->text = hintStr;
    // Scenarios read what the player was shown; a line break is written as \n.
    std::string line;
    for (char ch : hintStr) line += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    eng::Events::Emit("hint-shown ", line);
}

void GameMenuPanel::ShowHintBtn() {
    Show(hintBox, false);
    Show(hintBtn, true);
}

void GameMenuPanel::touch_hint() {
    if (!hint || hintState < 0 || hintState >= int(hint->hints.size())) return;
    // Stored before the text is shown, so the next opening on this hint goes straight to the text.
    SetHintPermission(hintState, true);
    ShowHint(hint->hints[size_t(hintState)].word.data());
}

void GameMenuPanel::SetSoundMark() {
    if (!soundMarkImg || soundMarkSps.size() < 2) return;
    soundMarkImg->sprite = soundMarkSps[Common::isSound ? 0 : 1];
}

// A string too short to hold hintNum means not revealed, so an empty one needs no special case.
bool GameMenuPanel::GetHintPermission(int hintNum) {
    hintPermission = Common::hintPermission();
    return hintNum >= 0 && hintNum < int(hintPermission.size()) && hintPermission[size_t(hintNum)] == '1';
}

void GameMenuPanel::SetHintPermission(int hintNum, bool isPermission) {
    if (hintNum < 0) return;
    // Builds on the string GetHintPermission last loaded, which JudgeHint does before it shows the
    // button; that keeps the earlier reveals of the stage. The string grows as needed: revealing
    // hint 2 on "1" pads it to "100" and then stores "101".
    std::string permission = hintPermission;
    if (int(permission.size()) < hintNum + 1) permission.resize(size_t(hintNum) + 1, '0');
    permission[size_t(hintNum)] = isPermission ? '1' : '0';
    hintPermission = permission;
    Common::SetHintPermission(permission);
}
