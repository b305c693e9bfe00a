#pragma once
#include "engine/core/object.h"

namespace eng {
class Image;
}

// The menus' shared motion: the card grows from nothing while the rear backdrop fades to
// its dimming alpha, and shrinks away while it fades out. A backdrop left unset is skipped.
namespace PanelPop {

inline constexpr float kOpenSeconds = 0.25f;
inline constexpr float kCloseSeconds = 0.12f;

void Open(eng::Image* backdrop, eng::GameObject* card);
void Close(eng::Image* backdrop, eng::GameObject* card);

}  // namespace PanelPop
