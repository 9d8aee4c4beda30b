/*
 * Counts what happens in a run from two inputs: committed store writes, which move the wallet,
 * note counts and unlocks, and a look at the scene after a frame, which follows customers and
 * takes wallet samples. Begin sets the starting values and takes the sample at 0, so it has to
 * come before the first AfterFrame. Prices are gathered from the scene ahead of time and kept by
 * buy point key, where a later unlock write finds them.
 */
#include "app/headless/RunStats.h"

#include <charconv>

#include "app/headless/ComponentFields.h"
#include "app/headless/ObservedGame.h"
#include "app/headless/ReportedTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf::app {
namespace {

std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "12" passes, while "12x", an empty text and a value too
    // large for int give nothing.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the key is
    // not scanned.
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

RunStats::Vocabulary RunStats::Vocabulary::Game() {
    Vocabulary v;
    v.walletKey = observed::kWalletKey;
    v.unlockedSuffix = observed::kUnlockedSuffix;
    v.noteCountPrefix = observed::kNoteCountPrefix;
    v.customerTag = observed::kCustomerTag;
    v.customerType = observed::kCustomerType;
    v.customerCanCollect = observed::kCustomerCanCollect;
    for (std::string_view t : observed::kBuyPointTypes) v.buyPointTypes.emplace_back(t);
    v.buyPointPrefName = observed::kBuyPointPrefName;
    v.buyPointSerial = observed::kBuyPointSerial;
    v.buyPointPrice = observed::kBuyPointPrice;
    return v;
}

RunStats::RunStats(Vocabulary vocabulary) : words_(std::move(vocabulary)) {}

void RunStats::Begin(const PrefStore& store, const Scene& scene) {
    const TypeInfo* customer = TypeRegistry::Find(words_.customerType);
    // Settled once per run. Without the described field a served count of 0 would be a guess, so
    // customersServed reports nothing instead.
    servedObservable_ = customer && customer->FindField(words_.customerCanCollect);
    // Takes the stored balance as the starting point without adding it to the earnings.
    wallet_ = store.GetInt(words_.walletKey, 0);
    for (const PrefStore::Entry& e : store.List()) {
        if (e.type != PrefStore::Entry::Type::Int || !StartsWith(e.key, words_.noteCountPrefix))
            continue;
        // The saved counts are the baseline: a stack stored with 8 notes and then written as 3
        // counts as 5 collected.
        if (auto n = ParseInt(e.value)) noteCounts_[e.key] = *n;
    }
    SceneChanged(scene);
    TakeSamples(0);
}

void RunStats::OnWrite(const PrefStore::Entry& entry, double now) {
    using Type = PrefStore::Entry::Type;
    const bool deleted = entry.type == Type::Deleted;
    if (entry.key == words_.walletKey) {
        if (deleted)
            wallet_ = 0;
        else if (entry.type == Type::Int) {
            const int before = wallet_;
            wallet_ = ParseInt(entry.value).value_or(wallet_);
            // Only rises add up: a wallet going 100, 70, 95 has earned 25. A text that does not
            // parse leaves the wallet as it was, hence no rise.
            if (wallet_ > before) earned_ += wallet_ - before;
        }
        return;
    }
    if (StartsWith(entry.key, words_.noteCountPrefix)) {
        // Deleting a stack's key forgets its count and collects nothing; a later write starts
        // again from 0.
        if (deleted)
            noteCounts_.erase(entry.key);
        else if (entry.type == Type::Int)
            if (auto n = ParseInt(entry.value)) NoteCountWritten(entry.key, *n);
        return;
    }
    if (!deleted && EndsWith(entry.key, words_.unlockedSuffix)) {
        const std::string key =
            entry.key.substr(0, entry.key.size() - words_.unlockedSuffix.size());
        // A key already seen is dropped here, so writing the flag again neither adds an unlock nor
        // moves its time.
        if (unlocked_[key]) return;
        unlocked_[key] = true;
        Unlock u{key, std::nullopt, ReportedSeconds(now)};
        // The price stays empty when no buy point with this key has been read so far.
        if (auto it = prices_.find(key); it != prices_.end()) u.price = it->second;
        unlocks_.push_back(u);
    }
}

void RunStats::NoteCountWritten(const std::string& key, int count) {
    // A stack not seen before starts at 0, so its first positive count is no drop. Later, going
    // from 12 to 5 adds 7.
    int& last = noteCounts_[key];
    if (count < last) notesCollected_ += last - count;
    last = count;
}

void RunStats::AfterFrame(const Scene& scene, double now) {
    // Must precede TrackCustomers, which would otherwise find the old scene's customers gone and
    // count them as left.
    if (&scene != scene_) SceneChanged(scene);
    TrackCustomers(scene);
    TakeSamples(now);
}

void RunStats::SceneChanged(const Scene& scene) {
    // The old scene's customers went with it; they did not walk out.
    customers_.clear();
    scene_ = &scene;
    // Prices add to those already known; the ones from earlier scenes are kept.
    ReadPrices(scene);
}

std::optional<std::string> RunStats::BuyPointKey(const Component& buyPoint) const {
    const std::optional<Json> name = FieldOf(buyPoint, words_.buyPointPrefName);
    const std::optional<Json> serial = FieldOf(buyPoint, words_.buyPointSerial);
    if (!name || !serial || !name->is_string() || !serial->is_number_integer()) return std::nullopt;
    // Name and number joined the way the unlock key has them: "Desk" and 3 give "Desk3", which
    // matches a write of "Desk3Unlocked".
    return name->get<std::string>() + std::to_string(serial->get<long long>());
}

void RunStats::ReadPrices(const Scene& scene) {
    ForEachObject(scene, [&](const SceneObject& o) {
        for (const std::string& type : words_.buyPointTypes) {
            const Component* bp = o.GetComponentByTypeName(type);
            if (!bp) continue;
            const std::optional<std::string> key = BuyPointKey(*bp);
            const std::optional<Json> price = FieldOf(*bp, words_.buyPointPrice);
            if (!key || !price || !price->is_number_integer()) continue;
            prices_.try_emplace(*key, price->get<int>());  // the first sighting is the price
        }
    });
}

void RunStats::TrackCustomers(const Scene& scene) {
    // Customers destroyed since the last look are settled first. Their component can no longer be
    // read, so whether they were served rests on the flag noted while they existed.
    std::erase_if(customers_, [&](const TrackedCustomer& c) {
        if (c.object.Get()) return false;
        ++left_;
        if (c.tookProduct) ++served_;
        return true;
    });
    for (SceneObject* o : scene.FindAllWithTag(words_.customerTag)) {
        TrackedCustomer* tracked = nullptr;
        for (TrackedCustomer& c : customers_)
            if (c.object.Get() == o) tracked = &c;
        if (!tracked) {
            ++spawned_;
            tracked = &customers_.emplace_back(TrackedCustomer{Ref<SceneObject>(o), false});
        }
        // Once noted, a taken product stays noted, even if the field turns true again later.
        if (!servedObservable_ || tracked->tookProduct) continue;
        if (const Component* agent = o->GetComponentByTypeName(words_.customerType)) {
            const std::optional<Json> canCollect = FieldOf(*agent, words_.customerCanCollect);
            if (canCollect && canCollect->is_boolean() && !canCollect->get<bool>())
                tracked->tookProduct = true;
        }
    }
}

void RunStats::TakeSamples(double now) {
    bool sampled = false;
    // A long step may pass several sample times: from 10 to 25 it records 10 and 20, both with the
    // present wallet. The tolerance accepts frame sums just short of the mark.
    while (nextSample_ <= now + 1e-9) {
        samples_.push_back({ReportedSeconds(nextSample_), wallet_});
        nextSample_ += kSampleEvery;
        sampled = true;
    }
    // Buy points instantiated after the scene began get their price too.
    if (sampled && scene_) ReadPrices(*scene_);
}

std::optional<int> RunStats::customersServed() const {
    if (!servedObservable_) return std::nullopt;
    return served_;
}

Json RunStats::ToJson() const {
    Json out;
    out["wallet"] = wallet_;
    const std::optional<int> served = customersServed();
    out["customers"] = {
        {"spawned", spawned_}, {"left", left_}, {"served", served ? Json(*served) : Json()}};
    out["cashNotesCollected"] = notesCollected_;
    out["earned"] = earned_;
    Json unlocks = Json::array();
    // Listed in the order the unlocks were written, with null for a price that was not known at
    // that moment.
    for (const Unlock& u : unlocks_)
        unlocks.push_back(
            {{"key", u.key}, {"price", u.price ? Json(*u.price) : Json()}, {"time", u.time}});
    out["unlocks"] = unlocks;
    Json samples = Json::array();
    for (const WalletSample& s : samples_)
        samples.push_back({{"time", s.time}, {"wallet", s.wallet}});
    out["walletSamples"] = samples;
    return out;
}

}  // namespace sf::app
