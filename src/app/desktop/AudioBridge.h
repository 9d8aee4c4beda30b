#pragma once
// Puts the sound device under the game's audio: starts SDL audio, opens
// the device and makes it the backend of the scene's world's AudioSystem.
// Without a device (no sound server, a headless machine) the game keeps the
// null backend and one info line says so; nothing else changes.
//
// Voices started before the switch lived in the previous backend; looping
// sources that were playing (music, ambience) are started again on the
// device so they are heard. Short sounds already under way are not.
// On destruction the null backend comes back (if the device is still the
// backend) and SDL audio stops.
namespace sf {

class AudioSystem;
class Scene;
class SdlAudioBackend;

class AudioBridge {
public:
    // The audio system is the scene's world's, which outlives the bridge.
    explicit AudioBridge(const Scene& scene);
    ~AudioBridge();
    AudioBridge(const AudioBridge&) = delete;
    AudioBridge& operator=(const AudioBridge&) = delete;

    bool HasDevice() const { return device_ != nullptr; }

private:
    AudioSystem& audio_;
    bool subsystemStarted_ = false;
    SdlAudioBackend* device_ = nullptr;  // owned by AudioSystem
};

}  // namespace sf
