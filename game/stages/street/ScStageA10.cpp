/*
 * Runs a memory chase over four windows that has to reach a count of six. TouchWin drives it: the
 * right window raises the count and draws the next target, and a wrong one resets the chase. The
 * window component turns the count into a room with a clue and reports back through completion
 * callbacks. The stage switches the buttons off before such a sequence and on again in its
 * callback, so a callback that never ran would leave the stage locked. Counts 3 and 4 also need
 * the lighter or the bell, recorded in two flags that TouchWin checks.
 */
#include "ScStageA10.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(CharaAbcBrosWindow, [](auto& t) {
    t.Field("windowNum", &CharaAbcBrosWindow::windowNum)
        .Required("frontHairSps", &CharaAbcBrosWindow::frontHairSps)
        .Required("sideHairSps", &CharaAbcBrosWindow::sideHairSps)
        .Required("windowBox", &CharaAbcBrosWindow::windowBox)
        .Required("frontBody", &CharaAbcBrosWindow::frontBody)
        .Required("frontHearImg", &CharaAbcBrosWindow::frontHearImg)
        .Required("frontPaper", &CharaAbcBrosWindow::frontPaper)
        .Required("frontPaperNoise", &CharaAbcBrosWindow::frontPaperNoise)
        .Required("frontHand", &CharaAbcBrosWindow::frontHand)
        .Required("frontArwWhite", &CharaAbcBrosWindow::frontArwWhite)
        .Required("frontArwColor", &CharaAbcBrosWindow::frontArwColor)
        .Required("frontArwFungi", &CharaAbcBrosWindow::frontArwFungi)
        .Required("arwScreen", &CharaAbcBrosWindow::arwScreen)
        .Required("sideHearImg", &CharaAbcBrosWindow::sideHearImg)
        .Required("sideBody", &CharaAbcBrosWindow::sideBody)
        .Required("sideLine", &CharaAbcBrosWindow::sideLine)
        .Required("markCross", &CharaAbcBrosWindow::markCross)
        .Required("firedLighter", &CharaAbcBrosWindow::firedLighter)
        .Required("heatArea", &CharaAbcBrosWindow::heatArea)
        .State("charaN", &CharaAbcBrosWindow::charaN)
        .State("arwCount", &CharaAbcBrosWindow::arwCount)
        .State("nextWindowNum", &CharaAbcBrosWindow::nextWindowNum)
        .State("isOpenWindow", &CharaAbcBrosWindow::isOpenWindow)
        .State("crOpenWindow", &CharaAbcBrosWindow::crOpenWindow)
        .State("crCloseWindow", &CharaAbcBrosWindow::crCloseWindow)
        .State("openCompleteAction", &CharaAbcBrosWindow::openCompleteAction)
        .State("heatCompleteAction", &CharaAbcBrosWindow::heatCompleteAction)
        .State("bellCompleteAction", &CharaAbcBrosWindow::bellCompleteAction)
        .State("blackClr", &CharaAbcBrosWindow::blackClr)
        .State("whiteClr", &CharaAbcBrosWindow::whiteClr);
});

// TouchWin and TouchBell are registered by name as handlers; nothing in this class calls them.
ENG_REGISTER(ScStageA10, [](auto& t) {
    t.Base("ScStageBase")
        .Required("wins", &ScStageA10::wins)
        .Required("throwObj", &ScStageA10::throwObj)
        .Required("bellLine", &ScStageA10::bellLine)
        .State("currentArwCount", &ScStageA10::currentArwCount)
        .State("currentOpenWindow", &ScStageA10::currentOpenWindow)
        .State("nextWindow", &ScStageA10::nextWindow)
        .State("hasDroppedLighter", &ScStageA10::hasDroppedLighter)
        .State("hasShownArwOnScreen", &ScStageA10::hasShownArwOnScreen)
        .State("hasCleared", &ScStageA10::hasCleared)
        .Handler("TouchWin", &ScStageA10::TouchWin)
        .Handler("TouchBell", &ScStageA10::TouchBell);
});

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Switches the whole object that carries the component, not just the component, so its children go
// with it.
void Show(eng::Component* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

}  // namespace

