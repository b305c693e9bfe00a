#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace Varnel::TweenAssistance {

/// The colour of whatever draws an object: a sprite renderer, a UI image, a text.
/// Drawing components are told apart by type: each type that has a colour is registered
/// once, at start-up, with how to read and write it, so the tween assistant can fade any
/// of them without knowing the drawing code.
class GraphicColor {
public:
    using Getter = std::function<eng::Color(eng::Component&)>;
    using Setter = std::function<void(eng::Component&, eng::Color)>;

    /// Registers a drawing type whose colour is a plain member: Register(&SpriteRenderer::color).
    template <class T>
    static bool Register(eng::Color T::*member) {
        return Register<T>([member](const T& g) { return g.*member; }, [member](T& g, eng::Color c) { g.*member = c; });
    }
    /// Registers a drawing type whose colour goes through functions.
    template <class T>
    static bool Register(std::function<eng::Color(const T&)> get, std::function<void(T&, eng::Color)> set) {
        return Add({[](eng::Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
                    [get](eng::Component& c) { return get(dynamic_cast<T&>(c)); },
                    [set](eng::Component& c, eng::Color color) { set(dynamic_cast<T&>(c), color); }});
    }

    /// The first component on the object whose type has a registered colour; empty if none.
    static GraphicColor On(eng::GameObject& object);

    GraphicColor() = default;
    /// Empty unless the component's type has a registered colour.
    explicit GraphicColor(eng::Component* graphic);

    /// The drawing component; null when empty or once it is destroyed.
    eng::Component* get() const;
    explicit operator bool() const { return get() != nullptr; }
    /// White when empty.
    eng::Color color() const;
    /// Does nothing when empty.
    void SetColor(eng::Color color) const;

private:
    struct Access {
        std::function<bool(eng::Component&)> matches;
        Getter get;
        Setter set;
    };
    static std::vector<Access>& Accesses();
    static bool Add(Access access);

    eng::Handle<eng::Component> m_graphic;
    size_t m_access = 0;  // index into Accesses(); registrations only ever append
};

}  // namespace Varnel::TweenAssistance

namespace eng {

/// A scene field naming an object whose drawing component's colour is used.
template <>
struct FieldCodec<Varnel::TweenAssistance::GraphicColor> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static void Read(Varnel::TweenAssistance::GraphicColor& out, const Json& v, LoadContext& ctx);
    static FieldView View(Varnel::TweenAssistance::GraphicColor& v) {
        return FieldView::Object(v ? &v.get()->gameObject() : nullptr);
    }
};

}  // namespace eng
