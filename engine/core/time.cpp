/*
 * Static accessors that read the current runtime's clock afresh on each call and narrow its
 * doubles to float.
 */
#include "time.h"

#include "runtime.h"

namespace eng {

float Time::time() { return float(Runtime::Current().time.time); }
float Time::deltaTime() { return float(Runtime::Current().time.deltaTime); }
float Time::unscaledTime() { return float(Runtime::Current().time.unscaledTime); }
float Time::unscaledDeltaTime() { return float(Runtime::Current().time.unscaledDeltaTime); }
float Time::timeScale() { return float(Runtime::Current().time.timeScale); }
// Negative scales become 0: SetTimeScale(-0.5f) stores 0.
void Time::SetTimeScale(float scale) { Runtime::Current().time.timeScale = scale < 0 ? 0 : scale; }
std::uint64_t Time::frameCount() { return Runtime::Current().time.frameCount; }

}  // namespace eng
