#pragma once
// Puts the sound device under the game's audio: starts SDL audio, opens
// the device and makes it AudioSystem's backend. Without a device (no sound
// server, a headless machine) the game keeps the null backend and one info
// line says so; nothing else changes.
//
// Voices started before the switch lived in the previous backend; looping
// sources that were playing (music, ambience) are started again on the
// device so they are heard. Short sounds already under way are not.
// On destruction the null backend comes back (if the device is still the
// backend) and SDL audio stops.
namespace sf {

class Scene;
class SdlAudioBackend;

class AudioBridge {
public:
    explicit AudioBridge(const Scene& scene);
    ~AudioBridge();
    AudioBridge(const AudioBridge&) = delete;
    AudioBridge& operator=(const AudioBridge&) = delete;

    bool HasDevice() const { return device_ != nullptr; }

private:
    bool subsystemStarted_ = false;
    SdlAudioBackend* device_ = nullptr;  // owned by AudioSystem
};

}  // namespace sf
