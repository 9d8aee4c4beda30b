#pragma once
// Scene markup the navigation mesh is built from: a box given in the
// object's own space (its world bounds are used). Markup counts while its
// component is enabled on an active object; turning it on or off reshapes
// the mesh around it at the next navigation update.
#include "platform/math/Vec3.h"
#include "platform/nav/NavBox.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class NavMarkup : public Component {
public:
    Vec3 center;
    Vec3 size = Vec3::One();

    NavBox WorldBox() const;
    virtual bool walkable() const = 0;
    // Dynamic markup is also watched for movement every update.
    virtual bool isDynamic() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The box fields every kind of markup shares, for Describe.
    template <class T>
    static void DescribeBox(TypeBuilder<T>& t) {
        t.Field("center", static_cast<Vec3 T::*>(&T::center)).Field("size", static_cast<Vec3 T::*>(&T::size));
    }
};

}  // namespace sf
