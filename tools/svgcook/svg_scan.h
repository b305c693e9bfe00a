#pragma once
#include <map>
#include <string>
#include <vector>

namespace svgcook {

/// One start tag of an SVG file: its name, attributes and line.
struct SvgTag {
    std::string name;
    std::map<std::string, std::string> attributes;
    int line = 0;
    bool Has(const std::string& key) const { return attributes.count(key) != 0; }
    std::string Get(const std::string& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
};

/// What the cooker needs from an SVG's markup: the root <svg> tag and every tag marked
/// `data-sprite`, in file order.
struct SvgScan {
    SvgTag root;
    std::vector<SvgTag> sprites;
};

/// Reads the tags of an SVG text (comments, CDATA, processing instructions and the doctype
/// are skipped). False with `error` ("LINE: message") when the markup is broken.
bool ScanSvg(const std::string& text, SvgScan& out, std::string* error);

}  // namespace svgcook
