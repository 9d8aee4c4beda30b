// Sound on the desktop: the device becomes the game's audio backend and
// carries on the loops already playing; with no device the game keeps the
// null backend and says so once.
#include <gtest/gtest.h>

#include "app/desktop/AudioBridge.h"
#include "app/desktop/SdlAudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/log/Log.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

// Builds an AudioBridge on the test scene and looks at which backend the world's audio then uses.
// The fixture gathers Info log lines meanwhile, so a test can also check what was reported.
class AudioBridgeTest : public DesktopTest {
protected:
    AudioBridgeTest() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info) infos.emplace_back(line);
        });
    }
    // The sink holds `this` and writes to `infos`, so it is cleared here, before the members are
    // destroyed.
    ~AudioBridgeTest() override { Log::SetSink({}); }

    AudioSource* LoopingSource() {
        auto clip = std::make_shared<AudioClip>();
        clip->name = "hum";
        clip->samples.assign(22050, 0.1f);
        SceneObject* o = scene().CreateObject("Music");
        auto* s = o->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->Play();
        return s;
    }

    std::vector<std::string> infos;
};

TEST_F(AudioBridgeTest, DeviceTakesOverAndKeepsLoopsPlaying) {
    AudioSource* music = LoopingSource();
    ASSERT_TRUE(music->isPlaying());
    {
        // The inner scope ends the bridge's life early, so the backend left behind can be checked
        // after it.
        AudioBridge bridge(scene());
        ASSERT_TRUE(bridge.HasDevice());
        auto* device = dynamic_cast<SdlAudioBackend*>(&world().audio().backend());
        ASSERT_NE(device, nullptr);
        // Nothing calls Play() again, so this one voice can only be the loop started before the
        // bridge.
        EXPECT_EQ(device->ActiveVoices(), 1) << "the music must move to the device";
        EXPECT_TRUE(infos.empty());
    }
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&world().audio().backend()), nullptr)
        << "the device must not outlive SDL audio";
}

TEST_F(AudioBridgeTest, NoDeviceKeepsTheNullBackendWithOneInfoLine) {
    // Set before the bridge is built, because SDL reads the driver name when its audio starts.
    ScopedEnv none{"SDL_AUDIODRIVER", "no-such-driver"};
    // Comparing addresses shows the same backend object stayed, not merely another of its type.
    AudioBackend* before = &world().audio().backend();
    AudioBridge bridge(scene());
    EXPECT_FALSE(bridge.HasDevice());
    EXPECT_EQ(&world().audio().backend(), before);
    // An ASSERT, since infos[0] is read next.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("no audio device"), std::string::npos) << infos[0];
}

}  // namespace
}  // namespace sf::desktop_test
