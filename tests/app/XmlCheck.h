/*
 * Scans the text once from left to right, keeping a stack of the names of open elements. An
 * opening tag pushes its name, a closing tag must match the top, and a self-closing one leaves the
 * stack alone. Entities are checked by one shared helper, both in text and inside attribute
 * values. The scan stops at the first problem; the checks for an unclosed element and a missing
 * root can only come after the last character.
 */
#pragma once
// A small well-formedness check for the SVG the sim writes: one root
// element, every element closed in order, attributes quoted, no stray '<'
// or '&' in text or attribute values. Returns "" or the first problem.
#include <cctype>
#include <string>
#include <vector>

namespace sf::app::test {

// Takes the position of an '&' and looks for the next ';'. For "&lt;" at 0 the ';' is at 3, the
// name is "lt" and *end becomes 4. Without a ';' *end is left unset, so callers may use it only
// after a true result.
inline bool ValidEntity(const std::string& s, size_t amp, size_t* end) {
    const size_t semi = s.find(';', amp);
    if (semi == std::string::npos) return false;
    const std::string name = s.substr(amp + 1, semi - amp - 1);
    static const char* kNamed[] = {"amp", "lt", "gt", "quot", "apos"};
    bool ok = false;
    for (const char* n : kNamed) ok = ok || name == n;
    // The size test refuses a bare "&#;", which has no digits for the loop to reject.
    if (!ok && name.size() > 1 && name[0] == '#') {
        ok = true;
        for (size_t i = 1; i < name.size(); ++i) ok = ok && std::isxdigit(static_cast<unsigned char>(name[i]));
    }
    *end = semi + 1;
    return ok;
}

inline std::string CheckXml(const std::string& s) {
    std::vector<std::string> open;
    int roots = 0;
    size_t i = 0;
    if (s.rfind("<?xml", 0) == 0) i = s.find("?>") + 2;
    while (i < s.size()) {
        if (s[i] == '&') {
            size_t end = 0;
            if (!ValidEntity(s, i, &end)) return "bad entity at " + std::to_string(i);
            i = end;
            continue;
        }
        if (s[i] != '<') {
            // Whitespace may stand before and after the root; other characters need an open
            // element around them.
            if (open.empty() && !std::isspace(static_cast<unsigned char>(s[i])))
                return "text outside the root at " + std::to_string(i);
            ++i;
            continue;
        }
        const size_t close = s.find('>', i);
        if (close == std::string::npos) return "unclosed tag at " + std::to_string(i);
        std::string tag = s.substr(i + 1, close - i - 1);
        i = close + 1;
        if (tag.empty()) return "empty tag";
        if (tag[0] == '/') {
            // The empty test must come first, since back() on an empty vector is undefined.
            if (open.empty() || open.back() != tag.substr(1)) return "mismatched </" + tag.substr(1) + ">";
            open.pop_back();
            continue;
        }
        // The slash is taken off before the name and attributes are read, so "br/" gives the name
        // "br".
        const bool selfClosing = tag.back() == '/';
        if (selfClosing) tag.pop_back();
        size_t p = 0;
        while (p < tag.size() && !std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        const std::string name = tag.substr(0, p);
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return "bad element name " + name;
        // Attributes: name="value" pairs.
        while (true) {
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p >= tag.size()) break;
            const size_t eq = tag.find('=', p);
            // The bounds test guards the read of tag[eq + 1] when '=' ends the tag. In rect x="1"
            // the '=' is at 6, the value starts at 8 and the closing quote is at 9, so the next
            // search starts at 10, the tag's end.
            if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"')
                return "unquoted attribute in <" + name + ">";
            const size_t endQuote = tag.find('"', eq + 2);
            if (endQuote == std::string::npos) return "unterminated attribute in <" + name + ">";
            const std::string value = tag.substr(eq + 2, endQuote - eq - 2);
            if (value.find('<') != std::string::npos) return "'<' in an attribute of <" + name + ">";
            for (size_t a = value.find('&'); a != std::string::npos; a = value.find('&', a + 1)) {
                size_t end = 0;
                if (!ValidEntity(value, a, &end)) return "bad entity in an attribute of <" + name + ">";
            }
            p = endQuote + 1;
        }
        // Counted before the push, while the stack still shows whether this element is at the top
        // level; a self-closing root counts too.
        if (open.empty()) ++roots;
        if (roots > 1) return "more than one root element";
        if (!selfClosing) open.push_back(name);
    }
    if (!open.empty()) return "unclosed <" + open.back() + ">";
    if (roots != 1) return "no root element";
    return "";
}

}  // namespace sf::app::test
