#include "SafeAreaCanvas.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

ENG_REGISTER(SafeAreaCanvas, [](auto& t) {
    t.Field("outBgT", &SafeAreaCanvas::outBgT)
        .Field("outBgR", &SafeAreaCanvas::outBgR)
        .Field("outBgB", &SafeAreaCanvas::outBgB)
        .Field("outBgL", &SafeAreaCanvas::outBgL)
        .State("rectTr", &SafeAreaCanvas::rectTr)
        .State("baseSize", &SafeAreaCanvas::baseSize);
});

namespace {

void Show(eng::GameObject* filler, bool show) {
    if (filler) filler->SetActive(show);
}

}  // namespace

float SafeAreaCanvas::ScaleFor(float r) { return r < kDesignRatio ? r / kDesignRatio : 1.0f; }

void SafeAreaCanvas::Start() {
    rectTr = GetComponent<eng::RectTransform>();
    if (!rectTr) {
        eng::Log::Error(gameObject().Path(), ": SafeAreaCanvas needs a RectTransform on the same object");
        return;
    }
    baseSize = rectTr->size();
    m_baseScale = transform().localScale();
    SetScreen();
}

void SafeAreaCanvas::LateUpdate() {
    if (rectTr && (eng::Screen::width() != m_fittedWidth || eng::Screen::height() != m_fittedHeight)) SetScreen();
}

void SafeAreaCanvas::SetScreen() {
    m_fittedWidth = eng::Screen::width();
    m_fittedHeight = eng::Screen::height();
    const float r = float(eng::Screen::width()) / float(eng::Screen::height());
    const bool narrower = r < kDesignRatio;
    Show(outBgT, narrower);
    Show(outBgB, narrower);
    Show(outBgR, !narrower);
    Show(outBgL, !narrower);
    const float scale = ScaleFor(r);
    auto* canvas = GetComponent<eng::Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        // A root canvas's transform belongs to the canvas, which refits it every frame.
        canvas->contentScale = scale;
        canvas->Fit();
    } else {
        transform().SetLocalScale({m_baseScale.x * scale, m_baseScale.y * scale, m_baseScale.z});
    }
}
