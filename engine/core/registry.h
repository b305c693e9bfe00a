#pragma once
#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "component.h"
#include "math.h"

namespace eng {

// Only the forward declaration: the codecs that look inside a value are defined in the .cpp
// files, so a component's file compiles without the whole JSON library.
using Json = nlohmann::json;

/// Thrown by field readers; the loader adds the file, object path and field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The values a number field takes. The loader refuses any other, naming the file, the object,
/// the field and the range, so a wild number never reaches the physics or an allocation.
/// docs/ARCHITECTURE.md has the table.
struct NumberRange {
    double min, max;
    const char* what;  // "a length", in messages
};
/// Every float field unless it says otherwise (angles, speeds, factors...).
inline constexpr NumberRange kAnyNumber{-1e6, 1e6, "a number"};
/// Every int field unless it says otherwise.
inline constexpr NumberRange kAnyWholeNumber{-1e9, 1e9, "a whole number"};
/// Places and offsets, canvas or world units; also object positions.
inline constexpr NumberRange kCoordinate{-1e5, 1e5, "a coordinate"};
/// Sizes, radii, widths and distances.
inline constexpr NumberRange kLength{0, 1e5, "a length"};
/// Object and sprite scales; negative flips.
inline constexpr NumberRange kScale{-1e5, 1e5, "a scale"};
/// Body masses, kg.
inline constexpr NumberRange kMass{1e-4, 1e6, "a mass"};
/// How many of something a component makes or draws (particles, tiles).
inline constexpr NumberRange kCount{0, 1e4, "a count"};
/// Forces and torques (joint limits, motors), N and N·m.
inline constexpr NumberRange kForce{0, 1e9, "a force"};
/// Text sizes in canvas units: each block is drawn into a texture of about that height.
inline constexpr NumberRange kFontSize{0, 1000, "a font size"};
/// Seconds something lasts or waits.
inline constexpr NumberRange kDuration{0, 1e5, "a duration in seconds"};
/// Colour channels in lists ([r, g, b, a]).
inline constexpr NumberRange kColourChannel{0, 1, "a colour channel"};

/// What a field reader may ask of the loader.
struct LoadContext {
    /// Object at a path from the scene (or prefab) root; "" is the root itself.
    std::function<GameObject*(const std::string& path)> resolvePath;
    /// A component of the registered type, searched from the object being loaded outwards.
    std::function<Component*(const std::string& typeName)> findComponent;
    /// The range of the field being read (null: the default of its number type).
    const NumberRange* range = nullptr;
};

/// An argument from a scene binding or an event: nothing, int, float or text.
using Arg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, Text };

struct HandlerInfo {
    std::string name;
    ArgKind argKind = ArgKind::None;
    std::function<void(Component*, const Arg&)> invoke;
};

