/*
 * Turns expectation text into a path, an operator and a literal, and tests them against a JSON
 * state. Parse moves a Reader from left to right over the text and either returns a complete
 * Expectation or throws ExpectationError. Check follows the path with Resolve, picks a comparison
 * by the types of the value found and the literal, and returns the verdict with text for a failure
 * message. Parsing needs no state, so a bad text can be refused before there is anything to check.
 */
#include "app/headless/Expectation.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace sf::app {
namespace {

constexpr std::string_view kRoots[] = {"time", "frame", "scene", "wallet", "prefs", "watch"};
constexpr size_t kMaxShown = 120;

// The cast is needed because std::isalpha is undefined for negative values, which a non-ASCII byte
// has where char is signed.
bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// A cursor over the expectation text; every error names what it expected.
class Reader {
public:
    // Keeps a view, not a copy, so the text must outlive the reader and whatever Since returns.
    explicit Reader(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' at the end, so a caller can test the next character without asking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    size_t pos() const { return pos_; }
    std::string_view Since(size_t from) const { return text_.substr(from, pos_ - from); }
    // Moves only on a full match, so callers can try alternatives in turn. It matches characters,
    // not whole words: for "trueish" Eat("true") succeeds, and Parse then rejects the "ish" left
    // over.
    bool Eat(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        const std::string at = AtEnd() ? "the end" : "\"" + std::string(text_.substr(pos_)) + "\"";
        throw ExpectationError{what + " at " + at};
    }

    std::string Name() {
        if (!NameStart(Peek())) Fail("expected a name");
        const size_t from = pos_;
        while (!AtEnd() && NameChar(Peek())) ++pos_;
        return std::string(Since(from));
    }
    std::string String() {
        if (!Eat("\"")) Fail("expected a quoted string");
        std::string out;
        // An escaped quote is taken together with its backslash inside the loop, so only a bare
        // quote ends the string: a\"b gives a"b.
        while (!AtEnd() && Peek() != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                if (AtEnd() || (Peek() != '"' && Peek() != '\\')) Fail("only \\\" and \\\\ may follow a backslash");
                c = text_[pos_++];
            }
            out += c;
        }
        // The loop can stop short of a quote only at the end of the text, so a position would add
        // nothing to this message.
        if (!Eat("\"")) throw ExpectationError{"unterminated string"};
        return out;
    }
    // A JSON-style number; integers stay integers.
    Json Number() {
        // Collects the run of number-like characters first, then demands that a parse uses all of
        // it, so "1-2" is an error and not a 1.
        const size_t from = pos_;
        while (!AtEnd() && std::string_view("0123456789+-.eE").find(Peek()) != std::string_view::npos) ++pos_;
        const std::string_view t = Since(from);
        // std::from_chars does not accept a leading plus sign, so it is stepped over.
        const char* first = t.data() + (t.size() > 0 && t[0] == '+' ? 1 : 0);
        const char* last = t.data() + t.size();
        int64_t i = 0;
        // The integer parse goes first to keep whole numbers exact. "15" becomes an integer; for
        // "2.5" it stops at the dot, p is not last, and the double parse takes over, as it does
        // for whole numbers too large for int64_t.
        if (auto [p, ec] = std::from_chars(first, last, i); ec == std::errc() && p == last) return i;
        double d = 0;
        if (auto [p, ec] = std::from_chars(first, last, d); ec == std::errc() && p == last && std::isfinite(d))
            return d;
        // Going back to the start lets the message quote the whole rejected text. The message
        // lists the other literals too because Parse tries a number last.
        pos_ = from;
        Fail("expected a number, a quoted string, true, false or null");
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::string_view OpText(Expectation::Op op) {
    switch (op) {
        case Expectation::Op::Eq: return "==";
        case Expectation::Op::Ne: return "!=";
        case Expectation::Op::Lt: return "<";
        case Expectation::Op::Le: return "<=";
        case Expectation::Op::Gt: return ">";
        case Expectation::Op::Ge: return ">=";
    }
    return "?";
}

bool Ordering(Expectation::Op op) { return op != Expectation::Op::Eq && op != Expectation::Op::Ne; }

template <class T>
bool Compare(Expectation::Op op, const T& a, const T& b) {
    switch (op) {
        case Expectation::Op::Eq: return a == b;
        case Expectation::Op::Ne: return a != b;
        case Expectation::Op::Lt: return a < b;
        case Expectation::Op::Le: return a <= b;
        case Expectation::Op::Gt: return a > b;
        case Expectation::Op::Ge: return a >= b;
    }
    return false;
}

// Cuts the dump after kMaxShown bytes, so that a path ending at a large object does not flood the
// failure message.
std::string Shown(const Json& v) {
    std::string s = v.dump();
    if (s.size() > kMaxShown) s = s.substr(0, kMaxShown) + "...";
    return s;
}

// Follows the path; null for a path that leads nowhere.
const Json* Resolve(const Json& state, const std::vector<Expectation::Step>& path) {
    // The pointer returned points into state and is valid only as long as state is. A step of the
    // wrong kind, such as a name applied to an array, counts as a path that leads nowhere, not as
    // an error.
    const Json* at = &state;
    for (const Expectation::Step& step : path) {
        if (const std::string* key = std::get_if<std::string>(&step)) {
            if (!at->is_object()) return nullptr;
            auto it = at->find(*key);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else {
            const int64_t i = std::get<int64_t>(step);
            // With three elements, [3] and [-1] both lead nowhere.
            if (!at->is_array() || i < 0 || static_cast<size_t>(i) >= at->size()) return nullptr;
            at = &(*at)[static_cast<size_t>(i)];
        }
    }
    return at;
}

}  // namespace

Expectation Expectation::Parse(std::string_view text) {
    Expectation e;
    e.text_ = std::string(text);
    Reader r(text);
    r.SkipSpace();
    const size_t pathStart = r.pos();
    const std::string root = r.Name();
    bool known = false;
    for (std::string_view k : kRoots) known = known || k == root;
    if (!known)
        throw ExpectationError{"unknown name \"" + root + "\" (use time, frame, scene, wallet, prefs or watch)"};
    e.path_.push_back(root);
    for (;;) {
        if (r.Eat(".")) {
            e.path_.push_back(r.Name());
        } else if (r.Eat("[")) {
            r.SkipSpace();
            if (r.Peek() == '"') {
                e.path_.push_back(r.String());
            } else {
                const Json n = r.Number();
                // An index written as 1.0 parses as a double and is refused here; -1 passes, and
                // Resolve then finds nothing.
                if (!n.is_number_integer()) r.Fail("expected a quoted name or a whole index");
                e.path_.push_back(n.get<int64_t>());
            }
            r.SkipSpace();
            if (!r.Eat("]")) r.Fail("expected ]");
        } else {
            break;
        }
    }
    // Taken before the spaces are skipped, so the path text in messages has no trailing blank.
    e.pathText_ = std::string(r.Since(pathStart));
    r.SkipSpace();
    // The two-character operators must come before "<" and ">". Otherwise "<= 5" would match "<"
    // and leave "= 5", which is no literal.
    static constexpr std::pair<std::string_view, Op> kOps[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<=", Op::Le},
                                                              {">=", Op::Ge}, {"<", Op::Lt},  {">", Op::Gt}};
    bool haveOp = false;
    for (const auto& [t, op] : kOps) {
        if (r.Eat(t)) {
            e.op_ = op;
            haveOp = true;
            break;
        }
    }
    if (!haveOp) r.Fail("expected ==, !=, <, <=, > or >= after " + e.pathText_);
    r.SkipSpace();
    if (r.Peek() == '"') {
        e.literal_ = r.String();
    } else if (r.Eat("true")) {
        e.literal_ = true;
    } else if (r.Eat("false")) {
        e.literal_ = false;
    } else if (r.Eat("null")) {
        e.literal_ = nullptr;
    } else {
        e.literal_ = r.Number();
    }
    r.SkipSpace();
    if (!r.AtEnd()) r.Fail("unexpected text after the value");
    // An ordering against true, false or null could never pass, so it is an error in the text and
    // not a failed check.
    if (Ordering(e.op_) && !e.literal_.is_number() && !e.literal_.is_string())
        throw ExpectationError{std::string(OpText(e.op_)) + " needs a number or a string, not " + e.literal_.dump()};
    return e;
}

std::vector<std::string> Expectation::WatchedPaths() const {
    std::vector<std::string> out;
    // The first step is the root name that Parse stored, so std::get cannot throw here.
    // watch.Player counts like watch["Player"], while watch[0] names no object.
    if (path_.size() >= 2 && std::get<std::string>(path_[0]) == "watch")
        if (const std::string* p = std::get_if<std::string>(&path_[1])) out.push_back(*p);
    return out;
}

Expectation::Verdict Expectation::Check(const Json& state) const {
    const Json* found = Resolve(state, path_);
    // A missing value is compared as null, but the message still says "is missing", to tell it
    // from a stored null.
    const Json actual = found ? *found : Json();
    Verdict v;
    v.actual = pathText_ + (found ? " is " + Shown(actual) : " is missing");
    if (actual.is_number() && literal_.is_number()) {
        // Two integers are compared as integers because a double cannot hold every integer above
        // 2^53. A mixed pair goes through double, so 5 equals 5.0.
        if (actual.is_number_integer() && literal_.is_number_integer())
            v.passed = Compare(op_, actual.get<int64_t>(), literal_.get<int64_t>());
        else
            v.passed = Compare(op_, actual.get<double>(), literal_.get<double>());
    } else if (actual.is_string() && literal_.is_string()) {
        v.passed = Compare(op_, actual.get<std::string>(), literal_.get<std::string>());
    } else if (Ordering(op_)) {
        v.passed = false;
        // A missing or null value already explains the failure, so only a value of another type
        // gets this addition.
        if (found && !actual.is_null())
            v.actual += literal_.is_number() ? ", not a number" : ", not a string";
    } else {
        // Different types (or booleans and nulls): equal only if the same value.
        const bool same = actual == literal_;
        // != passes when the types differ: with X absent, prefs.X != 5 holds.
        v.passed = op_ == Op::Eq ? same : !same;
    }
    return v;
}

}  // namespace sf::app
