/*
 * Gathers the component type names that JSON documents mention and subtracts them from the
 * registry's creatable types.
 */
#include "app/cli/UnusedComponentTypes.h"

#include <algorithm>

#include "platform/scene/TypeRegistry.h"

namespace sf::app {

// Walks the document recursively and adds to `into`, so one set can collect over many files.
void CollectComponentTypes(const Json& doc, std::set<std::string>& into) {
    if (doc.is_array()) {
        for (const Json& e : doc) CollectComponentTypes(e, into);
        return;
    }
    if (!doc.is_object()) return;
    if (auto list = doc.find("components"); list != doc.end() && list->is_array())
        for (const Json& c : *list)
            if (auto type = c.find("type"); c.is_object() && type != c.end() && type->is_string())
                into.insert(type->get<std::string>());
    // Descends into every member, "components" included, so lists nested inside a component's own
    // fields count too.
    for (const auto& [key, value] : doc.items())
        if (value.is_structured()) CollectComponentTypes(value, into);
}

std::vector<std::string> UnusedComponentTypes(const std::set<std::string>& used) {
    std::vector<std::string> unused;
    for (const TypeInfo* type : TypeRegistry::All())
        if (type->create && !used.count(type->name)) unused.push_back(type->name);
    std::sort(unused.begin(), unused.end());
    return unused;
}

}  // namespace sf::app
