// Starting, running, finishing and killing tweens allocates nothing once
// the pool has grown, as long as callbacks capture at most two pointers.
// Counts every operator new of this test program while a flag is up.
#include <cstdlib>
#include <new>

#include "tests/platform/tween/TweenFixture.h"

namespace {
bool gCounting = false;
long gAllocations = 0;
}  // namespace

// These replace the global allocation functions, so new pairs with malloc
// and delete with free by construction; GCC cannot see that once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The nothrow forms too (std::stable_sort's buffer uses them): left to the
// library, they would allocate where these deletes cannot free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (gCounting) ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace sf {
namespace {

using TweenAllocation = TweenFixture;

TEST_F(TweenAllocation, NonePerTweenAfterWarmUp) {
    std::vector<SceneObject*> items;
    for (int i = 0; i < 300; ++i) items.push_back(Make("item"));
    int landed = 0;
    float sum = 0;
    auto round = [&] {
        for (SceneObject* o : items) {
            Tweens::Jump(o, {1, 0, 1}, 3, 1, 0.5f)->OnComplete([&landed] { ++landed; });
            Tweens::Float(o, 0, 1, 0.25f, [&sum](float v) {
                sum += v;
            })->SetLoops(2, LoopType::Yoyo);
            Tweens::PunchScale(o, {0.1f, 1, 0.1f}, 0.5f, 7, 1)->SetDelay(0.1f);
            Tweens::Rotate(o, {0, 90, 0}, 1.0f)->SetUpdate(true);
        }
        for (int f = 0; f < 40; ++f) tweens.Update(1 / 60.0f, 1 / 60.0f);
        for (SceneObject* o : items) Tweens::Kill(o);
        tweens.Update(1 / 60.0f, 1 / 60.0f);
    };
    round();  // grows the pool and the active list to their peak
    const int warmLanded = landed;
    gCounting = true;
    round();
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_EQ(landed, 2 * warmLanded);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace sf
