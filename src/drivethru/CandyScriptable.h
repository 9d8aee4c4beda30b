#pragma once
// One possible drive-thru order: a product and the bounds of its amount.
// Orders are data assets of their own, JSON files under the asset root that
// scenes name by path without the extension, as they name templates:
//   "_candyOrders": ["resources/Orders/Lollipop", ...]
// with a file such as assets/resources/Orders/Lollipop.json
//   {"itemName": "Lollipop", "sprite_item": "lollipop", "itemMinAmount": 2, "itemMaxAmount": 5}
// Each file is read once per asset root and shared by every scene naming it.
#include <memory>
#include <string>

#include "platform/scene/TypeRegistry.h"

namespace sf {

struct CandyScriptable {
    std::string itemName;     // compared with Item::itemName
    std::string sprite_item;  // the product's picture in the order bubble
    int itemMinAmount = 0;    // amounts drawn from [min, max); min when equal
    int itemMaxAmount = 0;

    std::string assetPath;  // where it was read from (not a field of the file)

    static void Describe(FieldList<CandyScriptable>& f) {
        f.Field("itemName", &CandyScriptable::itemName)
            .Field("sprite_item", &CandyScriptable::sprite_item)
            .Field("itemMinAmount", &CandyScriptable::itemMinAmount)
            .Field("itemMaxAmount", &CandyScriptable::itemMaxAmount);
    }
};

using CandyAsset = std::shared_ptr<const CandyScriptable>;

// A field naming an order asset by path; a missing or malformed file is a
// load error of the scene naming it.
template <>
struct FieldCodec<CandyAsset> {
    static void Read(const Json& j, CandyAsset& out, LoadContext& ctx);
    static Json Write(const CandyAsset& c) { return c ? Json(c->assetPath) : Json(nullptr); }
};

}  // namespace sf
