/*
 * Runs the two tutorial notes as routines on one object. ShowNote1, ShowNote2 and Hide each stop
 * whatever is running and start one main routine, held in m_note. That routine hands each line to
 * a typing routine and waits for isAnimatingText to fall before going on, so the flag keeps the
 * lines and the OK button in order. touch_ok sets m_hasAgreed, which also ends the button's pulse.
 */
#include "ScopeBase.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(ScopeBase, [](auto& t) {
    t.Field("baseTop", &ScopeBase::baseTop)
        .Field("baseBtm", &ScopeBase::baseBtm)
        .Field("txt1", &ScopeBase::txt1)
        .Field("txt2", &ScopeBase::txt2)
        .Field("okBtn", &ScopeBase::okBtn)
        .Handler("ShowNote1", &ScopeBase::ShowNote1)
        .Handler("ShowNote2", &ScopeBase::ShowNote2)
        .Handler("Hide", &ScopeBase::Hide)
        .Handler("touch_ok", &ScopeBase::touch_ok)
        .State("currentNoteN", &ScopeBase::currentNoteN)
        .State("isAnimatingText", &ScopeBase::isAnimatingText)
        .State("crWaitOkBtn", &ScopeBase::crWaitOkBtn)
        .State("startedNote1Action", &ScopeBase::startedNote1Action)
        .State("endedNote1Action", &ScopeBase::endedNote1Action)
        .State("endedScope", &ScopeBase::endedScope)
        .State("hasAgreed", &ScopeBase::hasAgreed);
});

namespace {


void SetLine(eng::Text* txt, const std::string& text) {
    if (!txt) return;
    txt->text = text;
    txt->gameObject().SetActive(true);
}

}  // namespace

void ScopeBase::Init() { gameObject().SetActive(false); }

void ScopeBase::ShowNote1() {
    gameObject().SetActive(true);
    StopAll();
    // From off screen even when the bars were left in.
    SetBars(0, 0, true);
    SetLine(txt1, "");
    SetLine(txt2, "");
    if (okBtn) okBtn->SetActive(false);
    m_hasAgreed = false;
    currentNoteN = 1;
    m_note = StartRoutine(DoShowNote1());
}

// Clears neither the lines nor the button: it counts on touch_ok having emptied and hidden them
// when note 1 was agreed to.
void ScopeBase::ShowNote2() {
    gameObject().SetActive(true);
    StopAll();
    m_hasAgreed = false;
    currentNoteN = 2;
    m_note = StartRoutine(DoShowNote2());
}

// An inactive object is left alone, so endedScope is not called again. A call during the slide
// restarts it, and the callback still comes once.
void ScopeBase::Hide() {
    if (!gameObject().activeInHierarchy()) return;
    StopAll();
    m_note = StartRoutine(DoHide());
}

void ScopeBase::HideNow() {
    StopAll();
    SetBars(0, 0, true);
    SetLine(txt1, "");
    SetLine(txt2, "");
    if (okBtn) okBtn->SetActive(false);
    gameObject().SetActive(false);
}

void ScopeBase::touch_ok() {
    m_hasAgreed = true;
    SoundSe::Play("touch");
    SetLine(txt1, "");
    SetLine(txt2, "");
    if (okBtn) okBtn->SetActive(false);
    if (currentNoteN == 1 && endedNote1Action) endedNote1Action();
}

void ScopeBase::StopAll() {
    StopRoutine(m_note);
    StopRoutine(m_typing);
    StopRoutine(crWaitOkBtn);
    // A typing routine stopped halfway does not reach its own reset, so the flag is lowered here.
    isAnimatingText = false;
}

void ScopeBase::SetBars(float value, float duration, bool snap) {
    for (TweenAssistance* bar : {baseTop, baseBtm}) {
        if (!bar) continue;
        if (snap) bar->Animate(value, value, duration, eng::Ease::InOutQuad);
        else bar->Animate(value, duration, value > 0 ? eng::Ease::InOutQuad : eng::Ease::InQuad);
    }
}

void ScopeBase::StartText(const std::string& word, eng::Text* txt) {
    StopRoutine(m_typing);
    m_typing = StartRoutine(DoText(word, txt));
}

// The word is taken by value because the routine outlives the call that started it. An empty word
// types nothing and leaves the text as it was; twenty characters take about 20 x 0.03 = 0.6 s.
eng::Routine ScopeBase::DoText(std::string word, eng::Text* txt) {
    isAnimatingText = true;
    // Character by character, not byte by byte: the Japanese lines are multi-byte.
    const std::u32string characters = eng::DecodeUtf8(word);
    std::u32string shown;
    for (char32_t c : characters) {
        SoundSe::Play("typing");
        shown.push_back(c);
        if (txt) txt->text = eng::EncodeUtf8(shown);
        co_await eng::Wait(kTypingInterval);
    }
    isAnimatingText = false;
}

eng::Routine ScopeBase::DoShowNote1() {
    SetBars(1, 0.4f, false);
    // 0.4 s for the bars to slide in, then 0.2 s of rest before the typing.
    co_await eng::Wait(0.6f);
    StartText(DataWord::stageScopeNote1_1.data(), txt1);
    if (startedNote1Action) startedNote1Action();
    co_await DoFinishNote(DataWord::stageScopeNote1_2.data());
}

eng::Routine ScopeBase::DoShowNote2() {
    co_await eng::Wait(0.3f);
    StartText(DataWord::stageScopeNote2_1.data(), txt1);
    co_await DoFinishNote(DataWord::stageScopeNote2_2.data());
}

eng::Routine ScopeBase::DoFinishNote(std::string line2) {
    co_await eng::WaitUntil([this] { return !isAnimatingText; });
    co_await eng::Wait(0.1f);
    StartText(line2, txt2);
    co_await eng::WaitUntil([this] { return !isAnimatingText; });
    // Only now can the player agree: both lines are there to read.
    if (!okBtn) co_return;
    okBtn->SetActive(true);
    // The last pulse may have been cut while dimmed, so full opacity is restored.
    if (auto* image = okBtn->GetComponent<eng::Image>()) image->color.a = 1;
    okBtn->transform().SetLocalScale({0, 0, 1});
    eng::TweenScale(okBtn, kOkScale, 0.3f, eng::Ease::OutBack);
    StopRoutine(crWaitOkBtn);
    crWaitOkBtn = StartRoutine(DoWaitOkBtn());
}

eng::Routine ScopeBase::DoWaitOkBtn() {
    auto* image = okBtn ? okBtn->GetComponent<eng::Image>() : nullptr;
    if (!image) co_return;
    // 0.3 s for the pop-up, then 0.4 s of rest. Each cycle below takes one second and reads
    // m_hasAgreed once, at its start, so the loop can run on briefly after the press, on a button
    // touch_ok has already hidden.
    co_await eng::Wait(0.7f);
    while (!m_hasAgreed) {
        eng::TweenAlpha(image, 0.7f, 0.3f, eng::Ease::InQuad);
        co_await eng::Wait(0.3f);
        eng::TweenAlpha(image, 1, 0.3f, eng::Ease::OutQuad);
        co_await eng::Wait(0.7f);
    }
}

eng::Routine ScopeBase::DoHide() {
    SetBars(0, 0.2f, false);
    // As long as the slide, so the bars are out before the object goes. endedScope comes last,
    // when the scope is already inactive.
    co_await eng::Wait(0.2f);
    gameObject().SetActive(false);
    if (endedScope) endedScope();
}
