#pragma once
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class AudioMixerGroup;

struct AudioPlayRecord {
    std::string source;  // the sound object's name
    std::string clip;    // the clip's asset path
    float volume;        // the source's own volume
    float pitch;
    int channel;
    std::string group;      // "" when not routed to a group
    float effectiveVolume;  // volume times the group's gain
    bool loop;
};

struct AudioGainRecord {
    std::string group;
    float gainDb;
};

// The output device and its channels. Opened on first use. Where there is no device, or under the
// dummy driver (which would mix into nothing on a thread of its own), the game plays silently: every
// call still works, sources keep time on the real-time clock, and recorders hear every play.
class Audio {
public:
    static void Init();
    static void Shutdown();
    static bool HasDevice();

    // Collects every play and gain change while it lives; nests.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        const std::vector<AudioPlayRecord>& Plays() const { return plays_; }
        const std::vector<AudioGainRecord>& Gains() const { return gains_; }
        std::size_t CountPlays(const std::string& source) const;
        const AudioPlayRecord* LastPlay(const std::string& source) const;
        void Clear() {
            plays_.clear();
            gains_.clear();
        }

    private:
        friend class Audio;
        std::vector<AudioPlayRecord> plays_;
        std::vector<AudioGainRecord> gains_;
        Recorder* previous_;
    };

    // Engine internal.
    static int AcquireChannel(AudioSource* owner);
    static void ReleaseChannel(int channel);
    static void Record(const AudioPlayRecord& r);
    static void GroupGainChanged(AudioMixerGroup& group);
    static int DeviceGeneration();  // changes whenever the device is reopened
    static void DeviceFormat(int& rate, unsigned short& format, int& channels);
};

}  // namespace engine
