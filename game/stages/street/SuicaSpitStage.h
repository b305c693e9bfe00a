#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class SuicaSeed;

// What the watermelon stages share: the shop window to open, the watermelon to cut with the
// knife, the slice for the seated man, and, once he has eaten, his seeds spat toward the
// player's finger while it presses on the aiming area. The stages decide what a seed does
// when it lands (LaunchSeed) and what follows the meal (DoAfterEating).
class SuicaSpitStage : public ScStageBase {
public:
    enum class FaceType { Front = 0, Eating = 1, Side = 2 };

    // Scene-configured.
    eng::SpriteRef manFace3Sp;
    eng::GameObject* man = nullptr;
    eng::GameObject* manHand1 = nullptr;
    eng::GameObject* manHand2 = nullptr;
    eng::SpriteRenderer* faceFront = nullptr;
    eng::GameObject* faceSideBox = nullptr;
    eng::GameObject* faceSideMouth = nullptr;
    TweenAssistance* faseEating = nullptr;
    eng::GameObject* manSuica2 = nullptr;
    eng::GameObject* manSuica3 = nullptr;
    eng::BoxCollider2D* windowBack = nullptr;
    TweenAssistance* windowBox = nullptr;
    eng::GameObject* item_windowSuica1 = nullptr;
    eng::GameObject* item_windowSuica2 = nullptr;
    eng::GameObject* controllArea = nullptr;
    SuicaSeed* seed = nullptr;
    eng::GameObject* heapPos = nullptr;
    eng::GameObject* seedCover = nullptr;

    // Run-time.
    bool isPressingArea = false;
    bool hasEat = false;
    bool hasAllowedSeed = false;
    bool hasOpenedWindow = false;
    eng::Vec3 touchPos;
    FaceType faceType = FaceType::Front;
    float prevSeedTime = 0;
    float maxSeedTime = 0.1f;
    int seedLength = 80;
    std::vector<SuicaSeed*> seeds;
    int currentSeedCount = 0;
    bool hasCleared = false;

    void TouchWindow();
    void DwonArea();
    void UpArea();
    void MoveArea();

    void SetFace(FaceType type, bool isForced = false);
    void Update() override;

    // The man spits every maxSeedTime while pressed; the stage launches the seed it is given.
    virtual void LaunchSeed(SuicaSeed& next, float angle, eng::Vec3 mouthPos) = 0;

protected:
    explicit SuicaSpitStage(int poolSize) : seedLength(poolSize) {}

    void Prepare() override;
    void DropSuica();
    void DropMan();
    // After the meal, once spitting is allowed.
    virtual eng::Routine DoAfterEating();
    // The cover over the heap, the man's front face, the exit run.
    eng::Routine DoClear(std::vector<std::string> reverseNames);
    // The next seed of the pool that is not lying in the heap, null when every one is.
    SuicaSeed* NextSeed();

    bool m_hasStartedEating = false;

private:
    eng::Routine DoEat();
    eng::Vec3 PointerWorld() const;

    float m_headScale = 1;
};
