#pragma once
#include <string>
#include <string_view>

namespace engine {

// A mixer group ("sound" or "music") with one gain in decibels. The gain multiplies the volume of
// every source routed to it, and applies at once to what is playing.
class AudioMixerGroup {
public:
    static AudioMixerGroup& Sound();
    static AudioMixerGroup& Music();

    const std::string& name() const { return name_; }
    float GainDb() const { return gainDb_; }
    float LinearGain() const;  // 10^(dB / 20)
    void SetGainDb(float db);

    // The gain is also reachable by the name the game exposes it under.
    std::string exposedGainParameter = "gain";
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;

    // Tests start from 0 dB.
    static void ResetAll();

private:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    std::string name_;
    float gainDb_ = 0;
};

}  // namespace engine
