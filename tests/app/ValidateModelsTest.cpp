// `shopfloor validate` reads the model of every ModelRenderer: in a scene's
// objects, a template's children and a template instance's overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/Args.h"
#include "app/cli/ValidateCommand.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

// One broken folder covers four ways a model is named: a plain object, a nested child, a renderer
// with no model at all, and an override on a template instance. The temporary folder holds only
// the scene, so models/products/Candy.gltf and templates/Items/Candy must exist among the game's
// own assets; moving either one breaks this test.
TEST(ValidateModels, AModelThatDoesNotLoadIsAProblemNamingItsObject) {
    TempDir dir;
    fs::create_directories(dir.path() / "scenes");
    WriteText(dir / "scenes/shop.json", R"({ "name": "Shop", "objects": [
        { "name": "Good", "components": [ { "type": "ModelRenderer", "model": "models/products/Candy.gltf" } ] },
        { "name": "Shelf", "children": [
            { "name": "Lost", "components": [ { "type": "ModelRenderer", "model": "models/Nope.gltf" } ] } ] },
        { "name": "Unnamed", "components": [ { "type": "ModelRenderer", "color": "#ff0000" } ] },
        { "name": "Crate", "template": "templates/Items/Candy",
          "overrides": { "Ball": { "components": [ { "type": "ModelRenderer", "model": "models/Gone.gltf" } ] } } } ] })");
    std::ostringstream out, err;
    EXPECT_EQ(RunValidateCommand(ParseArgs({dir.path().string()}, {}), out, err), 2);
    const std::vector<std::string> problems = Lines(err.str());
    const std::string file = (dir.path() / "scenes/shop.json").string();
    // The path joins parent and child names, so Lost under Shelf is reported as Shelf/Lost.
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(file + ": Shelf/Lost: ModelRenderer.model: no file \"models/Nope.gltf\"")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(file + ": Unnamed: ModelRenderer.model: no model named")));
    // For an override, the instance's name comes first and the override's key follows: Crate, then
    // Ball.
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(file + ": Crate/Ball: ModelRenderer.model: no file \"models/Gone.gltf\"")));
    // No other object may have "Good" in its name, or this check would fail on that object's
    // problem.
    for (const std::string& p : problems) EXPECT_THAT(p, ::testing::Not(HasSubstr("Good"))) << p;
}

}  // namespace
}  // namespace sf::app::test
