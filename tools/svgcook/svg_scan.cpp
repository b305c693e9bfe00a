/*
 * Walks SVG text once from front to back and picks out the first start tag, which must be svg, and
 * the later start tags that carry data-sprite. Run jumps from one '<' to the next, skips comments,
 * CDATA, declarations and end tags, and hands the rest to ReadStartTag. The helpers share one
 * position and one line number, which must move together because Fail puts the line in front of
 * its message. Text between tags and the nesting of elements are not examined.
 */
#include "svg_scan.h"

#include <cctype>

namespace svgcook {

namespace {

class Scanner {
public:
    explicit Scanner(const std::string& text) : m_text(text) {}

    bool Run(SvgScan& out, std::string* error) {
        bool haveRoot = false;
        while (m_pos < m_text.size()) {
            size_t lt = m_text.find('<', m_pos);
            if (lt == std::string::npos) break;
            Advance(lt);
            // Comments and CDATA are tested before the plain "<!" form, which they also begin
            // with; in the other order a comment holding a '>' would end there.
            if (Starts("<!--")) {
                if (!SkipPast("-->", "a comment is not closed", error)) return false;
            } else if (Starts("<![CDATA[")) {
                if (!SkipPast("]]>", "a CDATA section is not closed", error)) return false;
            } else if (Starts("<?")) {
                if (!SkipPast("?>", "a processing instruction is not closed", error)) return false;
            } else if (Starts("<!")) {
                if (!SkipPast(">", "a declaration is not closed", error)) return false;
            } else if (Starts("</")) {
                if (!SkipPast(">", "an end tag is not closed", error)) return false;
            } else {
                SvgTag tag;
                if (!ReadStartTag(tag, error)) return false;
                if (!haveRoot) {
                    if (tag.name != "svg") return Fail("the first element is <" + tag.name + ">, not <svg>", error);
                    out.root = tag;
                    haveRoot = true;
                } else if (tag.Has("data-sprite")) {
                    out.sprites.push_back(std::move(tag));
                }
            }
        }
        if (!haveRoot) return Fail("no <svg> element", error);
        return true;
    }

private:
    bool Starts(const char* s) const { return m_text.compare(m_pos, std::char_traits<char>::length(s), s) == 0; }

    void Advance(size_t to) {
        for (; m_pos < to && m_pos < m_text.size(); ++m_pos)
            if (m_text[m_pos] == '\n') ++m_line;
    }

    bool Fail(const std::string& message, std::string* error) const {
        if (error) *error = std::to_string(m_line) + ": " + message;
        return false;
    }

    bool SkipPast(const char* end, const char* message, std::string* error) {
        // On failure the position stays at the opening, so the error names the line where the
        // unclosed part starts, not the end of the file.
        size_t at = m_text.find(end, m_pos);
        if (at == std::string::npos) return Fail(message, error);
        Advance(at + std::char_traits<char>::length(end));
        return true;
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) Advance(m_pos + 1);
    }

    std::string ReadName() {
        size_t start = m_pos;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '=' || c == '>' || c == '/' || c == '<') break;
            // Moving without Advance is fine here: a name stops at whitespace, so no newline goes
            // uncounted.
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    bool ReadStartTag(SvgTag& tag, std::string* error) {
        // Taken before reading on, so a tag spread over several lines is reported at its '<'.
        tag.line = m_line;
        Advance(m_pos + 1);  // '<'
        tag.name = ReadName();
        if (tag.name.empty()) return Fail("a '<' that starts no tag", error);
        for (;;) {
            SkipSpace();
            if (m_pos >= m_text.size()) return Fail("the tag <" + tag.name + "> is not closed", error);
            char c = m_text[m_pos];
            if (c == '>') { Advance(m_pos + 1); return true; }
            if (c == '/' && Starts("/>")) { Advance(m_pos + 2); return true; }
            std::string key = ReadName();
            if (key.empty()) return Fail("unexpected '" + std::string(1, c) + "' in <" + tag.name + ">", error);
            SkipSpace();
            std::string value;
            if (m_pos < m_text.size() && m_text[m_pos] == '=') {
                Advance(m_pos + 1);
                SkipSpace();
                if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\''))
                    return Fail("the attribute " + key + " of <" + tag.name + "> needs a quoted value", error);
                char quote = m_text[m_pos];
                // Only the same quote character ends a value, so it may hold '>', the other quote
                // and newlines, which Advance then counts.
                size_t close = m_text.find(quote, m_pos + 1);
                if (close == std::string::npos) return Fail("the value of " + key + " is not closed", error);
                value = m_text.substr(m_pos + 1, close - m_pos - 1);
                Advance(close + 1);
            }
            // An attribute without '=' is stored with an empty value, so a bare data-sprite still
            // satisfies Has. A repeated attribute keeps its last value.
            tag.attributes[key] = value;
        }
    }

    const std::string& m_text;
    size_t m_pos = 0;
    int m_line = 1;
};

}  // namespace

bool ScanSvg(const std::string& text, SvgScan& out, std::string* error) {
    // Cleared first so that a reused result does not gather sprites from an earlier text. After a
    // failure it may still hold the tags read before the error.
    out = {};
    return Scanner(text).Run(out, error);
}

}  // namespace svgcook
