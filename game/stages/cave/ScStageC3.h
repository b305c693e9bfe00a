#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/stage/ScStageBase.h"
#include "game/stages/forest/CharaAbcBros3.h"

namespace eng {
class GameObject;
}

// One candle holder: its drop target, the candle that burns on it and that candle's light.
struct C3CandleTable {
    static constexpr bool kIsRecord = true;
    eng::GameObject* table = nullptr;
    eng::GameObject* candle = nullptr;
    eng::GameObject* msk = nullptr;
};

// Stage C3: the cave is dark but for a brother's lamp and the candle burning on the first of
// three holders. The brother follows a hamburger shown beside him along his ledge, so his lamp
// can be taken to the two unlit candles, which can only be picked up in its light. A candle
// carried through the flame catches fire, and only a burning one goes on an empty holder. With
// the second and third holders burning the way is lit and the hero rolls on. No mistake here.
class ScStageC3 : public ScStageBase {
public:
    // Scene-configured.
    CharaAbcBros3* abcBros = nullptr;
    // Top of the band above his feet where the hamburger lures him.
    eng::GameObject* abcBrosTop = nullptr;
    eng::GameObject* black = nullptr;
    // The light that follows a burning candle while it is carried.
    eng::GameObject* dragMask = nullptr;
    // The carried candle unlit (0) and burning (1).
    std::vector<eng::SpriteRef> stickSps;
    // Holder 0 has the lit candle; 1 and 2 wait for one.
    std::vector<C3CandleTable> tables;
    std::vector<ItemObject*> candles;

    // Run-time.
    bool isStickFire = false;
    bool hasMoveAbcBros = false;
    float abcBrosStartX = 0;
    bool hasCleared = false;

    // Side steps of the hamburger smaller than this (world units) leave him standing.
    static constexpr float kLureDeadZone = 0.2f;
    // He has walked far enough for the first hint, stage units.
    static constexpr float kMovedDistance = 40;
    // A candle is in the lamp's light within this, stage units.
    static constexpr float kReach = 210;

    void TouchCandle(int candleN);
    void Timeline_1();
    void DropCandle(int n);
    void Update() override;

private:
    void Prepare() override;
    void DragStart(ItemObject* itemObj);
    void DragEnd(ItemObject* itemObj);
    void LureWithHamburger();
    void CarryCandle();
    void CatchFireStick();
    // Where the carried picture is, in the world.
    bool DraggedPoint(eng::Vec2& screen, eng::Vec2& world) const;
    void SetHolderTargets(bool burning);
    eng::Routine DoClear();
};
