#pragma once
// A sound as the mixer plays it: mono float samples in [-1, 1] at one of the
// two supported rates. Clips are immutable once built and shared by pointer,
// so a voice can keep playing a clip on the audio thread while the game
// swaps the source's clip on the main thread.
#include <memory>
#include <string>
#include <vector>

namespace sf {

struct AudioClip {
    static constexpr int kRate44k = 44100;
    static constexpr int kRate22k = 22050;

    std::string name;
    int sampleRate = kRate22k;
    std::vector<float> samples;

    // Seconds; 0 for an empty clip.
    double length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sf
