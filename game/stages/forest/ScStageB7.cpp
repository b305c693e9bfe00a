/*
 * Runs the stage where a man is put together by dragging lines from one body part to the next.
 * dragType names the part to join now, and the geometry helpers answer for that part alone: where
 * its line starts, where the part waits and how near counts as a hit. A drag stretches the line,
 * snaps it when a join is possible, and on release either pulls the part in or lets the line
 * spring back. Each finished join moves dragType on, and the last one starts the clear. Meanwhile
 * the fountain routine lifts and lowers the shirt until it is joined.
 */
#include "ScStageB7.h"

#include "B7WaterSpout.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/items/HintController.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

namespace {
// A tween handle as scripts read it.
std::string RunningOrNone(const eng::Tween& tween) { return tween.IsActive() ? "running" : "none"; }
}  // namespace

// The tween handles are exposed as text through RunningOrNone, so the registered state tells only
// whether each one is active.
ENG_REGISTER(ScStageB7, [](auto& t) {
    eng::RegisterEnum<DragType>({{"Foot", 0}, {"Body", 1}, {"Neck", 2}, {"Hat", 3}, {"None", 4}});
    t.Base("ScStageBase")
        .Required("eye", &ScStageB7::eye)
        .Required("particle", &ScStageB7::particle)
        .Required("faceArea", &ScStageB7::faceArea)
        .Required("stretchMan", &ScStageB7::stretchMan)
        .Required("hat", &ScStageB7::hat)
        .Required("face", &ScStageB7::face)
        .Required("shirt", &ScStageB7::shirt)
        .Required("pants", &ScStageB7::pants)
        .Required("shoesL", &ScStageB7::shoesL)
        .Required("footBoxes", &ScStageB7::footBoxes)
        .Required("bodyBox", &ScStageB7::bodyBox)
        .Required("neckBox", &ScStageB7::neckBox)
        .Required("headBox", &ScStageB7::headBox)
        .Field("waterMinPos", &ScStageB7::waterMinPos)
        .Field("waterMinScale", &ScStageB7::waterMinScale)
        .Field("faceHidePos", &ScStageB7::faceHidePos)
        .Field("waterSpout", &ScStageB7::waterSpout)
        .State("dragBeginPos", &ScStageB7::dragBeginPos)
        .State("tweenPos", &ScStageB7::tweenPos)
        .State("stretchPos", &ScStageB7::stretchPos)
        .State("isDragging", &ScStageB7::isDragging)
        .State("hasMovedDrag", &ScStageB7::hasMovedDrag)
        .State("isHittingPart", &ScStageB7::isHittingPart)
        .State("dragType", &ScStageB7::dragType)
        .State("tweenLine", [](ScStageB7& s) { return RunningOrNone(s.tweenLine); })
        .State("isFountain", &ScStageB7::isFountain)
        .State("hasGetShirt", &ScStageB7::hasGetShirt)
        .State("hasShownFace", &ScStageB7::hasShownFace)
        .State("hasHitMan", &ScStageB7::hasHitMan)
        .State("hasDraggedExtent", &ScStageB7::hasDraggedExtent)
        .State("shirtTween1", [](ScStageB7& s) { return RunningOrNone(s.shirtTween1); })
        .State("shirtTween2", [](ScStageB7& s) { return RunningOrNone(s.shirtTween2); })
        .State("isReadyNearSE", &ScStageB7::isReadyNearSE)
        .State("hasCleared", &ScStageB7::hasCleared)
        .Handler("Timeline_1", &ScStageB7::Timeline_1)
        .Handler("BeginDragArea", &ScStageB7::BeginDragArea)
        .Handler("DragArea", &ScStageB7::DragArea)
        .Handler("EndDragArea", &ScStageB7::EndDragArea)
        .Handler("TouchFaceArea", &ScStageB7::TouchFaceArea);
});

