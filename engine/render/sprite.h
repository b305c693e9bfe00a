#pragma once
#include <string>
#include <vector>

#include "../core/math.h"
#include "../core/registry.h"

namespace eng {

struct Texture;

/// A cooked picture: a region of a texture plus its geometry in canvas units (SVG user
/// units: a 100 x 100 sprite covers 1 x 1 world unit at scale 1, or 100 x 100 UI units).
struct Sprite {
    std::string name;            // "street/lamp.svg#lamp", or "street/lamp.svg" for a whole file
    Vec2 size;                   // native size, canvas units
    Vec2 pivot{0.5f, 0.5f};      // normalised, (0, 0) bottom-left
    float border[4] = {0, 0, 0, 0};  // 9-slice insets, canvas units: left, bottom, right, top
    Texture* texture = nullptr;  // null until a renderer has loaded it
    Rect uv;                     // the region in the texture, pixels of its 1x variant, x right and y DOWN from the top-left
    int page = -1;               // the texture page (Sprites::Page) it lives on

    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

/// One texture page the build cooked: the same picture at one and two pixels per canvas unit.
struct SpritePage {
    std::string file1x;          // absolute paths of the PNGs
    std::string file2x;
    int width = 0, height = 0;   // 1x pixels
};

/// The sprites the build cooked, by name. Names are "<file>.svg" or "<file>.svg#<element id>"
/// relative to assets/sprites/. The catalogue is the union of sprites/manifest.json in every
/// asset folder of the current runtime (the first folder that has a name wins); it needs no
/// renderer, so headless runs check scene files exactly as windowed ones do.
class Sprites {
public:
    /// Null with a message naming the file (and the element id) when there is no such sprite.
    static const Sprite* Find(const std::string& name, std::string* error);
    static const SpritePage* Page(int page);
    static int PageCount();
    /// Every sprite on a page, so a renderer can bind the page's texture to all of them.
    static void BindPageTexture(int page, Texture* texture);
    /// Forgets textures bound by a renderer that is going away.
    static void UnbindTextures();
    /// Reads the manifests again on the next Find (the asset folders changed).
    static void Reload();
};

/// A scene field naming a sprite; a missing sprite fails the scene load.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(const Sprite* sprite) : m_sprite(sprite) {}
    const Sprite* get() const { return m_sprite; }
    const Sprite* operator->() const { return m_sprite; }
    explicit operator bool() const { return m_sprite != nullptr; }
    /// Whether a scene named a sprite: lets a sprite be a required field.
    bool IsSet() const { return m_sprite != nullptr; }
    bool operator==(const SpriteRef& o) const { return m_sprite == o.m_sprite; }

private:
    const Sprite* m_sprite = nullptr;
};

template <>
struct FieldCodec<SpriteRef> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static void Read(SpriteRef& out, const Json& v, LoadContext&);
    static FieldView View(SpriteRef& v) { return FieldView::Text(v ? v->name : std::string()); }
};

}  // namespace eng
