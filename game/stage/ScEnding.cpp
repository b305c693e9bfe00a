/*
 * Plays the closing scene as one timed coroutine begun by StartScene, after Start has hidden the
 * actors and laid out the link list. The coroutine fires tweens and then waits fixed times, so the
 * waits, not the ends of the tweens, set the order of the steps. carSpeed is shared: tweens change
 * it, and the wheels are turned from it first by the car's arrival tween and later by Update, once
 * hasStartedDrive is set. hasMovedScroll links the coroutine's hand loop to the scroll check made
 * each frame.
 */
#include "ScEnding.h"

#include "BackGroundController.h"
#include "StageRender.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/motion/TweenAssistance.h"
#include "game/pages/AnalyticManager.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(ScEnding, [](auto& t) {
    t.Field("stageCanvas", &ScEnding::stageCanvas)
        .Field("stageBox", &ScEnding::stageBox)
        .Field("stageEnd", &ScEnding::stageEnd)
        .Field("stageRender", &ScEnding::stageRender)
        .Field("backdrop", &ScEnding::backdrop)
        .Field("pomboBoy", &ScEnding::pomboBoy)
        .Field("pomboMom", &ScEnding::pomboMom)
        .Field("pomboBoySp1", &ScEnding::pomboBoySp1)
        .Field("car", &ScEnding::car)
        .Field("tires", &ScEnding::tires)
        .Field("smokeCenter", &ScEnding::smokeCenter)
        .Field("rainbows", &ScEnding::rainbows)
        .Field("scrollView", &ScEnding::scrollView)
        .Field("scrollContent", &ScEnding::scrollContent)
        .Field("areaSns", &ScEnding::areaSns)
        .Field("areaReview", &ScEnding::areaReview)
        .Field("areaLine", &ScEnding::areaLine)
        .Field("areaGame", &ScEnding::areaGame)
        .Field("areaSelect", &ScEnding::areaSelect)
        .Field("snsTx", &ScEnding::snsTx)
        .Field("reviewTx", &ScEnding::reviewTx)
        .Field("lineTx", &ScEnding::lineTx)
        .Field("gameTx", &ScEnding::gameTx)
        .Field("selectTx", &ScEnding::selectTx)
        .Field("selectMark", &ScEnding::selectMark)
        .Field("tutorialHand", &ScEnding::tutorialHand)
        .Handler("TouchSns", &ScEnding::TouchSns)
        .Handler("TouchReview", &ScEnding::TouchReview)
        .Handler("TouchLine", &ScEnding::TouchLine)
        .Handler("TouchGame", &ScEnding::TouchGame)
        .Handler("TouchSelect", &ScEnding::TouchSelect)
        .Field("carSpeed", &ScEnding::carSpeed)
        .State("areas", &ScEnding::areas)
        .State("hasMovedScroll", &ScEnding::hasMovedScroll)
        .State("hasStartedDrive", &ScEnding::hasStartedDrive)
        .State("stageStartY", &ScEnding::stageStartY)
        .State("stageEndY", &ScEnding::stageEndY);
});