/// A scene-configured call, such as a button's click: one or more handlers, each on a
/// component with an optional fixed argument; or plain functions set by code.
class Binding {
public:
    struct Call {
        Handle<Component> target;
        const HandlerInfo* handler = nullptr;
        Arg arg;
        std::function<void(const Arg&)> function;
    };
    void Add(Call call) { m_calls.push_back(std::move(call)); }
    void AddFunction(std::function<void()> fn) {
        m_calls.push_back({{}, nullptr, {}, [fn = std::move(fn)](const Arg&) { fn(); }});
    }
    void Clear() { m_calls.clear(); }
    bool IsSet() const { return !m_calls.empty(); }
    /// Runs every call; a fixed argument from the scene wins over the event's.
    void Invoke(const Arg& eventArg = {}) const;
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

struct RecordInfo;

enum class FieldKind { Bool, Int, Float, Text, Color, Vec2, Vec3, Enum, ObjectRef, ComponentRef, Binding, List, Record, Custom };

/// What the automation runner sees of a field: a value (its text, and its numbers for the
/// numeric kinds), an object, a component whose own fields can be read on, a list or a
/// nested record.
struct FieldView {
    FieldKind kind = FieldKind::Custom;
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::function<size_t()> size;
    std::function<FieldView(size_t)> element;
    const RecordInfo* record = nullptr;
    void* recordInstance = nullptr;
    std::string text;
    std::vector<double> numbers;
    static FieldView Text(std::string t, FieldKind kind = FieldKind::Text) {
        FieldView v; v.kind = kind; v.text = std::move(t); return v;
    }
    /// Numbers read back exactly; the text is how they print.
    static FieldView Numbers(FieldKind kind, std::vector<double> numbers, std::string text) {
        FieldView v = Text(std::move(text), kind); v.numbers = std::move(numbers); return v;
    }
    static FieldView Object(GameObject* o) { FieldView v; v.kind = FieldKind::ObjectRef; v.object = o; return v; }
    /// A reference to a component. The resolver checks that it is still alive before it
    /// reads the component's object: a raw pointer may outlive an unloaded stage.
    static FieldView Of(Component* c) { FieldView v; v.kind = FieldKind::ComponentRef; v.component = c; return v; }
    static FieldView Record(const RecordInfo* info, void* instance) {
        FieldView v; v.kind = FieldKind::Record; v.record = info; v.recordInstance = instance; return v;
    }
};

/// The owner a field belongs to: a component, or a nested record's storage.
struct FieldOwner {
    Component* component = nullptr;
    void* record = nullptr;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Custom;
    /// Set by the game as it runs (registered with State): readable, never read from a scene.
    bool runTime = false;
    std::function<void(FieldOwner, const Json&, LoadContext&)> read;
    std::function<FieldView(FieldOwner)> view;
    /// A required field must be set by the scene (a reference, a non-empty list or text);
    /// the loader refuses a scene that leaves it unset.
    bool required = false;
    std::function<bool(FieldOwner)> isSet;
    /// Whether two owners hold the same value (null for types without ==): the scene
    /// formatter leaves out a value equal to a fresh component's.
    std::function<bool(FieldOwner, FieldOwner)> same;
    /// The numbers this field (or each of its list items) takes; null: the type's default.
    const NumberRange* range = nullptr;
    /// Reads the field with its range in force.
    void Read(FieldOwner owner, const Json& v, LoadContext& ctx) const;
};

/// Whether values of a field's type compare with == (std::vector's == is there for any element).
template <class T>
struct Comparable : std::bool_constant<std::equality_comparable<T>> {};
template <class T>
struct Comparable<std::vector<T>> : Comparable<T> {};

/// Whether a field's value counts as set, for required fields.
template <class M>
bool FieldIsSet(const M& value) {
    if constexpr (std::is_pointer_v<M>) {
        return value != nullptr;
    } else if constexpr (std::is_same_v<M, std::string>) {
        return !value.empty();
    } else if constexpr (requires { value.begin(); value.empty(); }) {
        if (value.empty()) return false;
        for (const auto& element : value)
            if (!FieldIsSet(element)) return false;
        return true;
    } else if constexpr (requires { value.IsSet(); }) {
        return value.IsSet();
    } else {
        return true;
    }
}

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view name) const;
};

struct TypeInfo {
    std::string name;
    std::vector<std::string> baseNames;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<const TypeInfo*> bases;  // filled when the registry is finalised
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
    bool IsA(const TypeInfo* other) const;
};

// ---- Field codecs: how a C++ type is read from scene JSON ----

std::string JsonTypeName(const Json& v);
[[noreturn]] void ThrowExpected(const char* what, const Json& got);
/// The value of an enum field: a number, or one of the registered names.
int ReadEnumJson(const Json& v, const std::vector<std::pair<std::string, int>>& names);
/// Reads a list: `begin` gets the count, then `element` each item; errors gain the item's index.
void ReadJsonList(const Json& v, const std::function<void(size_t count)>& begin,
                  const std::function<void(size_t index, const Json& item)>& element);
