#include "app/cli/PrefsCommand.h"

#include <iostream>

#include "platform/store/DataDir.h"
#include "platform/store/PrefStore.h"

namespace sf::app {
namespace {

const char* TypeName(PrefStore::Entry::Type t) {
    switch (t) {
        case PrefStore::Entry::Type::Int: return "int";
        case PrefStore::Entry::Type::Float: return "float";
        case PrefStore::Entry::Type::String: return "string";
        case PrefStore::Entry::Type::Deleted: return "deleted";
    }
    return "?";
}

std::unique_ptr<PrefStore> OpenStore(const ParsedArgs& args, std::ostream& err) {
    auto dir = ResolveDataDir(args.Value("data-dir"));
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

int Set(PrefStore& store, const std::vector<std::string>& p, std::ostream& err) {
    const std::string& key = p[1];
    const std::string& type = p[2];
    const std::string& value = p[3];
    try {
        if (type == "int") {
            size_t used = 0;
            long long v = std::stoll(value, &used);
            if (used != value.size() || v < INT32_MIN || v > INT32_MAX) throw std::out_of_range("int");
            store.SetInt(key, static_cast<int>(v));
        } else if (type == "float") {
            size_t used = 0;
            float v = std::stof(value, &used);
            if (used != value.size()) throw std::invalid_argument("float");
            store.SetFloat(key, v);
        } else if (type == "string") {
            store.SetString(key, value);
        } else {
            err << "shopfloor prefs set: TYPE must be int, float or string, not \"" << type << "\"\n";
            return 2;
        }
    } catch (const std::exception&) {
        err << "shopfloor prefs set: \"" << value << "\" is not a valid " << type << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int RunPrefsCommand(const ParsedArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto& p = args.positionals;
    const std::string usage = "usage: shopfloor prefs list | get KEY | set KEY int|float|string VALUE | reset [--yes]";
    if (p.empty()) {
        err << usage << "\n";
        return 2;
    }
    const std::string& verb = p[0];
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
        for (const auto& e : store->List())
            if (e.key == p[1]) {
                out << e.value << '\n';
                return 0;
            }
        err << "shopfloor prefs get: no key \"" << p[1] << "\"\n";
        return 1;
    }
    if (verb == "set") return Set(*store, p, err);
    // reset
    if (!args.Has("yes")) {
        out << "Delete every saved value in " << store->File().string() << "? Type yes to confirm: " << std::flush;
        std::string answer;
        if (!std::getline(in, answer) || answer != "yes") {
            out << "Nothing deleted.\n";
            return 1;
        }
    }
    store->DeleteAll();
    out << "All saved values deleted.\n";
    return 0;
}

}  // namespace sf::app
