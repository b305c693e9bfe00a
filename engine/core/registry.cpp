/*
 * Turns JSON into typed fields, records and event bindings, and keeps the table of component types
 * that this reading relies on. A value goes from FieldInfo::Read to the codec of its type, which
 * throws FieldError on a mismatch; each list or record on the way out puts its index or key in
 * front of the message. Bindings look up type and handler by name here and are run later by
 * Binding::Invoke. Base types are linked at the first lookup after a registration, so types can be
 * registered in any order.
 */
#include "registry.h"

#include <cmath>
#include <cstdio>
#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "log.h"

namespace eng {

std::string JsonTypeName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "an odd value";
    }
}

void ThrowExpected(const char* what, const Json& got) {
    throw FieldError(std::string("expected ") + what + ", got " + JsonTypeName(got));
}

// Only a text is matched against the names; a number is taken as it stands, even when no name has
// that value. The fresh context keeps the range of the field being read out of the check.
int ReadEnumJson(const Json& v, const std::vector<std::pair<std::string, int>>& names) {
    if (v.is_number_integer()) return int(ReadNumberJson(v, LoadContext{}, kAnyWholeNumber, true));
    if (v.is_string()) {
        for (auto& [name, value] : names)
            if (name == v.get<std::string>()) return value;
        throw FieldError("unknown value \"" + v.get<std::string>() + "\"");
    }
    ThrowExpected("a name or a number", v);
}

void ReadJsonList(const Json& v, const std::function<void(size_t)>& begin,
                  const std::function<void(size_t, const Json&)>& element) {
    if (!v.is_array()) ThrowExpected("a list", v);
    // The callback learns the size before the first element arrives, so it can make room for all
    // of them.
    begin(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            element(i, v[i]);
        } catch (const FieldError& e) {
            // Nested readers stack their prefixes: a bad third element under the key "wins" ends
            // up as "wins: [2]: expected ...".
            throw FieldError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

// A range in the context takes the place of the fallback altogether; the two are not combined.
// With `whole` set, 3 passes but 3.0 is refused, because the parser stores it as a floating-point
// number.
double ReadNumberJson(const Json& v, const LoadContext& ctx, const NumberRange& fallback, bool whole) {
    const NumberRange& range = ctx.range ? *ctx.range : fallback;
    if (whole ? !v.is_number_integer() : !v.is_number()) ThrowExpected(whole ? "a whole number" : "a number", v);
    const double d = v.get<double>();
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    if (!(d >= range.min && d <= range.max)) {
        char text[160];
        std::snprintf(text, sizeof text, "expected %s (%g to %g), got %s", range.what, range.min, range.max, v.dump().c_str());
        throw FieldError(text);
    }
    return d;
}

void FieldInfo::Read(FieldOwner owner, const Json& v, LoadContext& ctx) const {
    const NumberRange* outer = ctx.range;
    // Replaced even when this field has no range, so that a field inside a record does not inherit
    // the limits of the field around it. The outer range must come back on both ways out, since
    // the caller goes on using the same context.
    ctx.range = range;
    try {
        read(owner, v, ctx);
    } catch (...) {
        ctx.range = outer;
        throw;
    }
    ctx.range = outer;
}

// Fields the object does not mention keep the value they had in `out`. Fields are written one by
// one, so when a later key throws, the earlier ones have already changed.
void ReadRecordJson(const RecordInfo* info, void* out, const Json& v, LoadContext& ctx) {
    if (!v.is_object()) ThrowExpected("an object", v);
    if (!info) throw FieldError("record type is not registered");
    for (auto& [key, value] : v.items()) {
        // Keys that start with an underscore are skipped, so they can hold notes; any other
        // unknown key is an error.
        if (!key.empty() && key[0] == '_') continue;
        const FieldInfo* f = info->FindField(key);
        if (!f) throw FieldError(key + ": unknown field");
        try {
            f->Read(FieldOwner{nullptr, out}, value, ctx);
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
}

void ThrowNoComponentOfFieldType(const Json& path) {
    throw FieldError("\"" + path.get<std::string>() + "\" has no component of the field's type");
}

void FieldCodec<bool>::Read(bool& out, const Json& v, LoadContext&) {
    if (!v.is_boolean()) ThrowExpected("true or false", v);
    out = v.get<bool>();
}

void FieldCodec<int>::Read(int& out, const Json& v, LoadContext& ctx) {
    out = int(ReadNumberJson(v, ctx, kAnyWholeNumber, true));
}

void FieldCodec<float>::Read(float& out, const Json& v, LoadContext& ctx) {
    out = float(ReadNumberJson(v, ctx, kAnyNumber, false));
}

void FieldCodec<std::string>::Read(std::string& out, const Json& v, LoadContext&) {
    if (!v.is_string()) ThrowExpected("a text", v);
    out = v.get<std::string>();
}

FieldView FieldCodec<float>::View(float& v) {
    char buf[32];
    // %g keeps six significant digits, so the text of 0.1f is "0.1", while the number beside it is
    // the float widened to double.
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return FieldView::Numbers(kind, {double(v)}, buf);
}

void ThrowRunTimeField() { throw FieldError("is set by the game as it runs; a scene file cannot set it"); }

// Fills only as many entries of `out` as the list has; the rest keep the caller's defaults. That
// is how [x, y] gives a Vec3 a z of 0 and [r, g, b] gives a Color an alpha of 1.
static void ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, const char* what,
                       const LoadContext& ctx) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) ThrowExpected(what, v);
    for (size_t i = 0; i < v.size(); ++i) {
        // Checked here first so that the message names the whole expected shape instead of just "a
        // number".
        if (!v[i].is_number()) ThrowExpected(what, v);
        out[i] = float(ReadNumberJson(v[i], ctx, kAnyNumber, false));
    }
}

void FieldCodec<Vec2>::Read(Vec2& out, const Json& v, LoadContext& ctx) {
    float f[2] = {0, 0};
    ReadFloats(v, f, 2, 2, "[x, y]", ctx);
    out = {f[0], f[1]};
}
FieldView FieldCodec<Vec2>::View(Vec2& v) { return FieldView::Numbers(kind, {v.x, v.y}, Log::Join(v.x, " ", v.y)); }

void FieldCodec<Vec3>::Read(Vec3& out, const Json& v, LoadContext& ctx) {
    float f[3] = {0, 0, 0};
    ReadFloats(v, f, 2, 3, "[x, y] or [x, y, z]", ctx);
    out = {f[0], f[1], f[2]};
}
FieldView FieldCodec<Vec3>::View(Vec3& v) {
    return FieldView::Numbers(kind, {v.x, v.y, v.z}, Log::Join(v.x, " ", v.y, " ", v.z));
}

// "#ff8000" gives r 1, g 128/255 (about 0.502), b 0 and the default alpha of 1.
void FieldCodec<Color>::Read(Color& out, const Json& v, LoadContext&) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#';
        // Every digit is checked before sscanf, because %02x would also accept a blank or a sign,
        // and on a bad character would stop and leave the default in place. The cast is needed
        // since isxdigit is undefined for negative char values.
        for (size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i]));
        if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
        if (s.size() == 9) std::sscanf(s.c_str() + 7, "%02x", &a);
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    // A context of its own holds list channels to kColourChannel, whatever range the field
    // carries.
    LoadContext channels;
    channels.range = &kColourChannel;
    ReadFloats(v, f, 3, 4, "a colour \"#rrggbb\" or [r, g, b, a]", channels);
    out = {f[0], f[1], f[2], f[3]};
}
FieldView FieldCodec<Color>::View(Color& v) {
    return FieldView::Numbers(kind, {v.r, v.g, v.b, v.a}, Log::Join(v.r, " ", v.g, " ", v.b, " ", v.a));
}

