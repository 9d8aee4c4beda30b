#pragma once
// Clips in scene files are written by name: "clip": "Click". Reading looks
// the name up in the ClipLibrary of the world being loaded into; an unknown
// name is a load error, null clears the field.
#include "platform/audio/ClipLibrary.h"
#include "platform/engine/World.h"
#include "platform/scene/FieldCodec.h"

namespace sf {

template <>
struct FieldCodec<ClipPtr> {
    static void Read(const Json& j, ClipPtr& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected a clip name, got " + JsonTypeName(j));
        const std::string name = j.get<std::string>();
        out = ctx.world().clips().Find(name);
        if (!out) throw FieldError("unknown audio clip \"" + name + "\"");
    }
    static Json Write(const ClipPtr& clip) { return clip ? Json(clip->name) : Json(nullptr); }
};

}  // namespace sf
