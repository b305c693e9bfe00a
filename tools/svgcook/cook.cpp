/*
 * Turns one SVG file into texture pages and a JSON fragment, and joins such fragments into a
 * manifest. CookFile loads the document, has PlanSprites decide the sprites and their layouts,
 * packs these in 1x units, then renders each at both scales into pages held in memory. The PNG
 * files are written only after all sprites have been drawn. Inside planning, tag attributes and
 * sidecar settings gather in Settings, and Resolve checks them and turns them into a SpriteLayout.
 */
#include "cook.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "atlas.h"
#include "svg_scan.h"

namespace svgcook {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kMaxPage1x = 2048;  // 4096 at 2x: what phones' GL ES 2 reliably allows
// CookFile extrudes each sprite by one 1x pixel, so two neighbours fill the 2 units between them
// without overlapping.
constexpr int kGutter = 2;

// Thrown by the planning helpers and caught in PlanSprites, which turns it into the error string.
struct Problem {
    std::string message;
};

std::vector<double> Numbers(const std::string& text, const char* what) {
    std::istringstream in(text);
    std::vector<double> out;
    std::string word;
    while (in >> word) {
        for (char& c : word)
            if (c == ',') c = ' ';
        // Commas have become spaces, so one word may hold several numbers: "1,2 3" gives 1, 2 and
        // 3.
        std::istringstream part(word);
        double v;
        while (part >> v) out.push_back(v);
        // Reading must have stopped at the end of the word. In "4;5" it stops at the semicolon,
        // and the whole text is rejected.
        if (!part.eof()) throw Problem{std::string(what) + " must be numbers, got \"" + text + "\""};
    }
    return out;
}

std::vector<double> JsonNumbers(const Json& v, const char* what) {
    // A bare number counts as a list of one, so a border of 8 means the same as [8].
    if (v.is_number()) return {v.get<double>()};
    if (!v.is_array()) throw Problem{std::string(what) + " must be a list of numbers"};
    std::vector<double> out;
    for (const Json& e : v) {
        if (!e.is_number()) throw Problem{std::string(what) + " must be a list of numbers"};
        out.push_back(e.get<double>());
    }
    return out;
}

/// The settings of one sprite, from attributes and the sidecar, before they are checked.
struct Settings {
    // An empty list means the setting was not given. How many numbers each one needs is checked in
    // Resolve.
    std::vector<double> pivot, origin, border, box;
};

void FromTag(const SvgTag& tag, Settings& s) {
    if (tag.Has("data-pivot")) s.pivot = Numbers(tag.Get("data-pivot"), "data-pivot");
    if (tag.Has("data-origin")) s.origin = Numbers(tag.Get("data-origin"), "data-origin");
    if (tag.Has("data-border")) s.border = Numbers(tag.Get("data-border"), "data-border");
    if (tag.Has("data-box")) s.box = Numbers(tag.Get("data-box"), "data-box");
}

// Runs after FromTag on the same Settings, so a sidecar key replaces the tag's value and keys it
// leaves out keep theirs. Unknown keys are errors, so a misspelt one cannot go unnoticed.
void FromSidecar(const Json& j, Settings& s) {
    if (!j.is_object()) throw Problem{"the settings must be an object"};
    for (auto& [key, value] : j.items()) {
        if (key == "pivot") s.pivot = JsonNumbers(value, "pivot");
        else if (key == "origin") s.origin = JsonNumbers(value, "origin");
        else if (key == "border") s.border = JsonNumbers(value, "border");
        else if (key == "box") s.box = JsonNumbers(value, "box");
        else throw Problem{"unknown setting \"" + key + "\" (pivot, origin, border, box)"};
    }
}

// The order counts: the box is settled first, because an origin is converted relative to it and
// border insets are measured against it. A pivot that is not given keeps the layout's default, the
// centre.
void Resolve(const Settings& s, const Box& painted, SpriteLayout& layout) {
    Box box = painted;
    if (!s.box.empty()) {
        if (s.box.size() != 4 || s.box[2] <= 0 || s.box[3] <= 0) throw Problem{"box must be x y width height"};
        box = {s.box[0], s.box[1], s.box[2], s.box[3]};
    } else if (box.w <= 0 || box.h <= 0) {
        throw Problem{"it paints nothing"};
    }
    // Whole canvas units, so the 2x page is exactly twice the 1x one.
    double x0 = std::floor(box.x + 1e-6), y0 = std::floor(box.y + 1e-6);
    // Edges are rounded outwards: x = 2.3 and width 7.4 give 2 to 10, so width 8. The small
    // tolerance keeps an edge at 10.0000001 from adding a whole unit.
    double x1 = std::ceil(box.x + box.w - 1e-6), y1 = std::ceil(box.y + box.h - 1e-6);
    layout.box = {x0, y0, x1 - x0, y1 - y0};
    if (!s.pivot.empty() && !s.origin.empty()) throw Problem{"give pivot or origin, not both"};
    if (!s.pivot.empty()) {
        if (s.pivot.size() != 2) throw Problem{"pivot must be two numbers"};
        layout.pivot[0] = s.pivot[0];
        layout.pivot[1] = s.pivot[1];
    } else if (!s.origin.empty()) {
        if (s.origin.size() != 2) throw Problem{"origin must be two numbers"};
        layout.pivot[0] = (s.origin[0] - layout.box.x) / layout.box.w;
        // Document y runs down and pivot y runs up, hence the subtraction from the bottom edge. In
        // a box at (10, 20) of 40 x 80, origin (30, 100) becomes pivot (0.5, 0).
        layout.pivot[1] = (layout.box.y + layout.box.h - s.origin[1]) / layout.box.h;
    }
    if (!s.border.empty()) {
        if (s.border.size() == 1) {
            for (double& b : layout.border) b = s.border[0];
        } else if (s.border.size() == 4) {
            for (int i = 0; i < 4; ++i) layout.border[i] = s.border[size_t(i)];
        } else {
            throw Problem{"border must be one number or four (left bottom right top)"};
        }
        for (double b : layout.border)
            if (b < 0) throw Problem{"border insets cannot be negative"};
        // Left plus right must fit the width and bottom plus top the height. Insets that add up to
        // exactly the full size are accepted and leave no middle.
        if (layout.border[0] + layout.border[2] > layout.box.w || layout.border[1] + layout.border[3] > layout.box.h)
            throw Problem{"border insets are larger than the sprite"};
    }
}

Json ReadSidecar(const std::string& svgPath, const std::string& relName) {
    std::string path = svgPath + ".json";
    std::error_code ec;
    // Having no sidecar is normal: the empty object makes every later lookup find nothing.
    if (!fs::is_regular_file(path, ec)) return Json::object();
    std::ifstream in(path);
    try {
        Json j = Json::parse(in);
        if (!j.is_object()) throw Problem{relName + ".json: must hold a JSON object"};
        return j;
    } catch (const Json::exception& e) {
        // PlanSprites catches only Problem, so parser exceptions are converted here.
        throw Problem{relName + ".json: malformed JSON: " + e.what()};
    }
}

std::string PageName(const std::string& base, int page, bool twice) {
    std::string name = base;
    if (page > 0) name += "-" + std::to_string(page);
    return name + (twice ? "@2x.png" : ".png");
}

}  // namespace

