/*
 * Keeps a process-wide catalogue of cooked sprites, read from the manifests of the asset folders,
 * and resolves names to sprites for scene fields. Lookups go through Current(), which builds the
 * catalogue on first use and again after the asset roots change or Reload is called. A replaced
 * catalogue is retired rather than freed, so pointers handed out earlier stay valid. Textures are
 * bound from outside, page by page.
 */
#include "sprite.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "../core/log.h"
#include "../core/runtime.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Everything read for one list of roots. byName points into sprites, and each sprite's page is an
// index into pages, so entries may be appended but not removed or reordered.
struct Catalogue {
    std::vector<std::string> roots;
    std::map<std::string, Sprite*, std::less<>> byName;
    std::map<std::string, std::vector<std::string>, std::less<>> idsByFile;  // sheets' element ids
    std::deque<Sprite> sprites;      // stable addresses for SpriteRef
    std::vector<SpritePage> pages;
    std::vector<std::string> manifests;
    std::vector<std::string> problems;
};

struct State {
    std::unique_ptr<Catalogue> current;
    // Catalogues of earlier asset folders stay alive: a renderer or a test may still hold
    // their sprites for the rest of its run.
    std::vector<std::unique_ptr<Catalogue>> retired;
    bool reload = false;
};

State& Get() {
    static State state;
    return state;
}

// Without a runtime the list is empty, which gives an empty catalogue rather than a failure.
std::vector<std::string> CurrentRoots() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->assetRoots : std::vector<std::string>{};
}

void ReadManifest(Catalogue& c, const fs::path& file) {
    std::ifstream in(file);
    Json j;
    try {
        j = Json::parse(in);
    } catch (const Json::exception& e) {
        // Returning here keeps the file out of manifests, so lookup messages don't list it as
        // searched.
        c.problems.push_back(file.string() + ": malformed: " + e.what());
        return;
    }
    const fs::path folder = file.parent_path();
    try {
        // Page numbers in a manifest start at zero, so they are shifted past the pages already
        // read: after a folder with 3 pages, page 1 of the next becomes 4.
        const size_t firstPage = c.pages.size();
        for (const Json& p : j.at("pages")) {
            SpritePage page;
            page.file1x = (folder / p.at("texture").get<std::string>()).string();
            page.file2x = (folder / p.at("texture2x").get<std::string>()).string();
            page.width = p.at("size").at(0).get<int>();
            page.height = p.at("size").at(1).get<int>();
            c.pages.push_back(page);
        }
        for (const Json& s : j.at("sprites")) {
            std::string name = s.at("name").get<std::string>();
            if (c.byName.count(name)) continue;  // an earlier asset folder has it
            Sprite sprite;
            sprite.name = name;
            sprite.size = {s.at("size").at(0).get<float>(), s.at("size").at(1).get<float>()};
            sprite.pivot = {s.at("pivot").at(0).get<float>(), s.at("pivot").at(1).get<float>()};
            for (int i = 0; i < 4; ++i) sprite.border[i] = s.at("border").at(size_t(i)).get<float>();
            const Json& r = s.at("rect");
            sprite.uv = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
            sprite.page = int(firstPage + s.at("page").get<size_t>());
            c.sprites.push_back(sprite);
            // Taken after the push, from the stored copy; a deque doesn't move its elements when
            // it grows at the end.
            c.byName[name] = &c.sprites.back();
            size_t hash = name.find('#');
            std::string fileName = hash == std::string::npos ? name : name.substr(0, hash);
            // Creates the entry even for a whole-file sprite without an id, so Find can tell a
            // cooked file from an unknown one.
            auto& ids = c.idsByFile[fileName];
            if (hash != std::string::npos) ids.push_back(name.substr(hash + 1));
        }
    } catch (const Json::exception& e) {
        // Entries read before the bad one stay, and the file still counts as searched.
        c.problems.push_back(file.string() + ": not a sprite manifest: " + e.what());
    }
    c.manifests.push_back(file.string());
}