// ---- One window ----

float CharaAbcBrosWindow::ArrowAngle(int from, int to) {
    // Rows are the window the clue hangs in, columns the one it points to. From 3 (bottom right)
    // to 0 (top left) gives 135, up and to the left. The diagonal is filler, since a window is not
    // drawn as its own successor.
    static constexpr float kAngles[4][4] = {
        {0, 0, -90, -45},
        {180, 0, -135, -90},
        {90, 45, 0, 0},
        {135, 90, 180, 0},
    };
    // A wrong window is opened with -1 as its next one and ends up here.
    if (from < 0 || from > 3 || to < 0 || to > 3) return 0;
    return kAngles[from][to];
}

void CharaAbcBrosWindow::Start() {
    sideBody->autoInactiveOnComplete = false;
    firedLighter->autoInactiveOnComplete = false;
    Show(markCross, false);
    Show(firedLighter, false);
    Show(heatArea, false);
    // Behind the blind the room starts empty.
    SetRoom(true);
}

// Count and target go into the fields first because the routine and SetRoom read them from there.
// Both handles are stopped so that a blind still coming down does not work against the one going
// up.
void CharaAbcBrosWindow::OpenWindow(int count, int nextWindow, std::function<void()> completeAction) {
    arwCount = count;
    nextWindowNum = nextWindow;
    openCompleteAction = std::move(completeAction);
    StopRoutine(crOpenWindow);
    StopRoutine(crCloseWindow);
    crOpenWindow = StartRoutine(DoOpenWindow());
}

eng::Routine CharaAbcBrosWindow::DoOpenWindow() {
    SetRoom(true);
    isOpenWindow = true;
    windowBox->Animate(1, 0.2f, eng::Ease::OutQuad, 0, TweenFlag::All);
    SoundSe::Play("brush", 1);
    co_await eng::Wait(0.2);
    if (arwCount != 0) {
        if (openCompleteAction) openCompleteAction();
        co_return;
    }
    // A wrong window: the cross, and the blind comes down again.
    markCross->Animate(1, 0.2f, eng::Ease::OutQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.6);
    // CloseWindow would stop crOpenWindow, which is this very routine; the completion callback
    // below would then not run and the buttons would stay off.
    StartClosing();
    markCross->Animate(0, 0.1f, eng::Ease::InQuad, 0, TweenFlag::All);
    // Matches the 0.2 seconds the blind needs to come down. A wrong window thus reports after 0.2
    // + 0.6 + 0.2 = 1 second, a right one after 0.2.
    co_await eng::Wait(0.2);
    if (openCompleteAction) openCompleteAction();
}

void CharaAbcBrosWindow::CloseWindow() {
    StopRoutine(crOpenWindow);
    StartClosing();
}

void CharaAbcBrosWindow::StartClosing() {
    StopRoutine(crCloseWindow);
    crCloseWindow = StartRoutine(DoCloseWindow());
}

eng::Routine CharaAbcBrosWindow::DoCloseWindow() {
    SoundSe::Play("brush", 1);
    // Cleared before the blind moves, so the window already counts as shut for taps and for the
    // bell while it is still closing.
    isOpenWindow = false;
    // A shut window takes no lighter: heat left behind a closed blind would count for the
    // next chase's third window.
    Show(heatArea, false);
    windowBox->Animate(0, 0.2f, eng::Ease::InQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.2);
}