/// Reads a JSON object into a nested record's storage, field by field.
void ReadRecordJson(const RecordInfo* info, void* out, const Json& v, LoadContext& ctx);
[[noreturn]] void ThrowNoComponentOfFieldType(const Json& path);
/// A JSON number inside the context's range (else `fallback`); `whole` refuses fractions.
double ReadNumberJson(const Json& v, const LoadContext& ctx, const NumberRange& fallback, bool whole);

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static void Read(bool& out, const Json& v, LoadContext&);
    static FieldView View(bool& v) { return FieldView::Text(v ? "true" : "false", kind); }
};
template <>
struct FieldCodec<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static void Read(int& out, const Json& v, LoadContext&);
    static FieldView View(int& v) { return FieldView::Numbers(kind, {double(v)}, std::to_string(v)); }
};
template <>
struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static void Read(float& out, const Json& v, LoadContext&);
    static FieldView View(float& v);
};
template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static void Read(std::string& out, const Json& v, LoadContext&);
    static FieldView View(std::string& v) { return FieldView::Text(v); }
};
template <>
struct FieldCodec<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static void Read(Vec2& out, const Json& v, LoadContext&);
    static FieldView View(Vec2& v);
};
template <>
struct FieldCodec<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static void Read(Vec3& out, const Json& v, LoadContext&);
    static FieldView View(Vec3& v);
};
/// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static void Read(Color& out, const Json& v, LoadContext&);
    static FieldView View(Color& v);
};
template <>
struct FieldCodec<GameObject*> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static void Read(GameObject*& out, const Json& v, LoadContext& ctx);
    static FieldView View(GameObject*& v) { return FieldView::Object(v); }
};
template <>
struct FieldCodec<Binding> {
    static constexpr FieldKind kind = FieldKind::Binding;
    static void Read(Binding& out, const Json& v, LoadContext& ctx);
    static FieldView View(Binding& v) { return FieldView::Text(v.IsSet() ? "set" : "empty", kind); }
};

/// Names for an enum, so scene files can write "Forest" as well as 1.
template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, int>> names;
};
template <class E>
void RegisterEnum(std::vector<std::pair<std::string, int>> names) { EnumNames<E>::names = std::move(names); }

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static void Read(E& out, const Json& v, LoadContext&) { out = static_cast<E>(ReadEnumJson(v, EnumNames<E>::names)); }
    static FieldView View(E& v) {
        for (auto& [name, value] : EnumNames<E>::names)
            if (value == int(v)) return FieldView::Numbers(kind, {double(v)}, name);
        return FieldView::Numbers(kind, {double(v)}, std::to_string(int(v)));
    }
};

