/*
 * Works out drive-thru figures by watching the game from outside: saved integers as they are
 * written, and the scene after each frame. Begin must run before the first OnWrite, so that
 * changes are measured from the stored values. Count notes the drops of every note stack, while
 * SceneChanged learns which stacks belong to a drive-thru; the two meet only when the totals are
 * read, so either may come first.
 */
#include "app/headless/DriveThruStats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/headless/ComponentFields.h"
#include "app/headless/ObservedGame.h"
#include "app/headless/ReportedTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

// The whole text must be a number: an empty value or "12x" gives none, as does one out of int's
// range.
std::optional<int> IntOf(const PrefStore::Entry& e) {
    if (e.type != PrefStore::Entry::Type::Int) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(e.value.data(), e.value.data() + e.value.size(), v);
    if (ec != std::errc() || p != e.value.data() + e.value.size()) return std::nullopt;
    return v;
}

// The key must be longer than the prefix; the bare prefix does not match.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// The note count key of the stack `manager` pays into, or none.
std::optional<std::string> DriveThruStackKey(const Scene& scene, const Component& manager) {
    // Follows the manager's reference to an object, then to its stack component, whose shop and id
    // form the key: shop "A" with id 3 gives the prefix followed by "A3". A break anywhere in the
    // chain gives none.
    const std::optional<Json> ref = FieldOf(manager, observed::kDriveThruStackField);
    const SceneObject* object = ref ? ReferencedObject(scene, *ref) : nullptr;
    const Component* stack =
        object ? object->GetComponentByTypeName(observed::kStackType) : nullptr;
    if (!stack) return std::nullopt;
    const std::optional<Json> shop = FieldOf(*stack, observed::kStackShopField);
    const std::optional<Json> id = FieldOf(*stack, observed::kStackIdField);
    if (!shop || !id || !shop->is_string() || !id->is_number_integer()) return std::nullopt;
    return std::string(observed::kNoteCountPrefix) + shop->get<std::string>() +
           std::to_string(id->get<long long>());
}

}  // namespace

// Only sets starting points; nothing stored before the run is counted.
void DriveThruStats::Begin(const PrefStore& store) {
    for (const PrefStore::Entry& e : store.List()) {
        const std::optional<int> value = IntOf(e);
        if (!value) continue;
        if (StartsWith(e.key, observed::kNoteCountPrefix)) lastCount_[e.key] = *value;
        if (StartsWith(e.key, observed::kDriveThruVideosPrefix)) videoCounts_[e.key] = *value;
    }
}

void DriveThruStats::OnWrite(const PrefStore::Entry& entry, double now) {
    // A deletion is not a collection. The key is forgotten, so its next write is compared with 0.
    if (entry.type == PrefStore::Entry::Type::Deleted) {
        lastCount_.erase(entry.key);
        videoCounts_.erase(entry.key);
    } else if (const std::optional<int> value = IntOf(entry)) {
        Count(entry.key, *value, now);
    }
}

void DriveThruStats::Count(const std::string& key, int value, double now) {
    if (StartsWith(key, observed::kNoteCountPrefix)) {
        int& last = lastCount_[key];
        // Only drops count as collected: 12 to 0 adds 12, and a later rise to 5 adds nothing.
        if (value < last) collected_[key] += last - value;
        last = value;
    } else if (StartsWith(key, observed::kDriveThruVideosPrefix)) {
        int& count = videoCounts_[key];
        // Videos count on rises only. The hire is noted once, by the write that takes a shop's
        // count from below the threshold to it or past it.
        if (value > count) videos_ += value - count;
        // A shop hired before the run began is no hire of this run.
        if (!hired_ && count < observed::kDriveThruVideosToHire &&
            value >= observed::kDriveThruVideosToHire)
            hired_ = ReportedSeconds(now);
        count = value;
    }
}

void DriveThruStats::AfterFrame(const Scene& scene) {
    if (&scene != scene_) SceneChanged(scene);
    TrackCars(scene);
}

void DriveThruStats::SceneChanged(const Scene& scene) {
    scene_ = &scene;
    // The paid cars belong to the scene just left, but stackKeys_ keeps growing, because the
    // totals cover the whole run.
    paidCars_.clear();
    ForEachObject(scene, [&](const SceneObject& o) {
        if (const Component* manager = o.GetComponentByTypeName(observed::kDriveThruManagerType))
            if (std::optional<std::string> key = DriveThruStackKey(scene, *manager))
                stackKeys_.insert(*key);
        // Held at 1 or more because income() divides by it.
        if (const Component* player = o.GetComponentByTypeName(observed::kPlayerType))
            if (std::optional<Json> n = FieldOf(*player, observed::kNotesPerPayment);
                n && n->is_number())
                notesPerPayment_ = std::max(1.0f, n->get<float>());
    });
}

void DriveThruStats::TrackCars(const Scene& scene) {
    // References whose car is gone are dropped first, which keeps the search below short.
    std::erase_if(paidCars_, [](const Ref<SceneObject>& car) { return !car.Get(); });
    for (SceneObject* o : scene.FindAllWithTag(observed::kCarTag)) {
        const Component* car = o->GetComponentByTypeName(observed::kCarType);
        const std::optional<Json> paid = car ? FieldOf(*car, observed::kCarPaid) : std::nullopt;
        if (!paid || !paid->is_boolean() || !paid->get<bool>()) continue;
        if (std::any_of(paidCars_.begin(), paidCars_.end(),
                        [&](const Ref<SceneObject>& c) { return c.Get() == o; }))
            continue;
        // A car stays paid for many frames; remembering it makes it count once.
        paidCars_.emplace_back(o);
        ++carsServed_;
    }
}

int DriveThruStats::notesCollected() const {
    int n = 0;
    // Picks the drive-thru stacks out of all those recorded; one never emptied adds nothing.
    for (const std::string& key : stackKeys_)
        if (auto it = collected_.find(key); it != collected_.end()) n += it->second;
    return n;
}

long long DriveThruStats::income() const {
    // Only whole payments earn: 25 notes at 10 per payment make 2 payments.
    return static_cast<long long>(std::floor(notesCollected() / notesPerPayment_)) *
           observed::kCashPerPayment;
}

void DriveThruStats::AddTo(Json& report) const {
    report["carsServed"] = carsServed_;
    report["driveThruIncome"] = income();
    report["driveThruNotesCollected"] = notesCollected();
    // Null when no hire happened during the run, so the key is present either way.
    report["driveThruHelperHired"] = hired_ ? Json(*hired_) : Json();
    report["driveThruVideos"] = videos_;
}

}  // namespace sf::app
