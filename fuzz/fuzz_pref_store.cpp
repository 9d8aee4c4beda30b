// The store opened on a prefs.db of arbitrary bytes: it must start (moving a
// damaged file aside) or refuse with a reason, and every row it keeps must
// read back through each typed getter without fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzScratchFile.h"
#include "platform/store/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static sf::fuzz::ScratchFolder folder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    folder.Write("prefs.db", data, size);

    sf::PrefStore::Options options;
    options.busyTimeoutMs = 0;
    options.writeWaitMs = 0;
    std::string error;
    auto store = sf::PrefStore::Open(folder.path(), &error, options);
    if (!store) return 0;
    for (const sf::PrefStore::Entry& e : store->List()) {
        (void)store->GetInt(e.key, -1);
        (void)store->GetFloat(e.key, -1);
        (void)store->GetString(e.key, "default");
        (void)store->HasKey(e.key);
    }
    return 0;
}
