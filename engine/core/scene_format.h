#pragma once
#include <string>

namespace eng {

/// The one layout of scene and prefab files, so that every file reads alike and a hand edit
/// shows as a small diff:
/// - two spaces a level; a value that fits on its line (120 columns) stays on one line, an
///   object with children never does;
/// - an object's own keys first, sharing lines (name, prefab, extend, active, tag, layer,
///   position, rotation, scale), then its "_" comments, components, children, a line each;
/// - a component entry starts with type and enabled, its fields share lines in their order,
///   its comments take a line each; other objects (records, texts) hold a key a line;
/// - broken lists hold one object a line, or as many short values as fit a line;
/// - a value equal to its default is left out (the registry's default of the field, the
///   transform's identity, active, "Untagged", layer 0, z 0, empty lists), except on a
///   prefab instance or an extending child, where the same value may override the prefab.
/// False with "File.json: ..." when the text is not JSON or names a component type the
/// registry does not know; `out` is then untouched.
bool FormatSceneText(const std::string& text, const std::string& label, std::string& out, std::string* error);

}  // namespace eng