void FieldCodec<GameObject*>::Read(GameObject*& out, const Json& v, LoadContext& ctx) {
    if (v.is_null()) { out = nullptr; return; }
    if (!v.is_string()) ThrowExpected("an object path", v);
    const std::string path = v.get<std::string>();
    // Without a resolver in the context, every path counts as dangling; only an explicit null
    // clears the reference.
    out = ctx.resolvePath ? ctx.resolvePath(path) : nullptr;
    if (!out) throw FieldError("dangling reference \"" + path + "\": no such object");
}

// A binding names "Type.handler", optionally with a fixed argument: "Type.handler(3)",
// "Type.handler(0.5)", "Type.handler('text')", or {"target": path, "call": ..., "arg": ...}.
static Arg ParseArgText(const std::string& text) {
    // Quotes force a text: '3' stays the text 3, while a bare 3 becomes an int. The length check
    // stops a single quote character from serving as both ends.
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    size_t used = 0;
    // The order is int, then float, then text. "3" gives an int; "0.5" and "1e3" skip this step
    // and give floats; "3x" is only partly used up by both parsers and stays a text. A whole
    // number too large for int makes stoi throw and falls through to the range check below.
    if (text.find_first_of(".eE") == std::string::npos) {
        try {
            int i = std::stoi(text, &used);
            if (used == text.size()) return i;
        } catch (const std::logic_error&) {
        }
    }
    const std::string refused = "argument " + text + ": expected a number (-1e+06 to 1e+06)";
    try {
        double d = std::stod(text, &used);
        // "nan" and "inf" read as numbers too: refuse them with the rest.
        if (used == text.size()) {
            if (!(std::fabs(d) <= kAnyNumber.max)) throw FieldError(refused);
            return float(d);
        }
    } catch (const std::out_of_range&) {
        throw FieldError(refused);
    } catch (const std::invalid_argument&) {
    }
    return text;
}

