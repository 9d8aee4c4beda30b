// Scenario scripts: any text either parses or fails with a RunFailure that
// names the line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/headless/RunFailure.h"
#include "app/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)sf::app::ParseScript(text, "fuzz.script");
    } catch (const sf::app::RunFailure&) {
    }
    return 0;
}
