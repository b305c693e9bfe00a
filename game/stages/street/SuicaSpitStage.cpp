/*
 * Runs a stage in which a man eats a piece of watermelon and then spits its seeds where the player
 * presses. TouchWindow frees the melon, DropSuica swaps it for the second one, and DropMan starts
 * DoEat, which at its end sets hasAllowedSeed. From then on the pointer handlers only record
 * touchPos and isPressingArea, while Update turns the head and passes pooled seeds to LaunchSeed.
 * SetFace keeps one of three faces visible, and DoClear ends the stage with the names its caller
 * gives.
 */
#include "SuicaSpitStage.h"

#include <cmath>
#include <string>

#include "SuicaSeed.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/stage/ScStage.h"

namespace {

const bool kFaceTypeRegistered = [] {
    eng::RegisterEnum<SuicaSpitStage::FaceType>({{"Front", 0}, {"Eating", 1}, {"Side", 2}});
    return true;
}();

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Every pooled seed is an instance of this prefab, as the template in the scene is.
constexpr const char* kSeedPrefab = "SuicaSeed";

}  // namespace

ENG_REGISTER(SuicaSpitStage, [](auto& t) {
    t.Base("ScStageBase")
        .Required("manFace3Sp", &SuicaSpitStage::manFace3Sp)
        .Required("man", &SuicaSpitStage::man)
        .Required("manHand1", &SuicaSpitStage::manHand1)
        .Required("manHand2", &SuicaSpitStage::manHand2)
        .Required("faceFront", &SuicaSpitStage::faceFront)
        .Required("faceSideBox", &SuicaSpitStage::faceSideBox)
        .Required("faceSideMouth", &SuicaSpitStage::faceSideMouth)
        .Required("faseEating", &SuicaSpitStage::faseEating)
        .Required("manSuica2", &SuicaSpitStage::manSuica2)
        .Required("manSuica3", &SuicaSpitStage::manSuica3)
        .Required("windowBack", &SuicaSpitStage::windowBack)
        .Required("windowBox", &SuicaSpitStage::windowBox)
        .Required("item_windowSuica1", &SuicaSpitStage::item_windowSuica1)
        .Required("item_windowSuica2", &SuicaSpitStage::item_windowSuica2)
        .Required("controllArea", &SuicaSpitStage::controllArea)
        .Required("seed", &SuicaSpitStage::seed)
        .State("isPressingArea", &SuicaSpitStage::isPressingArea)
        .State("hasEat", &SuicaSpitStage::hasEat)
        .State("hasAllowedSeed", &SuicaSpitStage::hasAllowedSeed)
        .State("hasOpenedWindow", &SuicaSpitStage::hasOpenedWindow)
        .State("touchPos", &SuicaSpitStage::touchPos)
        .State("faceType", &SuicaSpitStage::faceType)
        .State("prevSeedTime", &SuicaSpitStage::prevSeedTime)
        .Field("maxSeedTime", &SuicaSpitStage::maxSeedTime)
        .Field("seedLength", &SuicaSpitStage::seedLength)
        .State("seeds", &SuicaSpitStage::seeds)
        .State("currentSeedCount", &SuicaSpitStage::currentSeedCount)
        .State("hasCleared", &SuicaSpitStage::hasCleared)
        .Handler("TouchWindow", &SuicaSpitStage::TouchWindow)
        .Handler("DwonArea", &SuicaSpitStage::DwonArea)
        .Handler("UpArea", &SuicaSpitStage::UpArea)
        .Handler("MoveArea", &SuicaSpitStage::MoveArea);
});