static Arg ArgFromJson(const Json& v) {
    LoadContext any;
    if (v.is_number_integer()) return int(ReadNumberJson(v, any, kAnyWholeNumber, true));
    if (v.is_number()) return float(ReadNumberJson(v, any, kAnyNumber, false));
    if (v.is_string()) return v.get<std::string>();
    // Invoke replaces an empty argument with the event's own, so a null here means "pass on what
    // the event sends".
    if (v.is_null()) return std::monostate{};
    ThrowExpected("a number or a text argument", v);
}

static void ReadOneCall(Binding& out, const Json& v, LoadContext& ctx) {
    std::string call;
    Arg arg;
    GameObject* targetObject = nullptr;
    if (v.is_string()) {
        call = v.get<std::string>();
        if (size_t open = call.find('('); open != std::string::npos) {
            if (call.back() != ')') throw FieldError("binding \"" + call + "\" lacks its closing parenthesis");
            // For "Door.Open(3)" the parenthesis is at 9 and the size is 12, so one character from
            // 10 on, "3", is the argument and "Door.Open" remains.
            arg = ParseArgText(call.substr(open + 1, call.size() - open - 2));
            call = call.substr(0, open);
        }
    } else if (v.is_object()) {
        if (!v.contains("call") || !v["call"].is_string()) throw FieldError("binding object needs \"call\": \"Type.handler\"");
        call = v["call"].get<std::string>();
        if (v.contains("arg")) arg = ArgFromJson(v["arg"]);
        if (v.contains("target")) {
            FieldCodec<GameObject*>::Read(targetObject, v["target"], ctx);
        }
        for (auto& [key, value] : v.items())
            if (key != "call" && key != "arg" && key != "target") throw FieldError("binding: unknown key \"" + key + "\"");
    } else {
        ThrowExpected("\"Type.handler\"", v);
    }
    // The argument has been cut off by now, so a dot inside it, as in "(0.5)", cannot be taken for
    // the separator.
    size_t dot = call.find('.');
    if (dot == std::string::npos) throw FieldError("binding \"" + call + "\" is not written Type.handler");
    std::string typeName = call.substr(0, dot), handlerName = call.substr(dot + 1);
    const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
    if (!type) throw FieldError("binding \"" + call + "\": unknown component type " + typeName);
    const HandlerInfo* handler = type->FindHandler(handlerName);
    if (!handler) throw FieldError("binding \"" + call + "\": " + typeName + " has no handler " + handlerName);
    Component* target = nullptr;
    if (targetObject) {
        // With a named target, the first component of the wanted type or a type derived from it is
        // taken; components without a registered type are passed over. Only without a target does
        // the context's search by type name decide.
        for (auto& c : targetObject->components())
            if (c->typeInfo() && c->typeInfo()->IsA(type)) { target = c.get(); break; }
        if (!target) throw FieldError("binding \"" + call + "\": target has no " + typeName);
    } else if (ctx.findComponent) {
        target = ctx.findComponent(typeName);
    }
    if (!target) throw FieldError("binding \"" + call + "\": no " + typeName + " in the loaded scenes");
    // The binding keeps a weak handle, so it does not keep the component alive. The handler
    // pointer leads into the registry's TypeInfo, which has to outlive the binding.
    out.Add({target->handle(), handler, arg, {}});
}

void FieldCodec<Binding>::Read(Binding& out, const Json& v, LoadContext& ctx) {
    // The old calls go first, so an empty list unbinds everything. If an entry throws, the entries
    // before it stay bound.
    out.Clear();
    if (v.is_array()) {
        for (auto& item : v) ReadOneCall(out, item, ctx);
    } else {
        ReadOneCall(out, v, ctx);
    }
}

void Binding::Invoke(const Arg& eventArg) const {
    // Copy: a handler may rebind this very binding.
    std::vector<Call> calls = m_calls;
    for (const Call& call : calls) {
        // An argument fixed in the binding wins over the one the event sends.
        const Arg& arg = std::holds_alternative<std::monostate>(call.arg) ? eventArg : call.arg;
        // The try sits inside the loop so that one throwing handler does not keep the remaining
        // calls from running.
        try {
            if (call.function) {
                call.function(arg);
            } else if (Component* c = call.target.Get(); c && call.handler) {
                call.handler->invoke(c, arg);
            }
        } catch (const std::exception& e) {
            Log::Error("handler ", call.handler ? call.handler->name : std::string("(code)"), " threw: ", e.what());
        }
    }
}

