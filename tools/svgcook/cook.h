#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "raster.h"

namespace svgcook {

/// One sprite to cut out of an SVG file. Sizes in canvas units (document pixels).
struct SpriteLayout {
    std::string name;     // "street/lamp.svg" or "street/lamp.svg#lamp"
    std::string id;       // empty: the whole document
    Box box;              // whole units, document coordinates (y down)
    double pivot[2] = {0.5, 0.5};          // normalised, (0, 0) bottom-left
    double border[4] = {0, 0, 0, 0};       // left, bottom, right, top
};

/// Reads which sprites a file holds and where: the whole document unless the root says
/// `data-sheet`, plus every element marked `data-sprite` (it needs an id). Settings come from
/// `data-pivot="x y"` (normalised, y up), `data-origin="x y"` (the pivot as a document
/// point), `data-border="l b r t"` (9-slice insets, or one number for all four) and
/// `data-box="x y w h"` (the sprite's own canvas; default: what the element paints, rounded
/// out to whole units). A sidecar `<file>.svg.json` may add or override:
/// {"sheet": true, "whole": {...}, "sprites": {"id": {"pivot": [x, y], "origin": [x, y],
/// "border": [l, b, r, t], "box": [x, y, w, h]}}}.
/// False with a message naming the file (and the element id) on any problem.
bool PlanSprites(const std::string& svgPath, const std::string& relName, const SvgDocument& document,
                 std::vector<SpriteLayout>& out, std::string* error);

/// Cooks one SVG file into outDir: texture pages at 1x and 2x (relName without ".svg", then
/// ".png" / "@2x.png"; "-1.png"... for further pages) and returns the manifest fragment:
/// {"file", "pages": [{"texture", "texture2x", "size"}], "sprites": [{"name", "size",
/// "pivot", "border", "page", "rect"}]} with rects in 1x pixels of the page, y down.
bool CookFile(const std::string& svgPath, const std::string& relName, const std::string& outDir,
              nlohmann::json& fragment, std::string* error);

/// Joins fragments into one manifest; a sprite name cooked twice is an error naming both files.
bool MergeFragments(const std::vector<nlohmann::json>& fragments, nlohmann::json& manifest, std::string* error);

}  // namespace svgcook