/// A reference to a component: the path names the object, the field's type picks the component.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static void Read(T*& out, const Json& v, LoadContext& ctx) {
        GameObject* object = nullptr;
        FieldCodec<GameObject*>::Read(object, v, ctx);
        if (!object) { out = nullptr; return; }
        out = object->GetComponent<T>();
        if (!out) ThrowNoComponentOfFieldType(v);
    }
    static FieldView View(T*& v) { return FieldView::Of(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static void Read(std::vector<T>& out, const Json& v, LoadContext& ctx) {
        ReadJsonList(
            v,
            [&](size_t count) {
                out.clear();
                out.reserve(count);
            },
            [&](size_t, const Json& item) {
                T value{};
                FieldCodec<T>::Read(value, item, ctx);
                out.push_back(std::move(value));
            });
    }
    static FieldView View(std::vector<T>& v) {
        FieldView view;
        view.kind = kind;
        view.size = [&v] { return v.size(); };
        view.element = [&v](size_t i) { return FieldCodec<T>::View(v.at(i)); };
        return view;
    }
};

// ---- Run-time views: how the automation reads what the game sets as it runs ----

template <class T>
struct IsListLike : std::false_type {};
template <class T>
struct IsListLike<std::vector<T>> : std::true_type {};
template <class T, size_t N>
struct IsListLike<std::array<T, N>> : std::true_type {};

template <class T, class = void>
struct ViewCodec {
    static FieldView View(T& v) { return FieldCodec<T>::View(v); }
};
/// Records the game keeps at run time, such as a hint and its passed flag; they need no
/// default constructor, since no scene makes them.
template <class R>
struct ViewCodec<R, std::enable_if_t<std::is_class_v<R> && std::is_same_v<decltype(R::kIsRecord), const bool>>> {
    static FieldView View(R& v);
};
template <class T>
struct ViewCodec<std::vector<T>> {
    static FieldView View(std::vector<T>& v) {
        FieldView view;
        view.kind = FieldKind::List;
        view.size = [&v] { return v.size(); };
        view.element = [&v](size_t i) { return ViewCodec<T>::View(v.at(i)); };
        return view;
    }
};
template <class T, size_t N>
struct ViewCodec<std::array<T, N>> {
    static FieldView View(std::array<T, N>& v) {
        FieldView view;
        view.kind = FieldKind::List;
        view.size = [] { return N; };
        view.element = [&v](size_t i) { return ViewCodec<T>::View(v.at(i)); };
        return view;
    }
};
/// An action field reads "set" or "empty".
template <class F>
struct ViewCodec<std::function<F>> {
    static FieldView View(std::function<F>& v) { return FieldView::Text(v ? "set" : "empty"); }
};
/// A routine handle reads "running", "ended" (started once, over now) or "none".
template <>
struct ViewCodec<RoutineHandle> {
    static FieldView View(RoutineHandle& v) { return FieldView::Text(v.IsRunning() ? "running" : v ? "ended" : "none"); }
};
template <>
struct ViewCodec<const char*> {
    static FieldView View(const char*& v) { return FieldView::Text(v ? v : ""); }
};
template <>
struct ViewCodec<double> {
    static FieldView View(double& v) { float f = float(v); FieldView view = FieldCodec<float>::View(f); view.numbers = {v}; return view; }
};
template <>
struct ViewCodec<size_t> {
    static FieldView View(size_t& v) { return FieldView::Numbers(FieldKind::Int, {double(v)}, std::to_string(v)); }
};

[[noreturn]] void ThrowRunTimeField();

// ---- Registration ----

template <class Owner, class Self>
class FieldListBuilder {
public:
    explicit FieldListBuilder(std::vector<FieldInfo>& fields) : m_fields(fields) {}
    template <class M>
    Self& Field(const char* name, M Owner::*member) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldCodec<M>::kind;
        f.read = [member](FieldOwner o, const Json& v, LoadContext& ctx) {
            FieldCodec<M>::Read(Self::Cast(o)->*member, v, ctx);
        };
        f.view = [member](FieldOwner o) { return FieldCodec<M>::View(Self::Cast(o)->*member); };
        f.isSet = [member](FieldOwner o) { return FieldIsSet(Self::Cast(o)->*member); };
        if constexpr (Comparable<M>::value)
            f.same = [member](FieldOwner a, FieldOwner b) { return Self::Cast(a)->*member == Self::Cast(b)->*member; };
        m_fields.push_back(std::move(f));
        return static_cast<Self&>(*this);
    }
    /// A field the scene must set: a reference, a list with every element set, a text.
    template <class M>
    Self& Required(const char* name, M Owner::*member) {
        static_assert(std::is_pointer_v<M> || std::is_same_v<M, std::string> ||
                          requires(M m) { m.empty(); } || requires(M m) { m.IsSet(); },
                      "only references, lists, texts and bindings can be required");
        Field(name, member);
        m_fields.back().required = true;
        return static_cast<Self&>(*this);
    }
    /// The range of the field just described: .Field("radius", &Circle::radius).Range(eng::kLength).
    Self& Range(const NumberRange& range) {
        m_fields.back().range = &range;
        return static_cast<Self&>(*this);
    }
    /// A field the game sets as it runs: scripts read it (`expect value`, targets), a scene
    /// file that names it fails to load.
    template <class M>
        requires(!std::is_function_v<M>)
    Self& State(const char* name, M Owner::*member) {
        return AddState(name, [member](FieldOwner o) { return ViewCodec<M>::View(Self::Cast(o)->*member); });
    }
    /// A derived value: a const member function, or a callable taking the owner. It returns
    /// a value (a number, a flag, a text, a pointer), never a list.
    template <class G>
        requires std::is_invocable_v<G, Owner&>
    Self& State(const char* name, G getter) {
        using V = std::decay_t<std::invoke_result_t<G, Owner&>>;
        static_assert(!IsListLike<V>::value, "a derived value is read on a copy: register the list itself");
        return AddState(name, [getter](FieldOwner o) {
            V value = std::invoke(getter, *Self::Cast(o));
            return ViewCodec<V>::View(value);
        });
    }

private:
    Self& AddState(const char* name, std::function<FieldView(FieldOwner)> view) {
        FieldInfo f;
        f.name = name;
        f.runTime = true;
        f.read = [](FieldOwner, const Json&, LoadContext&) { ThrowRunTimeField(); };
        f.view = std::move(view);
        m_fields.push_back(std::move(f));
        return static_cast<Self&>(*this);
    }
    std::vector<FieldInfo>& m_fields;
};