namespace {

constexpr float kPi = 3.14159265358979f;
// The finger has clearly moved: the first hint is done.
constexpr float kExtentDistance = 150;
constexpr float kJoinSeconds = 0.33f;
constexpr float kHatJoinSeconds = 0.65f;
constexpr float kSpringBackSeconds = 0.15f;

// The part's present place, which moves with its tweens, unlike the fixed startPosition and
// endPosition that GetPartPos reads.
eng::Vec2 Local2(const TweenAssistance* part) {
    eng::Vec3 p = part->gameObject().transform().localPosition();
    return {p.x, p.y};
}
eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

eng::Vec3 Lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

// A Y scale of 0 makes the lines invisible until a drag stretches them. The hat's collider stays
// off until DoClear, and the footBoxes check comes first because both entries are indexed below.
void ScStageB7::Prepare() {
    if (footBoxes.size() != 2) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ScStageB7 needs 2 footBoxes");
        return;
    }
    for (eng::GameObject* line : {footBoxes[0], footBoxes[1], bodyBox, neckBox, headBox})
        line->transform().SetLocalScale({1, 0, 1});
    // The fountain sends the shirt back to its start state, which must not hide it.
    shirt->autoInactiveOnComplete = false;
    face->gameObject().transform().SetLocalPosition(faceHidePos);
    faceArea->SetActive(true);
    eye->SetActive(false);
    if (auto* box = hat->GetComponent<eng::Collider2D>()) box->SetEnabled(false);

    particle->Play();
    m_fountain = StartRoutine(DoFountain());
}

// ---- geometry, in the man's space ----

float ScStageB7::GetAim(eng::Vec2 p1, eng::Vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / kPi; }

eng::Vec2 ScStageB7::GetLocalPos(eng::Vec2 screen) const {
    eng::Camera* camera = eng::Camera::main();
    eng::Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    return stretchMan->transform().InverseTransformPoint(world);
}

// Moves the drag's own offset over to the base of the current part, so the finger may start
// anywhere. A drag from (10, 20) to (40, 60) has length 50 and ends at the base plus (30, 40).
eng::Vec2 ScStageB7::GetStretchPos(eng::Vec2 dragPos) const {
    const float theta = GetAim(dragBeginPos, dragPos) * kPi / 180;
    const float length = eng::Vec2::Distance(dragPos, dragBeginPos);
    return GetBasePos() + eng::Vec2{std::cos(theta), std::sin(theta)} * length;
}

bool ScStageB7::IsHitPart(eng::Vec2 p) const { return eng::Vec2::Distance(p, GetPartPos(false)) < HitRadius(); }

// The point on the part where the line attaches, either where the part waits (start) or where it
// sits once joined (end). The shirt's offset of -60 applies to the start only, while the face
// keeps its -50 at both ends.
eng::Vec2 ScStageB7::GetPartPos(bool isEnd) const {
    switch (dragType) {
        case DragType::Foot: return Flat(isEnd ? pants->endPosition : pants->startPosition) + eng::Vec2{isEnd ? -19.0f : -11.0f, 0};
        case DragType::Body: return isEnd ? Flat(shirt->endPosition) : Flat(shirt->startPosition) + eng::Vec2{0, -60};
        case DragType::Neck: return Flat(isEnd ? face->endPosition : face->startPosition) + eng::Vec2{0, -50};
        default: return Flat(isEnd ? hat->endPosition : hat->startPosition);
    }
}

// The point on the already joined body from which the next line grows. It uses live positions, so
// the previous part must have reached its end before this is asked for the next one.
eng::Vec2 ScStageB7::GetBasePos() const {
    switch (dragType) {
        case DragType::Foot: return Flat(shoesL->transform().localPosition());
        case DragType::Body: return Local2(pants);
        case DragType::Neck: {
            // The collar sits on the shirt, which is scaled in the fountain.
            const eng::Transform& tf = shirt->gameObject().transform();
            // The collar's offset shrinks with the shirt: at a Y scale of 0.5, a neckBox 80 above
            // the shirt's origin counts as 40.
            return Local2(shirt) + Flat(neckBox->transform().localPosition()) * tf.localScale().y;
        }
        default: return Local2(face);
    }
}

