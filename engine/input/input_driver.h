#pragma once
#include "pointer.h"

namespace eng {

class Input;

/// The automation runner's pointer: its presses join the queue a mouse or finger feeds, so
/// a script reaches the game exactly as a player does.
class InputDriver : public PointerDriver {
public:
    explicit InputDriver(Input& input) : m_input(input) {}

    /// Asks the hit providers (UI first, then the world) for the centre of what makes the
    /// object touchable; else the centre of its renderer's bounds, else its position,
    /// through the main camera.
    bool ScreenPointOf(GameObject& object, Vec2& out) override;
    Vec2 CanvasToScreen(Vec2 canvas) override;
    GameObject* ObjectAt(Vec2 screen, bool worldOnly) override;
    void Down(int pointerId, Vec2 screen) override;
    void Move(int pointerId, Vec2 screen) override;
    void Up(int pointerId, Vec2 screen) override;
    void BackKey() override;

private:
    Input& m_input;
};

}  // namespace eng