void CharaAbcBrosWindow::SetRoom(bool beforeOpen) {
    for (eng::GameObject* part : {frontBody, frontPaper, frontPaperNoise, frontHand, frontArwColor, arwScreen, sideLine})
        Show(part, false);
    Show(frontArwWhite, false);
    Show(sideBody, false);
    // Only a fresh opening resets the heat. On the return from the bell, with beforeOpen false, an
    // arrow that has been heated keeps its colour and the drop target stays as it was. The tween
    // is killed first because one still running would paint over the colour set below.
    if (beforeOpen) {
        Show(heatArea, false);
        m_arwColorTween.Kill();
    }
    switch (arwCount) {
        case 1:
            Show(frontBody, true);
            Show(frontPaper, true);
            Show(frontArwWhite, true);
            // The same renderer serves count 3 in white and may have been heated in an earlier
            // chase, so the colour is set again here.
            frontArwWhite->color = blackClr;
            break;
        case 2:
            Show(frontBody, true);
            Show(frontHand, true);
            break;
        case 3:
            Show(frontBody, true);
            Show(frontPaper, true);
            Show(frontArwWhite, true);
            if (beforeOpen) {
                frontArwWhite->color = whiteClr;
                Show(heatArea, true);
            }
            break;
        case 4:
            Show(frontBody, true);
            // The screen arrow is active from the start, but he stands in front of it; it comes
            // into view when DoRingBell hides the front body.
            Show(arwScreen, true);
            break;
        case 5:
            Show(frontBody, true);
            Show(frontPaper, true);
            Show(frontArwColor, true);
            Show(frontPaperNoise, true);
            break;
        default: break;  // 0 and 6: nobody home
    }
    SetArw();
    SetChara();
}

void CharaAbcBrosWindow::SetArw() {
    // All four arrows are turned, whichever of them the count shows, so this does not depend on
    // the switch in SetRoom.
    const float angle = ArrowAngle(windowNum, nextWindowNum);
    arwScreen->transform().SetLocalRotation(angle);
    frontArwWhite->gameObject().transform().SetLocalRotation(angle);
    frontArwColor->transform().SetLocalRotation(angle);
    frontArwFungi->transform().SetLocalRotation(angle);
}

void CharaAbcBrosWindow::SetChara() {
    // The brothers take turns by count: 1 gives index 1, 2 gives 2, 3 gives 0, 4 gives 1 and 5
    // gives 2. If a sprite list is too short, the previous hair stays.
    charaN = arwCount % 3;
    if (size_t(charaN) < frontHairSps.size()) frontHearImg->sprite = frontHairSps[size_t(charaN)];
    if (size_t(charaN) < sideHairSps.size()) sideHearImg->sprite = sideHairSps[size_t(charaN)];
}

void CharaAbcBrosWindow::HeatUpPaper(std::function<void()> completeAction) {
    heatCompleteAction = std::move(completeAction);
    StartRoutine(DoHeatUpPaper());
}

eng::Routine CharaAbcBrosWindow::DoHeatUpPaper() {
    co_await eng::Wait(0.1);
    SoundSe::Play("setFire", 1);
    firedLighter->ForceActive();
    firedLighter->Animate(0.0f, 0.0f, 0.0f, eng::Ease::Linear);
    // Each swing takes 0.4 seconds, so with the first 0.1 the loop ends at about 1.3. The colour
    // tween starts once, halfway through the first swing at about 0.3, and runs until 1.5, so the
    // arrow is still darkening slightly when the callback fires.
    for (int swing = 0; swing < 3; ++swing) {
        firedLighter->Animate(1, 0.2f, eng::Ease::InOutQuad, 0, TweenFlag::All);
        co_await eng::Wait(0.2);
        firedLighter->Animate(0, 0.2f, eng::Ease::InOutQuad, 0, TweenFlag::All);
        if (swing == 0) {
            eng::SpriteRenderer* arrow = frontArwWhite;
            m_arwColorTween = eng::TweenColor([arrow] { return arrow->color; },
                                              [arrow](eng::Color c) { arrow->color = c; }, kHeatedClr, 1.2f,
                                              eng::Ease::Linear)
                                  .SetLink(&frontArwWhite->gameObject());
        }
        co_await eng::Wait(0.2);
    }
    Show(firedLighter, false);
    // The paper takes the lighter once per opening; SetRoom(true) at count 3 brings the target
    // back.
    Show(heatArea, false);
    if (heatCompleteAction) heatCompleteAction();
}

void CharaAbcBrosWindow::RingBell(std::function<void()> completeAction) {
    bellCompleteAction = std::move(completeAction);
    // Nobody is there to be called away, but the callback must still run because the caller has
    // switched the buttons off.
    if (!isOpenWindow || arwCount == 6) {
        if (bellCompleteAction) bellCompleteAction();
        return;
    }
    StartRoutine(DoRingBell());
}