// Gives the hat for None as well; EndDragArea never gets that far, as CanJoin is false for None.
TweenAssistance* ScStageB7::GetPart() const {
    switch (dragType) {
        case DragType::Foot: return pants;
        case DragType::Body: return shirt;
        case DragType::Neck: return face;
        default: return hat;
    }
}

// The shirt gets the wider circle: a line end 120 away hits it but would miss the other parts.
float ScStageB7::HitRadius() const { return dragType == DragType::Body ? 130.0f : 90.0f; }

// Being near is not enough for two parts: the shirt must be up on the fountain, and the face must
// have been touched out of hiding. Until then the line follows the finger past them without
// snapping.
bool ScStageB7::CanJoin() const {
    switch (dragType) {
        case DragType::Body: return isFountain;
        case DragType::Neck: return hasShownFace;
        case DragType::None: return false;  // the man is whole: nothing more joins
        default: return true;
    }
}

std::vector<eng::GameObject*> ScStageB7::Lines() const {
    switch (dragType) {
        case DragType::Foot: return footBoxes;
        case DragType::Body: return {bodyBox};
        case DragType::Neck: return {neckBox};
        case DragType::Hat: return {headBox};
        case DragType::None: return {};
    }
    return {};
}

// The line stretches along its own Y axis, hence the 90 degrees taken off: a drag straight up has
// an aim of 90 and needs no rotation. The scale is 1 when the drag is kLineSpan long. Both foot
// lines get the same values, and with None there is no line to move.
void ScStageB7::MoveLine(eng::Vec2 nextPos) {
    const float angle = GetAim(dragBeginPos, nextPos) - 90;
    const float length = eng::Vec2::Distance(nextPos, dragBeginPos) / kLineSpan;
    for (eng::GameObject* line : Lines()) {
        line->transform().SetRotation(angle);
        line->transform().SetLocalScale({1, length, 1});
    }
}

// ---- the drag ----

void ScStageB7::BeginDragArea() {
    if (!Interactable()) return;
    const eng::PointerEventData* e = eng::Input::currentEvent();
    if (!e) return;
    // A join still bouncing in is done: the new drag belongs to the next part.
    FinishJoin();
    if (dragType == DragType::None) return;  // that was the hat: the man is whole
    // Stops a line that is still springing back; its updates would otherwise write tweenPos
    // against the finger.
    tweenLine.Kill();
    isDragging = true;
    hasMovedDrag = false;
    // From where the finger went down, so the line's end stays under the finger's movement.
    dragBeginPos = GetLocalPos(e->pressPosition);
    tweenPos = dragBeginPos;
}

void ScStageB7::DragArea() {
    if (!Interactable() || !isDragging) return;
    const eng::PointerEventData* e = eng::Input::currentEvent();
    if (!e) return;
    hasMovedDrag = true;
    tweenPos = GetLocalPos(e->position);
    // Taken from the finger before any snap below. The hit test therefore follows the real drag,
    // and a snapped line comes loose as soon as the finger leaves the circle.
    stretchPos = GetStretchPos(tweenPos);
    if (!hasDraggedExtent && eng::Vec2::Distance(tweenPos, dragBeginPos) > kExtentDistance) {
        hasDraggedExtent = true;
        hint->Pass(0, true);
    }
    isHittingPart = dragType != DragType::None && IsHitPart(stretchPos);
    if (isHittingPart) {
        if (CanJoin()) {
            // Moves the line's end so that its length and angle match the way from base to part.
            // With the drag begun at (20, 50), the base at (0, 100) and the part at (0, 300), the
            // end goes to (20, 250), a line of 200 straight up.
            tweenPos = dragBeginPos + GetPartPos(false) - GetBasePos();
            // One beep for each approach: the flag is set again when the line leaves the circle or
            // the next part's turn comes. A part that cannot join yet leaves it set, so the beep
            // still sounds if the join becomes possible while the finger moves inside the circle.
            if (isReadyNearSE) {
                isReadyNearSE = false;
                PlaySe("beep", 0.75f);
            }
        }
    } else {
        isReadyNearSE = true;
    }
    MoveLine(tweenPos);
}

