#pragma once
// The check of a script's `expect` line, on the state a dump would write
// (StateDump.h):
//
//   expectation := path operator literal
//   path        := root ( "." name | "[" string "]" | "[" integer "]" )*
//   root        := time | frame | scene | wallet | prefs | watch
//   name        := letter or "_", then letters, digits, "_" or "-"
//   operator    := == | != | < | <= | > | >=
//   literal     := number | string | true | false | null
//   string      := "..." with \" and \\ as the only escapes
//
// e.g.  wallet >= 10      prefs.MoneyAmount == 15
//       watch["Shop/BuyPoint 1"].active == true
//       watch["Player"].position[0] > 2.5    prefs["Odd key"] == "True"
//
// Numbers compare as numbers (an int equals the same float), strings by
// byte order; true, false and null take == and != only. A path that leads
// nowhere (an absent pref, an unwatched field) reads as null, so
// `prefs.X == null` tests absence; ordering it, or comparing a value of
// another type with < and friends, fails the check. == between different
// types is false.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

struct ExpectationError {
    std::string message;  // what is wrong with the text, e.g. "expected an operator after wallet"
};

class Expectation {
public:
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    using Step = std::variant<std::string, int64_t>;  // a member name or an array index

    struct Verdict {
        bool passed = false;
        std::string actual;  // "wallet is 5", for the failure message
    };

    // Throws ExpectationError.
    static Expectation Parse(std::string_view text);

    Verdict Check(const Json& state) const;

    // The object paths named as watch["..."]: the dump for this check must
    // include them.
    std::vector<std::string> WatchedPaths() const;
    const std::string& text() const { return text_; }
    const std::string& pathText() const { return pathText_; }

private:
    std::string text_;
    std::string pathText_;
    std::vector<Step> path_;
    Op op_ = Op::Eq;
    Json literal_;
};

}  // namespace sf::app