void SuicaSpitStage::Prepare() {
    // A retry is a fresh scene, but the heap counter is shared by every seed there is.
    SuicaSeed::heapedSeedCount = 0;

    Show(manHand1, true);
    Show(manHand2, false);
    m_headScale = std::fabs(faceSideBox->transform().localScale().x);
    // Forced, because faceType may already be Front, and an unforced call would then return
    // without hiding the other two faces.
    SetFace(FaceType::Front, true);
    // DoEat plays six short animations in a row on this face, and SetFace decides when it shows,
    // so it must not switch itself off when one ends.
    faseEating->autoInactiveOnComplete = false;
    Show(manSuica2, true);
    Show(manSuica3, false);
    Show(item_windowSuica1, true);
    Show(item_windowSuica2, false);
    if (auto* melon = item_windowSuica1->GetComponent<eng::BoxCollider2D>()) melon->SetEnabled(false);
    Show(controllArea, false);
    Show(seedCover, false);

    // DoHeap moves seeds in their parent's space, so heapPos must be placed in that same space for
    // the heap to form at it.
    const eng::Vec3 first = heapPos ? heapPos->transform().localPosition() : eng::Vec3{};
    eng::Transform* parent = seed->transform().parent();
    seeds.clear();
    for (int i = 0; i < seedLength; ++i) {
        std::string error;
        eng::GameObject* copy = eng::SceneLoader::Instantiate(kSeedPrefab, parent, gameObject().scene(), &error);
        SuicaSeed* pooled = copy ? copy->GetComponent<SuicaSeed>() : nullptr;
        if (!pooled) {
            eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": the seed pool needs the ",
                            kSeedPrefab, " prefab with a SuicaSeed: ", error.empty() ? "it has none" : error);
            // A failed copy leaves a shorter pool. NextSeed counts the seeds themselves, not
            // seedLength, so it copes with that and with an empty pool.
            break;
        }
        copy->transform().SetLocalPosition(seed->transform().localPosition());
        pooled->Init({first.x, first.y});
        seeds.push_back(pooled);
    }

    item->AddAction(item_windowSuica1, ItemType::Knife, [this] { DropSuica(); }, {}, true);
    item->AddAction(man, ItemType::WaterMelon, [this] { DropMan(); }, {}, true);
}

void SuicaSpitStage::SetFace(FaceType type, bool isForced) {
    if (type == faceType && !isForced) return;
    faceType = type;
    Show(&faceFront->gameObject(), false);
    Show(faceSideBox, false);
    Show(&faseEating->gameObject(), false);
    switch (type) {
        case FaceType::Front:
            if (hasEat) faceFront->sprite = manFace3Sp;
            Show(&faceFront->gameObject(), true);
            break;
        case FaceType::Eating: Show(&faseEating->gameObject(), true); break;
        case FaceType::Side: Show(faceSideBox, true); break;
    }
}

// The window takes any touch, as a shop window would, even during the entrance: opening it early
// changes nothing of the puzzle.
void SuicaSpitStage::TouchWindow() {
    if (hasOpenedWindow) return;
    hasOpenedWindow = true;
    hint->Pass(0, true);
    windowBox->Animate(0, 1, 0.2f, eng::Ease::OutQuad, 0, TweenFlag::All);
    if (auto* melon = item_windowSuica1->GetComponent<eng::BoxCollider2D>()) melon->SetEnabled(true);
    windowBack->SetEnabled(false);
}

void SuicaSpitStage::DropSuica() {
    hint->Pass(1, true);
    Show(item_windowSuica1, false);
    Show(item_windowSuica2, true);
}

void SuicaSpitStage::DropMan() {
    // Eating takes about 1.35 seconds, and a second drop in that time would start another DoEat
    // over the first.
    if (m_hasStartedEating) return;
    m_hasStartedEating = true;
    hint->Pass(2, true);
    StartRoutine(DoEat());
}