void ScStageB7::EndDragArea() {
    if (!Interactable() || !isDragging || !hasMovedDrag) return;
    isDragging = false;
    hasMovedDrag = false;
    auto setPos = [this](eng::Vec2 v) { tweenPos = v; };
    auto getPos = [this] { return tweenPos; };
    // The hit is the one from the last movement, but CanJoin is asked again, so a shirt that sank
    // before the release is not joined.
    if (isHittingPart && CanJoin()) {
        isHittingPart = false;
        if (dragType == DragType::Body) {
            // The fountain has to let go before the join animates the shirt, or its tweens and the
            // join would pull the same object two ways.
            hasGetShirt = true;
            KillShirtTweens();
            StopRoutine(m_fountain);
            if (waterSpout) waterSpout->top = nullptr;
        }
        const float seconds = dragType == DragType::Hat ? kHatJoinSeconds : kJoinSeconds;
        // The line and the part share duration and easing, so the line's end and the part bounce
        // in together. The next part's turn comes only when this tween completes.
        tweenLine = eng::TweenVec2(getPos, setPos, dragBeginPos + GetPartPos(true) - GetBasePos(), seconds,
                                   eng::Ease::OutBounce)
                        .SetLink(&gameObject())
                        .OnUpdate([this] { MoveLine(tweenPos); })
                        .OnComplete([this] {
                            m_joiningPart = nullptr;
                            ChangeDragType();
                        });
        m_joiningPart = GetPart();
        m_joiningPart->Animate(1, seconds, eng::Ease::OutBounce, 0, TweenFlag::All);
        StartRoutine(DoSeSupo());
        return;
    }
    isHittingPart = false;
    // The line springs back and shrinks to nothing.
    tweenLine = eng::TweenVec2(getPos, setPos, dragBeginPos, kSpringBackSeconds, eng::Ease::InQuad)
                    .SetLink(&gameObject())
                    .OnUpdate([this] { MoveLine(tweenPos); });
}

// Ends a join early, as if its time had run out. The part's tweens are completed before the
// line's, because completing the line advances dragType and the next base is read from where this
// part stands. After a failed drag there is no joining part, and nothing happens.
void ScStageB7::FinishJoin() {
    if (!m_joiningPart || !tweenLine.IsActive()) return;
    // Kept in a local because completing the line clears m_joiningPart.
    TweenAssistance* part = m_joiningPart;
    for (eng::Tween* tween : {&part->colorTween, &part->scaleTween, &part->positionTween, &part->rotationTween})
        tween->Complete();
    tweenLine.Complete();  // lands the line and moves on to the next part
}

// Fixes the order foot, body, neck, hat. Hint 3 is missing from the sequence because TouchFaceArea
// passes it, whenever the player finds the face.
void ScStageB7::ChangeDragType() {
    switch (dragType) {
        case DragType::Foot:
            dragType = DragType::Body;
            hint->Pass(1, true);
            break;
        case DragType::Body:
            dragType = DragType::Neck;
            hint->Pass(2, true);
            break;
        case DragType::Neck:
            dragType = DragType::Hat;
            hint->Pass(4, true);
            break;
        case DragType::Hat:
            dragType = DragType::None;
            if (!hasCleared) {
                hasCleared = true;
                StartRoutine(DoClear());
            }
            break;
        case DragType::None: break;
    }
    isReadyNearSE = true;
}

// ---- the face in the rocks ----

