#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Interleaved 16-bit samples at their own rate. What the mixer is handed is built from this once
// per output device and kept beside it.
class PcmBuffer {
public:
    PcmBuffer(int rate, int channels, std::vector<std::int16_t> samples);
    ~PcmBuffer();
    PcmBuffer(const PcmBuffer&) = delete;
    PcmBuffer& operator=(const PcmBuffer&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const {
        return channels_ > 0 ? samples_.size() / static_cast<std::size_t>(channels_) : 0;
    }
    double seconds() const { return rate_ > 0 ? static_cast<double>(frames()) / rate_ : 0.0; }

    // Engine internal: a mixer chunk of the samples in the open device's format (null without a
    // device), built once per device.
    void* DeviceChunk() const;
    struct DeviceData;

private:
    int rate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    mutable std::unique_ptr<DeviceData> device_;
};

// A sound asset: "<path>.wav" (or "<path>.ogg", which needs the output device to decode) under the
// built asset tree. Loaded once per path; a failed load is cached too and comes back null.
class AudioClip {
public:
    AudioClip(std::string path, std::shared_ptr<const PcmBuffer> pcm)
        : path_(std::move(path)), pcm_(std::move(pcm)) {}

    const std::string& path() const { return path_; }
    // The last segment of the path, as the clip's name.
    std::string name() const { return path_.substr(path_.rfind('/') + 1); }
    const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }
    double length() const { return pcm_ ? pcm_->seconds() : 0.0; }

    // The clip played faster or slower: resampled once per pitch and kept. Pitch 1 is the clip itself.
    std::shared_ptr<const PcmBuffer> AtPitch(float pitch) const;

    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // In-memory clips for tests and generated sounds; they answer Load(path) from then on.
    static std::shared_ptr<const AudioClip> Register(std::string path, int rate, int channels,
                                                     std::vector<std::int16_t> samples);
    static void ClearCache();

    // Linear interpolation to 1 / pitch of the length: ceil(frames / pitch) frames.
    static std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& samples, int channels,
                                              float pitch);

private:
    std::string path_;
    std::shared_ptr<const PcmBuffer> pcm_;
    mutable std::map<int, std::shared_ptr<const PcmBuffer>> pitched_;  // key: pitch in thousandths
};

}  // namespace engine
