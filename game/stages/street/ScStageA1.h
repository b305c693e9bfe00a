#pragma once
#include "engine/core/component.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class BoxCollider2D;
class PolygonCollider2D;
class Text;
}  // namespace eng
class CharaGymnast2;
class HintController;
class ItemController;
class ItemObject;

// The tutorial stage: the hero bumps into the gymnast's back and cannot get past. The stage
// teaches the three gestures in turn (watch, touch the soda, drag it from the box onto the
// dish); she drinks, sinks into a split and the way is open.
class ScStageA1 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* dish = nullptr;
    eng::GameObject* sodaOnDish = nullptr;
    CharaGymnast2* gymnast = nullptr;
    eng::GameObject* gymnastBack = nullptr;
    eng::GameObject* tutorialNote1 = nullptr;
    eng::Text* tutorialNote1_tx = nullptr;
    eng::GameObject* tutorialNote2 = nullptr;
    TweenAssistance* tutorialNote2_hand = nullptr;
    eng::GameObject* tutorialNote2_mark = nullptr;
    eng::GameObject* tutorialNote3 = nullptr;
    eng::GameObject* tutorialNote3_drag1 = nullptr;
    eng::GameObject* tutorialNote3_drag2 = nullptr;

    // Run-time. The tutorial has no hints: its list stays empty.
    bool hasHitGymnast = false;
    bool hasClosedItemPanel = false;
    eng::RoutineHandle crAnimTutorialNote2;
    eng::RoutineHandle crAnimTutorialNote3;

    void Timeline_1();
    void DropSoda();
    eng::Routine DoClear();

    void ShowTutorialNote1();
    void HideTutorialNote1();
    void ShowTutorialNote2();
    void HideTutorialNote2();
    eng::Routine DoAnimTutorialNote2();
    void ShowTutorialNote3();
    void HideTutorialNote3();
    eng::Routine DoAnimTutorialNote3();

    void ClosedItemPanel(ItemObject* itemObj);
    void TouchItem(ItemObject* itemObj) override;
    void CollisionEnterPombo(eng::GameObject* collisionObj) override;

    void Update() override;

private:
    void Prepare() override;
    // The dish is a snug outline while the soda is still in the scene and a wide box once it
    // is in the item box, so the first drop is easy to hit.
    void SetDishTarget(bool wide);
    eng::BoxCollider2D* DishBox() const;
    eng::PolygonCollider2D* DishOutline() const;

    bool m_sodaTaken = false;
};