eng::Routine CharaAbcBrosWindow::DoRingBell() {
    // He goes to answer the door phone, and what stood behind him shows. His pointing hand
    // goes with him; the paper on the glass stays.
    Show(frontBody, false);
    Show(frontHand, false);
    Show(sideLine, true);
    eng::GameObject& side = sideBody->gameObject();
    side.transform().SetLocalPosition(sideBody->GetPositionLeap(0));
    // The last ring left him mirrored for the walk back, so he is turned round again before he
    // sets out.
    side.transform().SetLocalScale({1, 1, 1});
    Show(sideBody, true);
    co_await eng::Wait(0.25);
    Show(sideLine, false);
    sideBody->Animate(1, 0.4f, eng::Ease::Linear, 0, TweenFlag::Position);
    // The walk out takes 0.4 seconds of this wait; the rest leaves the room empty so that the
    // player can read what was behind him. From ring to return it is 0.25 + 0.8 + 0.4 = 1.45
    // seconds.
    co_await eng::Wait(0.8);
    side.transform().SetLocalScale({-1, 1, 1});
    sideBody->Animate(0, 0.4f, eng::Ease::Linear, 0, TweenFlag::Position);
    co_await eng::Wait(0.4);
    // Puts back what the count shows and hides the side figure, without undoing a heated arrow.
    SetRoom(false);
    if (bellCompleteAction) bellCompleteAction();
}

// ---- The stage ----

void ScStageA10::Prepare() {
    // A wrong number of windows is only logged and the stage goes on.
    if (wins.size() != size_t(kWindowCount))
        eng::Log::Error(gameObject().scene()->name(), ": ScStageA10.wins has ", wins.size(), " windows, not ",
                        kWindowCount);
    for (eng::GameObject* thrown : throwObj) Show(thrown, false);
    Timeline_1();
}

// The value -1, which stands for no window, fails the first test, so callers can pass it
// unchecked.
bool ScStageA10::ValidWindow(int n) const { return n >= 0 && size_t(n) < wins.size() && wins[size_t(n)]; }

void ScStageA10::OnBtn() {
    // A callback that arrives after the clear has begun must not hand the buttons back.
    if (!hasCleared) stage->on_btn();
}

void ScStageA10::Timeline_1() {
    // The targets are registered for the whole stage, although each is shown only while its window
    // is open on count 3.
    for (int n = 0; n < int(wins.size()); ++n)
        if (ValidWindow(n))
            item->AddAction(wins[size_t(n)]->heatArea, ItemType::Fire, [this, n] { DropLighter(n); }, {}, false);
}

void ScStageA10::TouchWin(int winN) {
    if (!Interactable() || hasCleared || !ValidWindow(winN)) return;
    CharaAbcBrosWindow* win = wins[size_t(winN)];
    if (win->isOpenWindow) return;

    stage->off_btn();
    for (CharaAbcBrosWindow* other : wins)
        if (other != win && other->isOpenWindow) other->CloseWindow();

    // A trick that was skipped spoils the chase.
    if ((currentArwCount == 4 && !hasShownArwOnScreen) || (currentArwCount == 3 && !hasDroppedLighter))
        nextWindow = -1;

    // At count 0 any window starts the chase. After a skipped trick nextWindow is -1, which no
    // valid window equals, so even the window the clue pointed to falls through to the reset
    // below.
    if (currentArwCount == 0 || winN == nextWindow) {
        ++currentArwCount;
        currentOpenWindow = winN;
        // Any of the other three, evenly.
        const int pick = eng::Random::Range(0, kWindowCount - 1);
        // The draw gives 0 to 2, and values from winN upwards move up by one to step over it. With
        // winN 1, a draw of 0 stays 0, 1 becomes 2 and 2 becomes 3.
        nextWindow = pick >= winN ? pick + 1 : pick;
        // Hints are passed as their step is solved: 0 on reaching the third window, 1 when the
        // lighter is dropped, 2 on reaching the fifth.
        if (currentArwCount == 5) hint->Pass(2, true);
        if (currentArwCount == 3) hint->Pass(0, true);
        // The callback runs later and has to judge the count this window was opened on, so it gets
        // a copy and not the member.
        const int count = currentArwCount;
        win->OpenWindow(count, nextWindow, [this, count] {
            if (count == kLastArwCount) StartRoutine(DoClear());
            else OnBtn();
        });
        return;
    }

    // With no current window, the bell treats the wrong one as shut although its blind is still up
    // for a moment.
    currentArwCount = 0;
    currentOpenWindow = -1;
    nextWindow = -1;
    // The buttons come back once the cross is gone and the blind is down.
    win->OpenWindow(0, -1, [this] { OnBtn(); });
    hasDroppedLighter = false;
    hasShownArwOnScreen = false;
}