eng::Routine SuicaSpitStage::DoEat() {
    Show(manHand1, false);
    Show(manHand2, true);
    co_await eng::Wait(0.7);
    SetFace(FaceType::Eating);
    for (int bite = 0; bite < 3; ++bite) {
        PlaySe("eat", 1);
        faseEating->Animate(1, 0.1f, eng::Ease::Linear);
        co_await eng::Wait(0.1);
        faseEating->Animate(0, 0.1f, eng::Ease::Linear);
        co_await eng::Wait(0.1);
    }
    // Set before SetFace, which gives the front face its manFace3Sp sprite only if hasEat is true.
    // Update leaves the faces alone until hasAllowedSeed is set, or it would put the front face
    // back during the bites.
    hasEat = true;
    SetFace(FaceType::Front);
    Show(manSuica2, false);
    Show(manSuica3, true);
    co_await eng::Wait(0.05);
    hasAllowedSeed = true;
    Show(controllArea, true);
    // Spitting is already allowed at this point, so whatever DoAfterEating awaits would run
    // alongside it.
    co_await DoAfterEating();
}

eng::Routine SuicaSpitStage::DoAfterEating() { co_return; }

eng::Vec3 SuicaSpitStage::PointerWorld() const {
    const eng::PointerEventData* event = eng::Input::currentEvent();
    eng::Camera* camera = eng::Camera::main();
    // Without an event or a camera the last known point stands, so the head keeps its aim.
    if (!event || !camera) return touchPos;
    const eng::Vec2 world = camera->ScreenToWorldPoint(event->position);
    return {world.x, world.y, 0};
}

void SuicaSpitStage::DwonArea() {
    if (!Interactable()) return;
    touchPos = PointerWorld();
    isPressingArea = true;
}

void SuicaSpitStage::MoveArea() { touchPos = PointerWorld(); }

// Letting go is never ignored: a release lost while input was off would leave the man
// spitting at a finger that has gone.
void SuicaSpitStage::UpArea() { isPressingArea = false; }

// Goes round the pool from the seed after the last one, at most one lap: in a pool of 5 with the
// last at 4, it tries 0 first. Only heaped seeds are skipped, so a short pool can take back a seed
// still in flight. Returns null when the whole pool is heaped.
SuicaSeed* SuicaSpitStage::NextSeed() {
    const int count = int(seeds.size());
    for (int tried = 0; tried < count; ++tried) {
        currentSeedCount = (currentSeedCount + 1) % count;
        if (!seeds[currentSeedCount]->isHeaping) return seeds[currentSeedCount];
    }
    return nullptr;
}

void SuicaSpitStage::Update() {
    if (!hasAllowedSeed) return;
    if (!isPressingArea) {
        SetFace(FaceType::Front);
        return;
    }
    SetFace(FaceType::Side);
    const eng::Vec3 head = faceSideBox->transform().position();
    const float a = std::atan2(touchPos.y - head.y, touchPos.x - head.x) * 180.0f / float(M_PI);
    // Aiming behind him mirrors the head instead of turning it upside down.
    if (a > 90 || a < -90) {
        // At 135 degrees the head gets rotation 315 and a negative x scale: a mirrored head looks
        // toward 180, and 180 + 315 = 495, which is 135 again. The seed still gets the plain
        // angle.
        faceSideBox->transform().SetLocalRotation(a + 180);
        faceSideBox->transform().SetLocalScale({-m_headScale, m_headScale, 1});
    } else {
        faceSideBox->transform().SetLocalRotation(a);
        faceSideBox->transform().SetLocalScale({m_headScale, m_headScale, 1});
    }
    // The interval runs on across releases, so tapping fast spits no quicker than holding.
    if (eng::Time::time() - prevSeedTime <= maxSeedTime) return;
    prevSeedTime = eng::Time::time();
    // The mouth is read after the head has turned, so the seed starts from where the mouth is now.
    if (SuicaSeed* next = NextSeed()) LaunchSeed(*next, a, faceSideMouth->transform().position());
}

// reverseNames is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
eng::Routine SuicaSpitStage::DoClear(std::vector<std::string> reverseNames) {
    stage->off_btn();
    // Stops Update, which would otherwise turn the face to the side again while the area is still
    // pressed. Seeds already in the air fly on by their own Update.
    hasAllowedSeed = false;
    Show(seedCover, true);
    co_await eng::Wait(0.1);
    SetFace(FaceType::Front);
    co_await eng::Wait(0.9);
    stage->SetStageClear(reverseNames, 0);
}
