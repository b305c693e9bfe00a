#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/motion/TweenAssistance.h"

namespace eng {
class Text;
}  // namespace eng

// The tutorial's cinematic notes: a bar slides in at the top and the bottom, two lines are
// typed letter by letter, and a pulsing OK waits for the player. The hero's rewind drives
// it: ShowNote1, wait for hasAgreed, ShowNote2, wait again, Hide.
class ScopeBase : public eng::Component {
public:
    // Scene-configured: the bars' start look (value 0) is off screen, their end look on it.
    TweenAssistance* baseTop = nullptr;
    TweenAssistance* baseBtm = nullptr;
    eng::Text* txt1 = nullptr;
    eng::Text* txt2 = nullptr;
    // The OK button, an object with a UI image.
    eng::GameObject* okBtn = nullptr;

    // Run-time.
    int currentNoteN = 1;
    bool isAnimatingText = false;
    eng::RoutineHandle crWaitOkBtn;
    // Set by the tutorial stage.
    std::function<void()> startedNote1Action;
    std::function<void()> endedNote1Action;
    std::function<void()> endedScope;

    // The player pressed OK on the note on screen; the hero polls it.
    bool hasAgreed() const { return m_hasAgreed; }

    // Seconds per typed character.
    static constexpr float kTypingInterval = 0.03f;
    // The OK button pops up to this scale once both lines are typed.
    static constexpr float kOkScale = 0.7f;

    // At game start.
    void Init();
    void ShowNote1();
    // The bars are still in from note 1.
    void ShowNote2();
    void Hide();
    // Gone at once, bars out and lines empty, without telling the stage: the stage is being
    // left.
    void HideNow();
    void touch_ok();

private:
    eng::Routine DoShowNote1();
    eng::Routine DoShowNote2();
    // Both lines of a note; the first already typing.
    eng::Routine DoFinishNote(std::string line2);
    eng::Routine DoText(std::string word, eng::Text* txt);
    eng::Routine DoWaitOkBtn();
    eng::Routine DoHide();
    void StartText(const std::string& word, eng::Text* txt);
    void StopAll();
    void SetBars(float value, float duration, bool snap);

    bool m_hasAgreed = false;
    eng::RoutineHandle m_note;
    eng::RoutineHandle m_typing;
};