void ScStageA10::DropLighter(int n) {
    if (!ValidWindow(n)) return;
    stage->off_btn();
    hasDroppedLighter = true;
    hint->Pass(1, true);
    CharaAbcBrosWindow* win = wins[size_t(n)];
    win->HeatUpPaper([this, win] {
        // The lighter goes back into the box after every use.
        ItemObject* lighter = win->firedLighter->GetComponent<ItemObject>();
        if (lighter) item->QuickAddItem(lighter, win->firedLighter->transform().position(), 0);
        else eng::Log::Error(win->gameObject().Path(), ": firedLighter has no ItemObject");
        OnBtn();
    });
}

void ScStageA10::TouchBell() {
    if (!Interactable() || hasCleared) return;
    // Whether he is called away is settled now: a window opened while the bell rings is not
    // the one it rang for.
    const bool windowOpen = ValidWindow(currentOpenWindow) && wins[size_t(currentOpenWindow)]->isOpenWindow;
    // Only RingBell's callback switches the buttons on again, and it is used only when a window is
    // open; otherwise they are left alone.
    if (windowOpen) stage->off_btn();
    StartRoutine(DoTouchBell(windowOpen));
}

eng::Routine ScStageA10::DoTouchBell(bool windowWasOpen) {
    PlaySe("house_bell", 1);
    bellLine->Animate(0, 1, 0.6f, eng::Ease::OutQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.3);
    if (windowWasOpen) {
        if (currentArwCount == 4) hasShownArwOnScreen = true;
        // The index is read again after the wait, which relies on the buttons having been off
        // since TouchBell so that no other window was chosen meanwhile.
        wins[size_t(currentOpenWindow)]->RingBell([this] { OnBtn(); });
    }
    co_await eng::Wait(0.3);
    Show(bellLine, false);
}

eng::Routine ScStageA10::DoClear() {
    if (hasCleared) co_return;
    // Set before the first wait, so that taps, the bell and late callbacks already find the stage
    // finished.
    hasCleared = true;
    stage->off_btn();
    // Local positions of the window and of the thrown things are mixed here, so both have to be
    // laid out in the same parent space.
    eng::Vec3 from = ValidWindow(currentOpenWindow) ? wins[size_t(currentOpenWindow)]->transform().localPosition()
                                                     : eng::Vec3{};
    from.y -= 50;
    for (eng::GameObject* thrown : throwObj) {
        if (!thrown) continue;
        PlaySe("close", 1);
        eng::Transform& t = thrown->transform();
        const eng::Vec3 place = t.localPosition();
        t.SetLocalPosition({from.x, from.y, place.z});
        Show(thrown, true);
        // Steady movement in x with accelerating movement in y makes the thing fall in an arc. Its
        // resting place was read before it was moved to the window.
        eng::TweenLocalPositionX(thrown, place.x, 0.6f, eng::Ease::Linear);
        eng::TweenLocalPositionY(thrown, place.y, 0.6f, eng::Ease::InQuad).OnComplete([] {
            SoundSe::Play("pombo_hit_soft", 0.6f);
        });
        co_await eng::Wait(0.06);
    }
    // The last thing thrown still has about 0.54 of its 0.6 seconds to fly here, so the 0.9 must
    // stay above that if the clear is to follow the landing.
    co_await ClearAfter(0.9f);
}
