/*
 * Checks one order file by reading it into a CandyScriptable and then testing its values. A file
 * that cannot be read ends the check at once, since there are no values to test. Value problems
 * are collected instead, so one pass reports them together.
 */
#include "app/cli/OrderAssetCheck.h"

#include <exception>

#include "drivethru/CandyScriptable.h"
#include "platform/scene/SceneFile.h"

namespace sf::app {
namespace {

// An order names no objects, so any reference in one is an error.
class OrderContext : public LoadContext {
  public:
    explicit OrderContext(World& world) : world_(world) {}
    World& world() override { return world_; }
    SceneObject* ResolveObject(const std::string& ref) override {
        throw FieldError("an order refers to no objects: " + ref);
    }
    Component* ResolveComponent(const std::string& ref,
                                const std::function<bool(const Component*)>&) override {
        throw FieldError("an order refers to no components: " + ref);
    }

  private:
    World& world_;
};

}  // namespace

bool IsOrderAsset(const std::filesystem::path& file) {
    // Only the direct parent folder counts: Orders/a.json is an order, Orders/day1/a.json is not.
    return file.parent_path().filename() == "Orders";
}

std::vector<std::string> OrderAssetProblems(World& world, const std::filesystem::path& file) {
    const std::string at = file.string() + ": ";
    CandyScriptable order;
    try {
        OrderContext ctx(world);
        FieldCodec<CandyScriptable>::Read(SceneFile::ParseFile(file), order, ctx);
    } catch (const LoadError& e) {
        // A LoadError brings its own list, which is returned unchanged; any other exception has a
        // single text and gets the file's name put in front.
        return e.problems;
    } catch (const std::exception& e) {
        return {at + e.what()};
    }
    std::vector<std::string> problems;
    // The tests are independent: no name, a minimum of 0 and a maximum of -1 give three problems.
    // A minimum of 3 with a maximum of 2 gives only the last one.
    if (order.itemName.empty()) problems.push_back(at + "itemName: no product named");
    if (order.itemMinAmount < 1) problems.push_back(at + "itemMinAmount: a car orders at least 1");
    if (order.itemMaxAmount < order.itemMinAmount)
        problems.push_back(at + "itemMaxAmount: below itemMinAmount");
    return problems;
}

}  // namespace sf::app