namespace {

using eng::Ease;

void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For components: switches the whole object that carries the component, not the component alone.
template <class T>
void Show(T* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetText(eng::Text* text, const Word& word) {
    if (text) text->text = word.data();
}

}  // namespace

float ScEnding::stageStartY() const { return stageBox ? stageBox->transform().localPosition().y : 0; }

float ScEnding::stageEndY() const { return stageEnd ? stageEnd->transform().localPosition().y : 0; }

void ScEnding::Awake() {
    if (ScIndex::instance) ScIndex::instance->scEnding = this;
}

void ScEnding::OnDestroy() {
    // Unregisters only if the pointer is still this scene, so a late destroy cannot wipe out an
    // ending that registered after it.
    if (ScIndex::instance && ScIndex::instance->scEnding == this) ScIndex::instance->scEnding = nullptr;
}

void ScEnding::Start() {
    if (ScIndex::instance) ScIndex::instance->SetPage(PageType::Ending);
    SoundSe::Play("ending");
    Show(stageCanvas, true);
    if (stageRender) stageRender->Init();
    Show(car, false);
    Show(smokeCenter, false);
    for (eng::SpriteRenderer* rainbow : rainbows) Show(rainbow, false);
    if (stageBox) {
        eng::Vec3 p = stageBox->transform().localPosition();
        // Only x changes: the box waits at the entrance position and keeps its height, which
        // stageStartY reports.
        stageBox->transform().SetLocalPosition({Define::stageFirstX, p.y, p.z});
    }
    Show(scrollView, false);
    Show(tutorialHand, false);

    SetText(snsTx, DataWord::endingBnrSns);
    SetText(reviewTx, DataWord::endingBnrReview);
    SetText(lineTx, DataWord::endingBnrLine);
    SetText(gameTx, DataWord::endingBnrGame);
    SetText(selectTx, DataWord::endingBnrExtra);
    BuildAreas();
}

void ScEnding::BuildAreas() {
    // All five are hidden first, so an area left out of the list below, such as the line area when
    // the language is not "ja", stays hidden and takes up no room.
    for (eng::RectTransform* area : {areaSns, areaReview, areaLine, areaGame, areaSelect}) Show(area, false);
    areas.clear();
    const bool japanese = eng::Platform::Get().language() == "ja";
    for (eng::RectTransform* area : {areaSns, areaReview, japanese ? areaLine : nullptr, areaGame, areaSelect})
        if (area) areas.push_back(area);
    if (areas.empty()) return;

    // The first shown area's own position is the top, and each following area moves down by the
    // height of the one before. Heights of 200, 150 and 100 from y 0 give positions 0, -200 and
    // -350 and a content height of 450. Areas of unequal height meet without gaps only if they are
    // pivoted at their top edge.
    float y = areas.front()->anchoredPosition().y;
    float used = 0;
    for (eng::RectTransform* area : areas) {
        area->SetAnchoredPosition({0, y});
        Show(area, true);
        const float height = area->size().y;
        y -= height;
        used += height;
    }
    if (scrollContent) scrollContent->SetSizeDelta({scrollContent->sizeDelta().x, used});
}

void ScEnding::StartScene() {
    // A repeated call ends the running sequence first, so two of them never drive the same actors.
    StopRoutine(m_sequence);
    m_sequence = StartRoutine(DoStartCcene());
}

void ScEnding::AnimateStageBox(float x, float duration, eng::Ease ease) {
    eng::TweenLocalPositionX(stageBox, x, duration, ease);
}

void ScEnding::TurnTires(float seconds) {
    // Clockwise: the car faces right and rolls that way.
    for (eng::GameObject* tire : tires) {
        if (!tire) continue;
        // At 1200 degrees a second and a frame of 1/60 s each wheel turns by 20 degrees.
        tire->transform().SetLocalRotation(tire->transform().localRotation() - carSpeed * seconds);
    }
}

void ScEnding::TweenCarSpeed(float to) {
    // Only one tween may write carSpeed. Killing the last one keeps a braking tween and a
    // drive-off tween from pulling the value in two directions.
    m_speedTween.Kill();
    m_speedTween = eng::TweenFloat([this] { return carSpeed; }, [this](float v) { carSpeed = v; }, to, 2.6f,
                                   Ease::Linear)
                       .SetLink(&gameObject());
}

void ScEnding::JumpIn(TweenAssistance* who, float turn, bool faceAway) {
    if (!who) return;
    eng::GameObject* body = &who->gameObject();
    // Sideways and vertical movement are separate tweens of 0.7 s with different easings, which
    // bends the path into a leap. The turn is made in two halves of 0.35 s, first to `turn` and
    // then to 0, so the body is upright as it lands.
    eng::Tween move = eng::TweenLocalPositionX(body, who->endPosition.x, 0.7f, Ease::InOutQuad);
    eng::TweenLocalPositionY(body, who->endPosition.y, 0.7f, Ease::InQuad);
    eng::TweenLocalRotation(body, turn, 0.35f, Ease::InQuad).OnComplete([body] {
        eng::TweenLocalRotation(body, 0, 0.35f, Ease::OutQuad);
    });
    // The mirroring waits for the landing. It overwrites the scale instead of negating it, so the
    // body ends at a size of 100 whatever it had before.
    if (faceAway) move.OnComplete([body] { body->transform().SetLocalScale({-100, 100, 1}); });
}

eng::Routine ScEnding::DoStartCcene() {
    eng::Events::Emit("ending start");
    co_await eng::Wait(1.0);

    eng::Events::Emit("ending car");
    if (car) {
        eng::GameObject* body = &car->gameObject();
        body->SetActive(true);
        // Full speed at once, then braked evenly to 0 over the same 2.6 s as the car's slide: 600
        // degrees a second on average, about 1560 degrees or a little over four turns.
        carSpeed = driveSpeed;
        TweenCarSpeed(0);
        // The wheels spin down with the car, so it rolls to its stop rather than sliding.
        eng::TweenLocalPositionX(body, car->endPosition.x, 2.6f, Ease::OutQuad).OnUpdate([this] {
            TurnTires(eng::Time::deltaTime());
        });
    }
    // The two waits make 3.8 s: 2.6 s for the car to stop, then 1.2 s of standing still before the
    // mother jumps.
    co_await eng::Wait(1.6);
    co_await eng::Wait(2.2);

    eng::Events::Emit("ending mom");
    JumpIn(pomboMom, -181, false);
    co_await eng::Wait(1.6);

    eng::Events::Emit("ending boy");
    JumpIn(pomboBoy, 181, true);
    co_await eng::Wait(2.0);

    eng::Events::Emit("ending drive");
    // From here Update turns the wheels. The arrival tween, which turned them until now, ended
    // long before; if both ran together, the wheels would turn twice in a frame.
    hasStartedDrive = true;
    // Starts from the 0 that braking left and stays at driveSpeed after 2.6 s. No tween moves the
    // car itself in this step.
    TweenCarSpeed(driveSpeed);
    if (ScIndex::instance && ScIndex::instance->backGroundController) ScIndex::instance->backGroundController->EndEnding();
    if (backdrop) backdrop->Animate(1, 1.5f, Ease::InCubic, 0, TweenFlag::Position);
    if (pomboBoy)
        if (auto* boy = pomboBoy->GetComponent<eng::SpriteRenderer>(); boy && pomboBoySp1) boy->sprite = pomboBoySp1;
    // Puffs from the exhaust while it drives.
    Show(smokeCenter, true);
    co_await eng::Wait(1.7);

    eng::Events::Emit("ending rainbows");
    for (eng::SpriteRenderer* rainbow : rainbows) {
        if (!rainbow) continue;
        rainbow->gameObject().SetActive(true);
        // Made transparent in the same step that shows it, so no frame draws the rainbow at full
        // strength before its fade.
        rainbow->color = {1, 1, 1, 0};
        eng::TweenAlpha(rainbow, 1, 1.5f, Ease::Linear);
    }
    co_await eng::Wait(1.5);

    eng::Events::Emit("ending list");
    Show(scrollView, true);
    // Below its place: the list springs up into view.
    if (scrollContent) scrollContent->SetAnchoredPosition({scrollContent->anchoredPosition().x, -1000});
    StopRoutine(m_blink);
    m_blink = StartRoutine(DoBrinkSelectBtn());
    co_await eng::Wait(1.4);

    // Until now the initial true kept CheckScrolled idle, so the list's own spring into place
    // could not be taken for a scroll by the player.
    hasMovedScroll = false;
    // The back key has waited until the list is up and the hand is about to show.
    FlowEvents::Raise(FlowEvent::EndingListReady);
    eng::Events::Emit("ending ready");
    // A player who scrolled before now never sees the hand.
    CheckScrolled();
    // Each round shows the hand for 1.1 s and hides it for 0.5 s. A scroll during either wait ends
    // the loop, because the check in Update sets the flag and hides the hand itself.
    while (!hasMovedScroll) {
        if (tutorialHand) tutorialHand->Animate(0, 1, 0.6f, Ease::Linear);
        co_await eng::Wait(1.1);
        if (hasMovedScroll) break;
        Show(tutorialHand, false);
        co_await eng::Wait(0.5);
    }
}

eng::Routine ScEnding::DoBrinkSelectBtn() {
    if (!selectMark) co_return;
    eng::GameObject* mark = &selectMark->gameObject();
    // Has no end of its own and runs until its routine is stopped. One beat takes 1.1 s: 0.5 s
    // growing to full size, 0.5 s at rest, 0.1 s shrinking to three quarters.
    while (true) {
        eng::TweenScale(mark, 1, 0.5f, Ease::OutBounce);
        co_await eng::Wait(1.0);
        eng::TweenScale(mark, 0.75f, 0.1f, Ease::InQuad);
        co_await eng::Wait(0.1);
    }
}

void ScEnding::Update() {
    if (hasStartedDrive) TurnTires(eng::Time::deltaTime());
    CheckScrolled();
}

void ScEnding::CheckScrolled() {
    if (hasMovedScroll || !scrollContent) return;
    // The content's y grows as the list is pulled up: 26 is still ignored, 27 counts. After the
    // first hit the flag stays set, so the event below goes out once.
    if (scrollContent->anchoredPosition().y <= scrolledY) return;
    hasMovedScroll = true;
    if (tutorialHand) {
        tutorialHand->Kill();
        Show(tutorialHand, false);
    }
    eng::Events::Emit("ending scrolled");
}

// This handler and the ones below use the main controller directly, so they need the main scene to
// be loaded.
void ScEnding::TouchSns() { ScIndex::instance->touch_btn_share(); }

void ScEnding::TouchReview() { ScIndex::instance->touch_btn_review(); }

void ScEnding::TouchLine() { ScIndex::instance->touch_btn_goLine(); }

void ScEnding::TouchGame() { ScIndex::instance->touch_btn_gameApp(); }

void ScEnding::TouchSelect() {
    AnalyticManager::SetEventPhase("C", 1);
    ScIndex::instance->touch_btn_select();
}