void ScStageB7::TouchFaceArea() {
    if (!Interactable() || hasShownFace) return;
    hint->Pass(3, true);
    hasShownFace = true;
    faceArea->SetActive(false);
    eng::GameObject* faceObj = &face->gameObject();
    const eng::Vec3 start = face->startPosition;
    // Only Y is tweened, so the full start position is set at the end to bring X and Z over from
    // faceHidePos as well.
    eng::TweenLocalPositionY(faceObj, start.y, 0.3f, eng::Ease::OutQuad).OnComplete([faceObj, start] {
        faceObj->transform().SetLocalPosition(start);
    });
}

// ---- the fountain ----

void ScStageB7::KillShirtTweens() {
    shirtTween1.Kill();
    shirtTween2.Kill();
    shirt->Kill();
}

// One round lasts 6.1 s: 2 s at the bottom, 0.8 s rising, three bobs of 1 s, and 0.3 s sinking.
// The shirt can be joined for the 3.8 s of rising and bobbing, as isFountain goes up with the
// start of the rise and down before the shirt sinks.
eng::Routine ScStageB7::DoFountain() {
    eng::GameObject* shirtObj = &shirt->gameObject();
    eng::Transform& tf = shirtObj->transform();
    co_await eng::NextFrame();
    // Every wait may end with the shirt on the man: it is never pulled back off.
    while (!hasGetShirt) {
        tf.SetLocalPosition(waterMinPos);
        tf.SetLocalScale(waterMinScale);
        co_await eng::Wait(2);
        if (hasGetShirt) co_return;
        shirt->Animate(0, 0.8f, eng::Ease::OutQuad);
        isFountain = true;
        co_await eng::Wait(0.8);
        for (int i = 0; i < 3; ++i) {
            if (hasGetShirt) co_return;
            KillShirtTweens();
            // Each bob dips 4% of the way back to the low point and returns: between heights 0 and
            // 100 the shirt sinks to 96. The scale dips by the same share.
            shirtTween1 = eng::TweenLocalPosition(shirtObj, Lerp(waterMinPos, shirt->startPosition, 0.96f), 0.5f,
                                                  eng::Ease::InOutQuad);
            shirtTween2 = eng::TweenScale(shirtObj, Lerp(waterMinScale, shirt->startScale, 0.96f), 0.5f,
                                          eng::Ease::InOutQuad);
            co_await eng::Wait(0.5);
            if (hasGetShirt) co_return;
            shirt->Animate(0, 0.5f, eng::Ease::InOutQuad);
            co_await eng::Wait(0.5);
        }
        if (hasGetShirt) co_return;
        isFountain = false;
        KillShirtTweens();
        shirtTween1 = eng::TweenLocalPosition(shirtObj, waterMinPos, 0.3f, eng::Ease::InQuad);
        shirtTween2 = eng::TweenScale(shirtObj, waterMinScale, 0.3f, eng::Ease::InQuad);
        co_await eng::Wait(0.3);
    }
}

// ---- the clear ----

eng::Routine ScStageB7::DoClear() {
    if (stage) stage->off_btn();
    // The hat becomes the hero's bridge over the pit.
    if (auto* box = hat->GetComponent<eng::Collider2D>()) box->SetEnabled(true);
    co_await ClearAfter(0.2f);
}

eng::Routine ScStageB7::DoSeSupo() {
    co_await eng::Wait(0.02);
    PlaySe("supo", 1);
}

// Reacts to the first contact with the hat alone; a second DoMoveEye loop would flip the eye
// against the first.
void ScStageB7::CollisionEnterPombo(eng::GameObject* colObj) {
    if (!colObj || colObj->name() != "hat" || hasHitMan) return;
    hasHitMan = true;
    StartRoutine(DoMoveEye());
}

eng::Routine ScStageB7::DoMoveEye() {
    PlaySe("pombo_hit_soft", 0.6f);
    eye->SetActive(true);
    // The man glances about for as long as the stage lasts.
    for (;;) {
        eng::Transform& tf = eye->transform();
        // Negating X mirrors the eye each time round. The wait below hands control back between
        // flips, without which this endless loop would never return.
        tf.SetLocalScale({-tf.localScale().x, 1, 1});
        co_await eng::Wait(0.3);
    }
}