Catalogue& Current() {
    State& s = Get();
    std::vector<std::string> roots = CurrentRoots();
    // Compares the order of the roots too, since the first folder with a name wins.
    if (!s.current || s.reload || s.current->roots != roots) {
        if (s.current) s.retired.push_back(std::move(s.current));
        auto c = std::make_unique<Catalogue>();
        c->roots = roots;
        for (const std::string& root : roots) {
            fs::path file = fs::path(root) / "sprites" / "manifest.json";
            // With an error code, an absent or unreadable folder is skipped instead of throwing.
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) ReadManifest(*c, file);
        }
        for (const std::string& p : c->problems) Log::Error("Sprites: ", p);
        s.current = std::move(c);
        s.reload = false;
    }
    return *s.current;
}

std::string Looked(const Catalogue& c) {
    if (c.manifests.empty()) {
        std::string where;
        for (const std::string& r : c.roots) where += (where.empty() ? "" : ", ") + r;
        return "no sprites/manifest.json in the asset folders (" + (where.empty() ? std::string("none") : where) +
               "); build the sprites target";
    }
    std::string where;
    for (const std::string& m : c.manifests) where += (where.empty() ? "" : ", ") + m;
    return "looked in " + where;
}

}  // namespace

const Sprite* Sprites::Find(const std::string& name, std::string* error) {
    Catalogue& c = Current();
    if (auto it = c.byName.find(name); it != c.byName.end()) return it->second;
    // The message is built only on a miss and only for callers who ask for it.
    if (!error) return nullptr;
    size_t hash = name.find('#');
    std::string file = hash == std::string::npos ? name : name.substr(0, hash);
    auto known = c.idsByFile.find(file);
    if (known == c.idsByFile.end()) {
        *error = "sprite " + name + ": no SVG file " + file + " was cooked (" + Looked(c) + ")";
    } else if (hash == std::string::npos) {
        std::string example = known->second.empty() ? "" : ", such as " + file + "#" + known->second.front();
        *error = "sprite " + name + ": " + file + " is a sheet: name one of its elements" + example;
    } else {
        *error = "sprite " + name + ": " + file + " has no element with id \"" + name.substr(hash + 1) +
                 "\" marked data-sprite";
    }
    return nullptr;
}

// The pointer outlives a reload, because a retired catalogue keeps its pages.
const SpritePage* Sprites::Page(int page) {
    Catalogue& c = Current();
    return page >= 0 && size_t(page) < c.pages.size() ? &c.pages[size_t(page)] : nullptr;
}

int Sprites::PageCount() { return int(Current().pages.size()); }

// Reaches only the current catalogue. After a rebuild the new sprites start with null textures, so
// pages have to be bound again.
void Sprites::BindPageTexture(int page, Texture* texture) {
    for (Sprite& s : Current().sprites)
        if (s.page == page) s.texture = texture;
}

// Uses Get() rather than Current(), so dropping textures never reads manifests. Retired sprites
// are cleared too, as someone may still hold them.
void Sprites::UnbindTextures() {
    State& st = Get();
    if (st.current)
        for (Sprite& s : st.current->sprites) s.texture = nullptr;
    for (auto& c : st.retired)
        for (Sprite& s : c->sprites) s.texture = nullptr;
}

// Only sets a flag: the next call through Current(), PageCount included, rebuilds, and several
// requests before it cost one rebuild.
void Sprites::Reload() { Get().reload = true; }

void FieldCodec<SpriteRef>::Read(SpriteRef& out, const Json& v, LoadContext&) {
    // Null clears the field, which IsSet then reports as not set; an unknown name fails below with
    // Find's message.
    if (v.is_null()) { out = SpriteRef(); return; }
    if (!v.is_string()) ThrowExpected("a sprite name such as \"street/lamp.svg#lamp\"", v);
    std::string error;
    const Sprite* s = Sprites::Find(v.get<std::string>(), &error);
    if (!s) throw FieldError(error);
    out = SpriteRef(s);
}

}  // namespace eng
