/*
 * Keeps one shared table of drawing types, each row holding a type test, a getter and a setter. A
 * GraphicColor stores a handle to a component and the index of the row that matched it, so later
 * reads and writes go straight to the right functions. Scene fields reach the same lookup through
 * On.
 */
#include "game/motion/GraphicColor.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"

namespace Varnel::TweenAssistance {

std::vector<GraphicColor::Access>& GraphicColor::Accesses() {
    // Function-local: registrations run from static initialisers in any order.
    static std::vector<Access> accesses;
    return accesses;
}

// Returns true so that a registration can initialise a constant and so run at start-up.
bool GraphicColor::Add(Access access) {
    Accesses().push_back(std::move(access));
    return true;
}

namespace {

// The engine's own drawing types: sprites, world texts, and UI images and texts (Graphic).
const bool kEngineColors = GraphicColor::Register(&eng::SpriteRenderer::color) &&
                           GraphicColor::Register(&eng::TextMesh::color) && GraphicColor::Register(&eng::Graphic::color);

}  // namespace

GraphicColor GraphicColor::On(eng::GameObject& object) {
    for (auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (GraphicColor found(c.get()); found) return found;
    }
    return {};
}

// The first matching row wins, so a base type registered earlier is chosen over a later row for
// its derived type.
GraphicColor::GraphicColor(eng::Component* graphic) {
    if (!graphic) return;
    const std::vector<Access>& accesses = Accesses();
    for (size_t i = 0; i < accesses.size(); ++i) {
        if (accesses[i].matches(*graphic)) {
            m_graphic = graphic->handle();
            m_access = i;
            return;
        }
    }
}

eng::Component* GraphicColor::get() const {
    eng::Component* c = m_graphic.Get();
    return c && !c->isDestroyed() ? c : nullptr;
}

eng::Color GraphicColor::color() const {
    // m_access is 0 in an empty object as well, so the index counts for nothing until get() has
    // found a component.
    eng::Component* c = get();
    return c ? Accesses()[m_access].get(*c) : eng::Color::White();
}

void GraphicColor::SetColor(eng::Color color) const {
    if (eng::Component* c = get()) Accesses()[m_access].set(*c, color);
}

}  // namespace Varnel::TweenAssistance

namespace eng {

void FieldCodec<Varnel::TweenAssistance::GraphicColor>::Read(Varnel::TweenAssistance::GraphicColor& out,
                                                             const Json& v, LoadContext& ctx) {
    GameObject* object = nullptr;
    FieldCodec<GameObject*>::Read(object, v, ctx);
    // A field that resolves to no object is accepted as empty; an object without a coloured
    // component is an error.
    if (!object) {
        out = {};
        return;
    }
    out = Varnel::TweenAssistance::GraphicColor::On(*object);
    if (!out)
        throw FieldError("\"" + v.get<std::string>() +
                         "\" has nothing drawn with a colour (sprite renderer, image or text)");
}

}  // namespace eng