/// Describes a nested record type (a plain struct inside a component's field).
template <class R>
class RecordBuilder : public FieldListBuilder<R, RecordBuilder<R>> {
public:
    explicit RecordBuilder(RecordInfo& info) : FieldListBuilder<R, RecordBuilder<R>>(info.fields) {}
    static R* Cast(FieldOwner o) { return static_cast<R*>(o.record); }
};

/// Describes a component type: its fields and the handlers scene bindings may call.
template <class T>
class TypeBuilder : public FieldListBuilder<T, TypeBuilder<T>> {
public:
    explicit TypeBuilder(TypeInfo& info) : FieldListBuilder<T, TypeBuilder<T>>(info.fields), m_info(info) {}
    static T* Cast(FieldOwner o) { return static_cast<T*>(o.component); }

    /// Inherits the fields and handlers of a registered base type.
    TypeBuilder& Base(const char* baseName) {
        m_info.baseNames.push_back(baseName);
        return *this;
    }
    TypeBuilder& Handler(const char* name, void (T::*fn)()) {
        return Add(name, ArgKind::None, [fn](Component* c, const Arg&) { (static_cast<T*>(c)->*fn)(); });
    }
    TypeBuilder& Handler(const char* name, void (T::*fn)(int)) {
        return Add(name, ArgKind::Int, [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgAsInt(a)); });
    }
    TypeBuilder& Handler(const char* name, void (T::*fn)(float)) {
        return Add(name, ArgKind::Float, [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgAsFloat(a)); });
    }
    TypeBuilder& Handler(const char* name, void (T::*fn)(std::string)) {
        return Add(name, ArgKind::Text, [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgAsText(a)); });
    }
    TypeBuilder& Handler(const char* name, void (T::*fn)(const std::string&)) {
        return Add(name, ArgKind::Text, [fn](Component* c, const Arg& a) { (static_cast<T*>(c)->*fn)(ArgAsText(a)); });
    }

    static int ArgAsInt(const Arg& a);
    static float ArgAsFloat(const Arg& a);
    static std::string ArgAsText(const Arg& a);

private:
    TypeBuilder& Add(const char* name, ArgKind kind, std::function<void(Component*, const Arg&)> fn) {
        m_info.handlers.push_back({name, kind, std::move(fn)});
        return *this;
    }
    TypeInfo& m_info;
};

int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
std::string ArgToText(const Arg& a);
template <class T> int TypeBuilder<T>::ArgAsInt(const Arg& a) { return ArgToInt(a); }
template <class T> float TypeBuilder<T>::ArgAsFloat(const Arg& a) { return ArgToFloat(a); }
template <class T> std::string TypeBuilder<T>::ArgAsText(const Arg& a) { return ArgToText(a); }

/// Describes a static class's state (the game's stored progress): its values are plain
/// static fields, read by the automation as `Common.clearedStageNum`.
class StaticBuilder {
public:
    explicit StaticBuilder(TypeInfo& info) : m_info(info) {}
    template <class T>
        requires(!std::is_function_v<T>)
    StaticBuilder& State(const char* name, T* value) {
        FieldInfo f;
        f.name = name;
        f.runTime = true;
        f.read = [](FieldOwner, const Json&, LoadContext&) { ThrowRunTimeField(); };
        f.view = [value](FieldOwner) { return ViewCodec<T>::View(*value); };
        m_info.fields.push_back(std::move(f));
        return *this;
    }
    /// A derived value: a function that takes nothing and returns a value.
    template <class G>
        requires std::is_invocable_v<G>
    StaticBuilder& State(const char* name, G getter) {
        using V = std::decay_t<std::invoke_result_t<G>>;
        static_assert(!IsListLike<V>::value, "a derived value is read on a copy: register the list itself");
        FieldInfo f;
        f.name = name;
        f.runTime = true;
        f.read = [](FieldOwner, const Json&, LoadContext&) { ThrowRunTimeField(); };
        f.view = [getter](FieldOwner) {
            V value = getter();
            return ViewCodec<V>::View(value);
        };
        m_info.fields.push_back(std::move(f));
        return *this;
    }

private:
    TypeInfo& m_info;
};

