/*
 * Scales a design rectangle to the screen's shape and keeps the fillers around it shown and
 * coloured to match. Start records the unscaled scale and then fits through SetScreen. LateUpdate
 * fits again only when the screen's size differs from the last one fitted, and compares the wanted
 * filler colour with the last painted one, so a page or chapter change is picked up without a call
 * from the hub.
 */
#include "SafeAreaCanvas.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(SafeAreaCanvas, [](auto& t) {
    t.Field("outBgT", &SafeAreaCanvas::outBgT)
        .Field("outBgR", &SafeAreaCanvas::outBgR)
        .Field("outBgB", &SafeAreaCanvas::outBgB)
        .Field("outBgL", &SafeAreaCanvas::outBgL)
        .Field("topColor", &SafeAreaCanvas::topColor)
        .State("rectTr", &SafeAreaCanvas::rectTr)
        .State("baseSize", &SafeAreaCanvas::baseSize);
});

namespace {

void Show(eng::GameObject* filler, bool show) {
    if (filler) filler->SetActive(show);
}

}  // namespace

eng::Color SafeAreaCanvas::FillerColorFor(PageType page, BackGroundType chapter, eng::Color top) {
    if (page == PageType::Top || page == PageType::TopMenu) return top;
    // The chapter's numeric value is the index, so the table needs an entry for each chapter, in
    // enum order.
    return Define::backColors[size_t(chapter)];
}

void SafeAreaCanvas::PaintFillers(eng::Color color) {
    m_fillerColor = color;
    // The thin edge along the design stays a shade darker than its filler.
    const eng::Color edge{color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, color.a};
    for (eng::GameObject* filler : {outBgT, outBgR, outBgB, outBgL}) {
        if (!filler) continue;
        if (auto* image = filler->GetComponent<eng::Image>()) image->color = color;
        for (eng::Transform* child : filler->transform().children())
            if (auto* image = child->gameObject().GetComponent<eng::Image>()) image->color = edge;
    }
}

// A 1:2 screen has r = 0.5 and gets 0.5 / 0.5625, about 0.889.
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
    const ScIndex* index = ScIndex::instance;
    const eng::Color color = index ? FillerColorFor(index->currentPage, index->backGroundType, topColor) : topColor;
    // m_fillerColor starts at -1 in every channel, so an ordinary colour differs from it and the
    // first pass paints.
    if (!(color == m_fillerColor)) PaintFillers(color);
}

void SafeAreaCanvas::SetScreen() {
    m_fittedWidth = eng::Screen::width();
    m_fittedHeight = eng::Screen::height();
    const float r = float(eng::Screen::width()) / float(eng::Screen::height());
    // A screen of exactly 9:16 counts as not narrower, so the side fillers are the active pair.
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
        // Scaled from the stored base, not from the current scale, so repeated fits do not
        // multiply up.
        transform().SetLocalScale({m_baseScale.x * scale, m_baseScale.y * scale, m_baseScale.z});
    }
}