bool PlanSprites(const std::string& svgPath, const std::string& relName, const SvgDocument& document,
                 std::vector<SpriteLayout>& out, std::string* error) {
    out.clear();
    // Follows the step being worked on, so that a message thrown without a place can be given one
    // in the catch below.
    std::string where = relName;
    try {
        std::ifstream in(svgPath, std::ios::binary);
        if (!in) throw Problem{relName + ": cannot open the file"};
        std::stringstream text;
        text << in.rdbuf();
        SvgScan scan;
        std::string scanError;
        if (!ScanSvg(text.str(), scan, &scanError)) throw Problem{relName + ":" + scanError};
        Json sidecar = ReadSidecar(svgPath, relName);

        bool sheet = scan.root.Has("data-sheet");
        // The sidecar wins in both directions: false turns off a data-sheet on the root. A value
        // that is not a boolean counts as false.
        if (sidecar.contains("sheet")) sheet = sidecar["sheet"].is_boolean() && sidecar["sheet"].get<bool>();
        std::map<std::string, Settings> settings;
        // Keeps the sprites in order, marked elements first and then those named only in the
        // sidecar; the settings map would sort them by id.
        std::vector<std::string> ids;
        std::set<std::string> seen;
        for (const SvgTag& tag : scan.sprites) {
            std::string id = tag.Get("id");
            where = relName + ":" + std::to_string(tag.line);
            if (id.empty()) throw Problem{where + ": <" + tag.name + "> is marked data-sprite but has no id"};
            // Two marked elements with one id are an error, since they would share settings and a
            // sprite name.
            if (!seen.insert(id).second) throw Problem{where + ": two sprites have the id \"" + id + "\""};
            where = relName + "#" + id;
            FromTag(tag, settings[id]);
            ids.push_back(id);
        }
        if (sidecar.contains("sprites")) {
            if (!sidecar["sprites"].is_object()) throw Problem{relName + ".json: \"sprites\" must map element ids to settings"};
            for (auto& [id, value] : sidecar["sprites"].items()) {
                where = relName + ".json: " + id;
                if (!document.HasElement(id))
                    throw Problem{relName + ".json: there is no element with id \"" + id + "\" in " + relName};
                // Here a known id is fine: the sidecar then adds to a marked element. An id not
                // seen before makes a sprite of an element without the mark.
                if (seen.insert(id).second) ids.push_back(id);
                FromSidecar(value, settings[id]);
            }
        }

        if (!sheet) {
            where = relName;
            double w = 0, h = 0;
            if (!document.Size(w, h))
                throw Problem{relName + ": the <svg> needs a width and height to be cooked whole (or data-sheet, "
                                        "when only its marked elements are sprites)"};
            Settings whole;
            FromTag(scan.root, whole);
            if (sidecar.contains("whole")) FromSidecar(sidecar["whole"], whole);
            SpriteLayout layout;
            layout.name = relName;
            // The whole document uses its page size where an element uses its painted bounds, so
            // empty margins stay part of the sprite.
            Box page{0, 0, w, h};
            Resolve(whole, page, layout);
            out.push_back(layout);
        }
        for (const std::string& id : ids) {
            where = relName + "#" + id;
            if (!document.HasElement(id)) throw Problem{where + ": there is no element with id \"" + id + "\" in " + relName};
            Box painted;
            std::string measureError;
            // The painted bounds are asked for even when the settings give a box, so a failure
            // here rejects the sprite either way.
            if (!document.InkBounds(id, painted, &measureError)) throw Problem{where + ": " + measureError};
            SpriteLayout layout;
            layout.name = relName + "#" + id;
            layout.id = id;
            Resolve(settings[id], painted, layout);
            out.push_back(layout);
        }
        if (out.empty()) throw Problem{relName + ": holds no sprite (a data-sheet with no element marked data-sprite)"};
    } catch (const Problem& p) {
        // Messages from Resolve lack the place; the others carry it already.
        bool placed = p.message.rfind(relName, 0) == 0;
        // A bare "pivot must be two numbers" from element lamp of a.svg becomes "a.svg#lamp: pivot
        // must be two numbers".
        if (error) *error = placed ? p.message : where + ": " + p.message;
        // After a failure, out may still hold the sprites resolved before it.
        return false;
    }
    return true;
}

