/*
 * Sizes and places the root of each UI tree and answers which canvases to draw and in what order.
 * Enabling a canvas enters it in one shared list, which the static queries filter by render mode
 * and root status. A root canvas is fitted on enabling and again in LateUpdate: Fit writes scale
 * and position, then the layout asks CanvasSize for the rectangle. Draw paints world-space roots
 * only; screen ones are handed out by ScreenCanvases.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "../core/registry.h"
#include "../render/camera.h"
#include "../render/screen.h"
#include "../render/sdl_context.h"
#include "rect_transform.h"
#include "ui_painter.h"

namespace eng {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
const bool kEnums = [] {
    RegisterEnum<CanvasRenderMode>({{"ScreenSpaceOverlay", 0}, {"WorldSpace", 1}});
    return true;
}();
}  // namespace

ENG_REGISTER(Canvas, [](auto& t) {
    t.Base("Renderable")
        .Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution).Range(kLength)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("fixedSize", &Canvas::fixedSize).Range(kLength)
        .Field("contentScale", &Canvas::contentScale);
});

const std::vector<Canvas*>& Canvas::all() { return Enabled(); }

// Blends the two ratios as logarithms, so half on one side and double on the other cancel out at a
// match of 0.5. A 540 x 1920 screen against 1080 x 1920 gives -1 and 0: a match of 0.5 yields
// 2^-0.5, about 0.71, and a match of 1 yields 1. Reference sides below 1 count as 1, and so does a
// contentScale of 0 or less.
float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    float w = std::log2(float(Screen::width()) / std::max(referenceResolution.x, 1.0f));
    float h = std::log2(float(Screen::height()) / std::max(referenceResolution.y, 1.0f));
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight))) * (contentScale > 0 ? contentScale : 1);
}

Vec2 Canvas::CanvasSize() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        auto* rt = GetComponent<RectTransform>();
        return rt ? rt->sizeDelta() : Vec2{};
    }
    if (fixedSize.x > 0 && fixedSize.y > 0) return fixedSize;
    float s = scaleFactor();
    // With the default fields a 1080 x 2400 screen has a factor of 1.25, so the canvas is 864 x
    // 1920 units.
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Affine2 Canvas::CanvasToScreen() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return {};
    Camera* camera = Camera::main();
    if (!camera) return {};
    Rect world = camera->WorldRect(), pixels = camera->PixelRect();
    float sx = pixels.w / world.w, sy = pixels.h / world.h;
    // The offsets send world.x to pixels.x: with world x from -5 to 5 over pixels 0 to 1000, sx is
    // 100 and the offset 500, so world 0 lands on pixel 500.
    return {sx, 0, 0, sy, pixels.x - world.x * sx, pixels.y - world.y * sy};
}

void Canvas::Fit() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay && isRootCanvas()) {
        float s = scaleFactor();
        Transform& t = transform();
        Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
        // Divides out the parent's scale so that the world scale comes to s: 1.25 under a parent
        // scaled by 2 needs a local 0.625. A parent scale of 0 is taken as 1, as it cannot be
        // divided by.
        Vec3 wanted{s / (parentScale.x != 0 ? parentScale.x : 1), s / (parentScale.y != 0 ? parentScale.y : 1), 1};
        if (!(t.localScale() == wanted)) t.SetLocalScale(wanted);
        if (t.rotation() != 0) t.SetRotation(0);
        Vec3 centre{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, t.position().z};
        if (!(t.position() == centre)) t.SetPosition(centre);
        if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
    }
    rt->Layout();
}

std::vector<Canvas*> Canvas::ScreenCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->isActiveAndEnabled() && c->renderMode == CanvasRenderMode::ScreenSpaceOverlay && c->isRootCanvas())
            out.push_back(c);
    // Each canvas's tree path is worked out once here rather than in every comparison of the sort.
    std::vector<std::pair<Canvas*, RenderOrder>> keyed;
    for (Canvas* c : out) keyed.emplace_back(c, RenderOrder::Of(c->gameObject()));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return std::lexicographical_compare(a.second.treePath.begin(), a.second.treePath.end(),
                                            b.second.treePath.begin(), b.second.treePath.end());
    });
    out.clear();
    for (auto& k : keyed) out.push_back(k.first);
    return out;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out = ScreenCanvases();
    for (Canvas* c : Enabled())
        if (c->isActiveAndEnabled() && c->renderMode == CanvasRenderMode::WorldSpace && c->isRootCanvas())
            out.push_back(c);
    return out;
}

void Canvas::FitAll() {
    // Loops over a copy, so a Fit that leads to canvases being enabled or disabled cannot
    // invalidate the iteration.
    for (Canvas* c : std::vector<Canvas*>(Enabled()))
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->Fit();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    UiPainter::Install();
}

void Canvas::OnEnable() {
    auto& v = Enabled();
    // Keeps entries unique, or a canvas would be listed and drawn twice.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    if (isRootCanvas()) Fit();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::LateUpdate() {
    if (isRootCanvas()) Fit();
}

void Canvas::Draw(RenderContext& context) {
    if (renderMode != CanvasRenderMode::WorldSpace || !isRootCanvas()) return;
    auto* sdl = dynamic_cast<SdlRenderContext*>(&context);
    if (!sdl) return;
    // UI units are the elements' own: no canvas-unit scaling on top of their transforms.
    Affine2 pass = sdl->passToPixels();
    float unit = sdl->unitScale();
    sdl->BeginPass(pass, 1);
    UiPainter::PaintCanvas(*sdl, *this);
    // Puts back the unit scale read above, so that whatever draws next in this context is scaled
    // as before.
    sdl->BeginPass(pass, unit);
}

bool Canvas::WorldBounds(Rect& out) const {
    if (renderMode != CanvasRenderMode::WorldSpace) return false;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    out = MappedBounds(transform().localToWorld(), rt->rect());
    return true;
}

}  // namespace eng