/// Every component type and record type, registered once at start-up by name.
class ComponentRegistry {
public:
    static ComponentRegistry& Get();
    TypeInfo& Add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                  bool abstract);
    RecordInfo& AddRecord(const std::string& name, std::type_index type);
    /// A static class whose state the automation reads; never a component of a scene.
    TypeInfo& AddStatic(const std::string& name);
    const TypeInfo* FindStatic(std::string_view name) const;
    const TypeInfo* Find(std::string_view name);
    const TypeInfo* Find(std::type_index type);
    const RecordInfo* FindRecord(std::type_index type);
    std::vector<const TypeInfo*> All();
    /// A new component of a registered type with its type info set; null for unknown names
    /// and abstract types.
    std::unique_ptr<Component> Create(std::string_view name);

private:
    void Finalize();
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_types;
    std::map<std::type_index, TypeInfo*> m_byType;
    std::map<std::type_index, std::unique_ptr<RecordInfo>> m_records;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_statics;
    bool m_finalized = false;
};

template <class T>
bool RegisterComponent(const char* name, void (*describe)(TypeBuilder<T>&)) {
    std::function<std::unique_ptr<Component>()> create;
    if constexpr (!std::is_abstract_v<T>) create = [] { return std::make_unique<T>(); };
    TypeInfo& info = ComponentRegistry::Get().Add(name, typeid(T), create, std::is_abstract_v<T>);
    TypeBuilder<T> builder(info);
    if (describe) describe(builder);
    return true;
}

template <class R>
bool RegisterRecord(const char* name, void (*describe)(RecordBuilder<R>&)) {
    RecordInfo& info = ComponentRegistry::Get().AddRecord(name, typeid(R));
    RecordBuilder<R> builder(info);
    describe(builder);
    return true;
}

inline bool RegisterStatic(const char* name, void (*describe)(StaticBuilder&)) {
    StaticBuilder builder(ComponentRegistry::Get().AddStatic(name));
    describe(builder);
    return true;
}

template <class R>
FieldView ViewCodec<R, std::enable_if_t<std::is_class_v<R> && std::is_same_v<decltype(R::kIsRecord), const bool>>>::View(R& v) {
    return FieldView::Record(ComponentRegistry::Get().FindRecord(typeid(R)), &v);
}

/// Nested records: a struct registered with RegisterRecord, read from a JSON object.
template <class R>
struct FieldCodec<R, std::enable_if_t<std::is_class_v<R> && std::is_default_constructible_v<R> &&
                                      std::is_same_v<decltype(R::kIsRecord), const bool>>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void Read(R& out, const Json& v, LoadContext& ctx) {
        ReadRecordJson(ComponentRegistry::Get().FindRecord(typeid(R)), &out, v, ctx);
    }
    static FieldView View(R& v) {
        return FieldView::Record(ComponentRegistry::Get().FindRecord(typeid(R)), &v);
    }
};

}  // namespace eng

#define ENG_CONCAT_INNER(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_INNER(a, b)
/// Registers a component type at start-up: ENG_REGISTER(ScStageA7, [](auto& t) { t.Field("x", &ScStageA7::x); });
#define ENG_REGISTER(Type, ...)                                                                    \
    static const bool ENG_CONCAT(eng_registered_, __LINE__) =                                      \
        ::eng::RegisterComponent<Type>(#Type, +[](::eng::TypeBuilder<Type>& t) { (__VA_ARGS__)(t); })
/// Registers a static class's state: ENG_REGISTER_STATIC(Common, [](auto& s) { s.State("isSound", &Common::isSound); });
#define ENG_REGISTER_STATIC(Type, ...)                                                             \
    static const bool ENG_CONCAT(eng_static_, __LINE__) =                                          \
        ::eng::RegisterStatic(#Type, +[](::eng::StaticBuilder& s) { (__VA_ARGS__)(s); })
/// Registers a nested record type: ENG_REGISTER_RECORD(Balloon, [](auto& r) { r.Field("main", &Balloon::main); });
/// The struct declares `static constexpr bool kIsRecord = true;`.
#define ENG_REGISTER_RECORD(Type, ...)                                                             \
    static const bool ENG_CONCAT(eng_record_, __LINE__) =                                          \
        ::eng::RegisterRecord<Type>(#Type, +[](::eng::RecordBuilder<Type>& r) { (__VA_ARGS__)(r); })