// Never throws: a float loses its fraction (2.9 gives 2), a text gives its leading number ("12px"
// gives 12), and a text without one, or an empty argument, gives 0.
int ArgToInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        try { return std::stoi(*s); } catch (const std::exception&) {}
    }
    return 0;
}
float ArgToFloat(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return float(*i);
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) {
        try { return std::stof(*s); } catch (const std::exception&) {}
    }
    return 0;
}
std::string ArgToText(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return Log::Join(*f);
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

// ---- TypeInfo ----

const FieldInfo* RecordInfo::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// A type's own fields come before those of its bases, so a field of the same name hides the
// inherited one; bases are searched depth first, in the order they were named. The walk has no
// guard against cycles, so base names must not form one.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    for (const TypeInfo* b : bases)
        if (const FieldInfo* f = b->FindField(n)) return f;
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    for (const TypeInfo* b : bases)
        if (const HandlerInfo* h = b->FindHandler(n)) return h;
    return nullptr;
}

// Compares addresses, which works because the registry holds a single TypeInfo for each name.
bool TypeInfo::IsA(const TypeInfo* other) const {
    if (this == other) return true;
    for (const TypeInfo* b : bases)
        if (b->IsA(other)) return true;
    return false;
}

// ---- Registry ----

ComponentRegistry& ComponentRegistry::Get() {
    // Built at the first call, so a registration that runs during static initialisation finds it
    // ready, whatever the order of the source files.
    static ComponentRegistry registry;
    return registry;
}

TypeInfo& ComponentRegistry::Add(const std::string& name, std::type_index type,
                                 std::function<std::unique_ptr<Component>()> create, bool) {
    auto& slot = m_types[name];
    if (slot) std::fprintf(stderr, "registry: component type %s registered twice\n", name.c_str());
    // The map owns the TypeInfo on the heap, so its address survives later insertions, and
    // m_byType, bases and components can point to it. Registering the name again destroys the old
    // one and leaves such pointers invalid.
    slot = std::make_unique<TypeInfo>();
    slot->name = name;
    slot->create = std::move(create);
    m_byType[type] = slot.get();
    // Makes the next lookup link all bases again. The caller has to fill in baseNames before that
    // lookup, since linking runs only once after an Add.
    m_finalized = false;
    return *slot;
}

RecordInfo& ComponentRegistry::AddRecord(const std::string& name, std::type_index type) {
    auto& slot = m_records[type];
    slot = std::make_unique<RecordInfo>();
    slot->name = name;
    return *slot;
}

TypeInfo& ComponentRegistry::AddStatic(const std::string& name) {
    // Static classes live in a map of their own, so Find, All and Create do not see them and
    // Finalize does not link bases for them.
    auto& slot = m_statics[name];
    if (slot) std::fprintf(stderr, "registry: static class %s registered twice\n", name.c_str());
    slot = std::make_unique<TypeInfo>();
    slot->name = name;
    return *slot;
}

const TypeInfo* ComponentRegistry::FindStatic(std::string_view name) const {
    auto it = m_statics.find(name);
    return it == m_statics.end() ? nullptr : it->second.get();
}

void ComponentRegistry::Finalize() {
    if (m_finalized) return;
    m_finalized = true;
    for (auto& [name, info] : m_types) {
        // Cleared first because linking can run again after a later Add, which would otherwise
        // list each base twice.
        info->bases.clear();
        for (const std::string& base : info->baseNames) {
            auto it = m_types.find(base);
            if (it == m_types.end()) {
                std::fprintf(stderr, "registry: %s names unknown base type %s\n", name.c_str(), base.c_str());
                // An unknown base is reported and left out; the type stays usable with its
                // remaining bases.
                continue;
            }
            info->bases.push_back(it->second.get());
        }
    }
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    Finalize();
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
    Finalize();
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

const RecordInfo* ComponentRegistry::FindRecord(std::type_index type) {
    auto it = m_records.find(type);
    return it == m_records.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> ComponentRegistry::All() {
    Finalize();
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : m_types) out.push_back(info.get());
    return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const TypeInfo* info = Find(name);
    if (!info || !info->create) return nullptr;
    std::unique_ptr<Component> c = info->create();
    // Set only after construction, so a component's constructor cannot rely on typeInfo().
    c->m_type = info;
    return c;
}

std::string Component::TypeName() const {
    // A component without m_type is looked up by its dynamic type; if that is not registered
    // either, the readable C++ name is used.
    const TypeInfo* info = m_type ? m_type : ComponentRegistry::Get().Find(typeid(*this));
    if (info) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    // __cxa_demangle returns a malloc'd buffer that the caller must free; on failure it is null,
    // which free accepts.
    std::free(demangled);
    return name;
}

}  // namespace eng
