// RunDesktop end to end on the dummy video driver: a counted run writes
// the same PNG every time; no window and an unwritable screenshot are
// failures with a message, never a silent success.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "platform/log/Log.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so the bytes come back unchanged. A file that cannot be opened gives an
// empty vector rather than an error, so two missing files would compare equal.
std::vector<char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects log lines for as long as it lives: errors in one list, every other level in the other.
// Only one capture works at a time, because the destructor installs an empty sink instead of
// putting back an earlier one.
class LogCapture {
  public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    // The sink holds `this`, so it has to be replaced before the two vectors are destroyed, and a
    // destructor body runs before the members go.
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::string> errors, infos;
};

class RunDesktopTest : public ::testing::Test {
  protected:
    RunDesktopTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes whole.
        dir = fs::temp_directory_path() / ("shopfloor_desktop_" + std::to_string(::getpid()));
    }
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A fresh game and scene each run, as the command line makes them.
    int Run(const DesktopOptions& options) {
        // Registered before the load below, so that a scene naming this type can be built.
        TypeRegistry::Add<TapCounter>();
        Game game(app::test::TestGameOptions());
        // LoadNow reports failure as text, and empty means loaded. An ASSERT cannot be used here
        // because this function returns a value.
        EXPECT_EQ(game.engine().Scenes().LoadNow(DesktopFixture("shop.json")), "");
        const int rc = RunDesktop(game.engine(), options);
        // Copied out now because the game is destroyed when this function returns.
        ticks = game.world().time.frameCount;
        return rc;
    }

    // As members, both variables are set before a test body starts, so SDL needs no real screen or
    // sound device.
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    fs::path dir;
    uint64_t ticks = 0;
};

TEST_F(RunDesktopTest, CountedRunWritesTheSamePictureEveryTime) {
    DesktopOptions options;
    options.frames = 20;  // mid-way through the looping sparkle: time shows in the picture
    options.screenshot = (dir / "a.png").string();
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(ticks, 20u);
    options.screenshot = (dir / "b.png").string();
    ASSERT_EQ(Run(options), 0);

    const std::vector<char> a = ReadAll(dir / "a.png"), b = ReadAll(dir / "b.png");
    // Checked first, since two empty reads would pass the comparison below.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "two runs drew different pictures";

    int w = 0, h = 0, n = 0;
    // The last argument asks for three bytes per pixel whatever the file stores, and the offsets
    // below count on that. `n` receives the file's own channel count.
    unsigned char* pixels = stbi_load((dir / "a.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    // No size was set in the options, so 540 by 960 is the default.
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Something was drawn: the top-left corner (background) and the middle (player) differ.
    const size_t mid =
        (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 3;
    // For 540 by 960 the middle pixel starts at byte (480 * 540 + 270) * 3 = 778410.
    EXPECT_NE(std::vector<unsigned char>(pixels, pixels + 3),
              std::vector<unsigned char>(pixels + mid, pixels + mid + 3));
    stbi_image_free(pixels);
}

// Skipped frames tick the game as drawn ones do: the picture after 12
// skipped and 8 drawn frames is the one after 20 drawn. Only the drawn
// frames are timed.
TEST_F(RunDesktopTest, SkippedFramesTickButAreNeitherDrawnNorTimed) {
    DesktopOptions options;
    options.frames = 20;
    options.screenshot = (dir / "drawn.png").string();
    ASSERT_EQ(Run(options), 0);
    // Begins after the first run, so only the second run's lines are searched for statistics.
    LogCapture log;
    // 12 skipped and 8 drawn frames add up to the 20 of the first run, so both pictures show the
    // same moment.
    options.skipFrames = 12;
    options.frames = 8;
    options.frameStats = true;
    options.screenshot = (dir / "skipped.png").string();
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(ticks, 20u);
    EXPECT_TRUE(ReadAll(dir / "drawn.png") == ReadAll(dir / "skipped.png"))
        << "skipping changed the game";
    // Stays empty when no line matches, which makes both searches below fail.
    std::string stats;
    for (const std::string& line : log.infos)
        if (line.find("frames, median") != std::string::npos) stats = line;
    EXPECT_NE(stats.find("desktop: 8 frames, median "), std::string::npos) << stats;
    EXPECT_NE(stats.find("main thread CPU median "), std::string::npos) << stats;
}

TEST_F(RunDesktopTest, WindowSizeFromTheOptions) {
    DesktopOptions options;
    options.frames = 1;
    options.width = 320;
    options.height = 480;
    options.screenshot = (dir / "small.png").string();
    ASSERT_EQ(Run(options), 0);
    int w = 0, h = 0, n = 0;
    // Reads only the image header, which is enough for the size and leaves no pixels to free.
    ASSERT_TRUE(stbi_info((dir / "small.png").c_str(), &w, &h, &n));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480);
}

TEST_F(RunDesktopTest, NoWindowFailsWithAMessage) {
    ScopedEnv none{"SDL_VIDEODRIVER", "no-such-driver"};
    LogCapture log;
    DesktopOptions options;
    options.frames = 1;
    EXPECT_EQ(Run(options), 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no window"), std::string::npos) << log.errors[0];
    // Run copies the frame count even after a failure, so zero means the game never ticked.
    EXPECT_EQ(ticks, 0u);
}

TEST_F(RunDesktopTest, UnwritableScreenshotIsAFailure) {
    LogCapture log;
    DesktopOptions options;
    options.frames = 2;
    // SetUp makes only `dir`, so the folder in this path does not exist and the file cannot be
    // created.
    options.screenshot = (dir / "missing-folder" / "x.png").string();
    EXPECT_EQ(Run(options), 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("screenshot"), std::string::npos) << log.errors[0];
}

TEST_F(RunDesktopTest, ZeroFramesDrawsTheSceneAsLoaded) {
    DesktopOptions options;
    // Zero is a real count here, not "no limit": the run ends without a tick and still writes its
    // picture.
    options.frames = 0;
    options.screenshot = (dir / "zero.png").string();
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(ticks, 0u);
    EXPECT_TRUE(fs::exists(dir / "zero.png"));
}

}  // namespace
}  // namespace sf::desktop_test