bool CookFile(const std::string& svgPath, const std::string& relName, const std::string& outDir, Json& fragment,
              std::string* error) {
    SvgDocument document;
    std::string loadError;
    if (!document.Load(svgPath, &loadError)) {
        if (error) *error = relName + ": " + loadError;
        return false;
    }
    std::vector<SpriteLayout> layouts;
    if (!PlanSprites(svgPath, relName, document, layouts, error)) return false;

    std::vector<std::pair<int, int>> sizes;
    // The casts lose nothing, because Resolve has rounded every box to whole units. Sizes, places
    // and layouts share one index from here on.
    for (const SpriteLayout& s : layouts) sizes.emplace_back(int(s.box.w), int(s.box.h));
    AtlasPacker packer(kMaxPage1x, kGutter);
    std::vector<Placement> places;
    std::string packError;
    if (!packer.Pack(sizes, places, &packError)) {
        if (error) *error = relName + ": " + packError;
        return false;
    }

    std::string base = relName.size() > 4 && relName.substr(relName.size() - 4) == ".svg"
                           ? relName.substr(0, relName.size() - 4) : relName;
    std::vector<Image> pages1, pages2;
    for (const auto& p : packer.pages()) {
        Image one, two;
        one.width = p.w; one.height = p.h; one.rgba.assign(size_t(p.w) * p.h * 4, 0);
        // Pages start fully transparent at 4 bytes a pixel. The 2x page has four times the pixels,
        // hence 16 bytes for each 1x pixel.
        two.width = p.w * 2; two.height = p.h * 2; two.rgba.assign(size_t(p.w) * p.h * 16, 0);
        pages1.push_back(std::move(one));
        pages2.push_back(std::move(two));
    }
    Json sprites = Json::array();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const SpriteLayout& s = layouts[i];
        const Placement& at = places[i];
        // Each scale is rendered from the document itself, so the 2x picture is not an enlarged 1x
        // one.
        for (int scale : {1, 2}) {
            Image picture;
            std::string drawError;
            if (!document.Render(s.id, s.box, scale, picture, &drawError)) {
                if (error) *error = s.name + ": " + drawError;
                return false;
            }
            // Position and extrusion grow with the scale: a sprite at (2, 2) goes to (4, 4) on the
            // 2x page, with 2 repeated pixels around it.
            Blit(picture, (scale == 1 ? pages1 : pages2)[size_t(at.page)], at.x * scale, at.y * scale, scale);
        }
        // The page number counts within this file only; MergeFragments shifts it to fit the
        // manifest.
        sprites.push_back({{"name", s.name},
                           {"size", {s.box.w, s.box.h}},
                           {"pivot", {s.pivot[0], s.pivot[1]}},
                           {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}},
                           {"page", at.page},
                           {"rect", {at.x, at.y, at.w, at.h}}});
    }
    Json pages = Json::array();
    for (size_t p = 0; p < pages1.size(); ++p) {
        std::string one = PageName(base, int(p), false), two = PageName(base, int(p), true);
        std::error_code ec;
        // relName may contain folders, which are recreated under outDir before the first write.
        fs::create_directories((fs::path(outDir) / one).parent_path(), ec);
        if (!WritePng((fs::path(outDir) / one).string(), pages1[p], error)) return false;
        if (!WritePng((fs::path(outDir) / two).string(), pages2[p], error)) return false;
        // The size is that of the 1x page and goes with both textures, so the rects need no second
        // set for 2x.
        pages.push_back({{"texture", one}, {"texture2x", two}, {"size", {pages1[p].width, pages1[p].height}}});
    }
    // Assigned only after every page is written, so a failed call leaves the caller's fragment
    // untouched.
    fragment = {{"file", relName}, {"pages", pages}, {"sprites", sprites}};
    return true;
}

bool MergeFragments(const std::vector<Json>& fragments, Json& manifest, std::string* error) {
    Json pages = Json::array(), sprites = Json::array();
    std::map<std::string, std::string> owner;
    for (const Json& f : fragments) {
        const std::string file = f.value("file", std::string("?"));
        // The pages collected so far are the offset for this file: if the first file had 2 pages,
        // page 0 of the second becomes page 2.
        const size_t first = pages.size();
        for (const Json& p : f.at("pages")) pages.push_back(p);
        // Taken by value, because the page number is rewritten and the fragments are const.
        for (Json s : f.at("sprites")) {
            const std::string name = s.at("name").get<std::string>();
            // On a repeated name emplace keeps the old entry, so it->second still names the file
            // that had it first.
            if (auto [it, fresh] = owner.emplace(name, file); !fresh) {
                if (error) *error = "the sprite " + name + " comes from both " + it->second + " and " + file;
                return false;
            }
            s["page"] = first + s.at("page").get<size_t>();
            sprites.push_back(std::move(s));
        }
    }
    // Reached only when all names are unique; on an error the manifest keeps its former content.
    manifest = {{"version", 1}, {"pages", pages}, {"sprites", sprites}};
    return true;
}

}  // namespace svgcook
