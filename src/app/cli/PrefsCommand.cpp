/*
 * Lists, reads, sets and resets the values of a saved game. RunPrefsCommand checks the verb and
 * the number of words before it opens the store, so a malformed call does not touch the data
 * folder. `set` passes through a type check and a value check before anything is written, and
 * `reset` asks first. Exit code 2 means the words were wrong; 1 means the store did not open, the
 * key was not found or the reset was not confirmed.
 */
#include "app/cli/PrefsCommand.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>

#include "app/cli/CommonOptions.h"
#include "platform/store/DataDir.h"
#include "platform/store/PrefStore.h"
#include "shell/SavedKeyTypes.h"

namespace sf::app {
namespace {

const char* TypeName(PrefStore::Entry::Type t) {
    switch (t) {
        case PrefStore::Entry::Type::Int: return "int";
        case PrefStore::Entry::Type::Float: return "float";
        case PrefStore::Entry::Type::String: return "string";
        case PrefStore::Entry::Type::Deleted: return "deleted";
    }
    // Reached only by a value outside the four cases.
    return "?";
}

// The folder is resolved, then prepared, then opened. Each failure writes its own message and
// returns null, so the caller only has to pick the exit code. An empty `--data-dir` leaves as a
// UsageError instead.
std::unique_ptr<PrefStore> OpenStore(const ParsedArgs& args, std::ostream& err) {
    auto dir = ResolveDataDir(ReadDataDir(args));
    std::string error;
    if (dir.empty()) {
        err << "shopfloor: no data folder (set --data-dir or HOME)\n";
        return nullptr;
    }
    if (!PrepareDataDir(dir, &error)) {
        err << "shopfloor: " << error << "\n";
        return nullptr;
    }
    auto store = PrefStore::Open(dir, &error);
    if (!store) err << "shopfloor: " << error << "\n";
    return store;
}

// What `set` would store, parsed from its words; nothing after a message.
std::optional<SavedType> ParseType(const std::string& type) {
    // The words must match exactly; "Int" is not accepted.
    if (type == "int") return SavedType::Int;
    if (type == "float") return SavedType::Float;
    if (type == "string") return SavedType::String;
    return std::nullopt;
}

// Why `key` should not be stored as `type`: the game reads it as another
// type, or the store already holds it as another. "" when it may.
std::string TypeConflict(const PrefStore& store, const std::string& key, SavedType type) {
    // For a key the game knows, its type alone decides and the stored one is not looked at. A
    // value saved under the wrong type can therefore be set right without `--force`.
    if (auto game = GameTypeOfKey(key)) {
        if (*game == type) return "";
        return "the game reads \"" + key + "\" as " + TypeName(*game) + ", so a " + TypeName(type) +
               " there would be ignored and the game would use its default";
    }
    // For other keys the type already stored must be kept. A key that is not in the store yet may
    // take any of the three.
    for (const auto& e : store.List())
        if (e.key == key && e.type != type)
            return "\"" + key + "\" is stored as " + std::string(TypeName(e.type)) + ", not " + TypeName(type);
    return "";
}

// `p` is the verb, KEY, TYPE and VALUE; the caller has made sure there are exactly four words.
int Set(PrefStore& store, const std::vector<std::string>& p, bool force, std::ostream& err) {
    const std::string& key = p[1];
    const std::string& value = p[3];
    const std::optional<SavedType> type = ParseType(p[2]);
    if (!type) {
        err << "shopfloor prefs set: TYPE must be int, float or string, not \"" << p[2] << "\"\n";
        return 2;
    }
    // `--force` lifts only this conflict; the value must still parse as the given type.
    if (const std::string conflict = TypeConflict(store, key, *type); !conflict.empty() && !force) {
        err << "shopfloor prefs set: " << conflict << "; give --force to store it anyway\n";
        return 2;
    }
    try {
        // Receives how many characters were converted. "12abc" converts to 12 with 2 of 5
        // characters used, and the comparison with the full size refuses it.
        size_t used = 0;
        if (*type == SavedType::Int) {
            long long v = std::stoll(value, &used);
            // Parsed as long long so that 3000000000 is read and then refused by the range test
            // instead of being cut to an int. The exception is caught below, and its text is not
            // shown.
            if (used != value.size() || v < INT32_MIN || v > INT32_MAX) throw std::out_of_range("int");
            store.SetInt(key, static_cast<int>(v));
        } else if (*type == SavedType::Float) {
            // A number too large for a float, such as 1e50, makes stof itself throw, while "inf"
            // parses and is stopped by the test below.
            float v = std::stof(value, &used);
            // No reader of a saved float copes with nan or infinity.
            if (used != value.size() || !std::isfinite(v)) throw std::invalid_argument("float");
            store.SetFloat(key, v);
        } else {
            // Stored as given, with nothing to parse; an empty string is accepted.
            store.SetString(key, value);
        }
    } catch (const std::exception&) {
        err << "shopfloor prefs set: \"" << value << "\" is not a valid " << p[2]
            << (*type == SavedType::Float ? " (a finite number)" : "") << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int RunPrefsCommand(const ParsedArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto& p = args.positionals;
    // The command is built only for its usage line. Its `run` is not called, so this does not
    // recurse.
    const std::string usage = "usage: " + UsageLine(PrefsCommand(in, out, err)) + " (see shopfloor prefs --help)";
    if (p.empty()) {
        err << usage << "\n";
        return 2;
    }
    const std::string& verb = p[0];
    // The word count includes the verb: `get KEY` is 2, `set KEY TYPE VALUE` is 4, and 0 marks an
    // unknown verb. A value with spaces must be quoted in the shell, or it counts as several
    // words.
    size_t want = verb == "list" || verb == "reset" ? 1 : verb == "get" ? 2 : verb == "set" ? 4 : 0;
    if (want == 0 || p.size() != want) {
        err << usage << "\n";
        return 2;
    }
    auto store = OpenStore(args, err);
    if (!store) return 1;
    if (verb == "list") {
        for (const auto& e : store->List()) out << e.key << '\t' << TypeName(e.type) << '\t' << e.value << '\n';
        return 0;
    }
    if (verb == "get") {
        // Prints the bare value, so a script can use the output directly. When the key is missing,
        // `out` stays empty and the exit code is 1.
        for (const auto& e : store->List())
            if (e.key == p[1]) {
                out << e.value << '\n';
                return 0;
            }
        err << "shopfloor prefs get: no key \"" << p[1] << "\"\n";
        return 1;
    }
    if (verb == "set") return Set(*store, p, args.Has("force"), err);
    // reset
    if (!args.Has("yes")) {
        // Flushed so that the question is visible before the program waits for the answer.
        out << "Delete every saved value in " << store->File().string() << "? Type yes to confirm: " << std::flush;
        std::string answer;
        // Only the exact word "yes" confirms. "y", "Yes", an empty line or the end of the input
        // leaves the store as it is.
        if (!std::getline(in, answer) || answer != "yes") {
            out << "Nothing deleted.\n";
            return 1;
        }
    }
    // Reached with `--yes` or after a confirmed question.
    store->DeleteAll();
    out << "All saved values deleted.\n";
    return 0;
}

// The returned command's `run` captures the streams by reference, so they must live as long as it
// may be called.
Command PrefsCommand(std::istream& in, std::ostream& out, std::ostream& err) {
    return {"prefs",
            "list | get KEY | set KEY int|float|string VALUE | reset",
            "Reads and changes the saved game's values.",
            "list prints KEY, TYPE and VALUE a line each; get prints one value;\n"
            "set stores one value as the type the game reads it as (a key the game reads\n"
            "as another type is refused unless --force; floats must be finite);\n"
            "reset deletes every saved value after asking (--yes: without asking).",
            {DataDirOption(), {"yes", false, false, "", "reset without asking"},
             {"force", false, false, "", "set a key to a type the game does not read it as"}},
            [&in, &out, &err](const ParsedArgs& a) { return RunPrefsCommand(a, in, out, err); }};
}

}  // namespace sf::app
