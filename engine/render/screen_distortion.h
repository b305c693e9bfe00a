#pragma once
#include <SDL.h>

#include "../core/component.h"

namespace eng {

/// A full-screen wavy "rewind" look over the world (the screen-space UI stays sharp).
/// While enabled on an active object, each frame of the world is drawn to a texture and
/// redrawn in thin horizontal strips shifted along a sine, with the red and the green-blue
/// parts pulled apart. Distances are canvas units of the 1080 x 1920 design.
/// Scene fields (all tweenable floats): strength (0: the clean frame, 1: fully distorted),
/// wave (the strips' sideways swing), width (the wave length, top to bottom), speed (waves
/// passing per second), colorDistance (how far red and green-blue part).
class ScreenDistortion : public Component {
public:
    float strength = 1;
    float wave = 24;
    float width = 320;
    float speed = 2;
    float colorDistance = 6;

    /// The enabled one on an active object, if any (the newest wins).
    static ScreenDistortion* active();
    bool IsVisible() const { return strength > 0.001f; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Redraws `frame` (the world, width x height) onto the current target through the effect.
/// `time` drives the wave; `pixelsPerUnit` turns canvas units into pixels.
void DrawDistorted(SDL_Renderer* renderer, SDL_Texture* frame, int width, int height, const ScreenDistortion& effect,
                   double time, float pixelsPerUnit);

}  // namespace eng
