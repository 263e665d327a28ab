/*
 * Loads sound files into 16-bit PCM and derives from it what playback needs. Load picks a decoder,
 * ToS16 unifies the sample format, and the PcmBuffer in the clip keeps the result. From there
 * AtPitch makes resampled buffers, and DeviceChunk converts a buffer to the format of the open
 * device. Clips, pitches and chunks are each cached, the last two inside const methods through
 * mutable members without a lock.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

// The chunk points into bytes, so the two live and die together and bytes must not be resized once
// the chunk is set. A new generation replaces the whole object.
struct PcmBuffer::DeviceData {
    int generation = 0;
    std::vector<Uint8> bytes;
    Mix_Chunk chunk{};
};

namespace {
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> c;
    return c;
}

// Converts raw audio of any format SDL knows into interleaved native 16-bit at the same rate.
std::optional<std::vector<std::int16_t>> ToS16(const Uint8* data, Uint32 len, SDL_AudioFormat format,
                                               int channels, int rate) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                  static_cast<Uint8>(channels), rate);
    // SDL returns a negative value for an impossible conversion, 0 when the data already fits and
    // 1 when a conversion has to run.
    if (built < 0) return std::nullopt;
    // SDL converts in place, so the buffer needs room for the largest intermediate result, not
    // just for the input.
    std::vector<Uint8> buf(static_cast<std::size_t>(len) *
                           static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buf.data(), data, len);
    std::size_t outBytes = len;
    if (built > 0) {
        cvt.buf = buf.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
        outBytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    // Counts whole samples, so an odd trailing byte is dropped.
    std::vector<std::int16_t> out(outBytes / 2);
    std::memcpy(out.data(), buf.data(), out.size() * 2);
    return out;
}

std::shared_ptr<const PcmBuffer> LoadWav(const std::filesystem::path& file, const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &data, &len)) {
        Log::Error("Sound clip '" + path + "' could not be read: " + SDL_GetError());
        return nullptr;
    }
    auto samples = ToS16(data, len, wav.format, wav.channels, wav.freq);
    // ToS16 has made its own copy, so SDL's buffer can go before the result is checked, which
    // covers the failure path too.
    SDL_FreeWAV(data);
    if (!samples) {
        Log::Error("Sound clip '" + path + "' has a sample format that cannot be converted");
        return nullptr;
    }
    return std::make_shared<PcmBuffer>(wav.freq, wav.channels, std::move(*samples));
}

// Ogg is decoded by the mixer, which only works with the device open; the samples then come in the
// device's format.
std::shared_ptr<const PcmBuffer> LoadOgg(const std::filesystem::path& file, const std::string& path) {
    Audio::Init();
    if (!Audio::HasDevice()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error("Sound clip '" + path + "' could not be read: " + Mix_GetError());
        return nullptr;
    }
    int rate = 0, channels = 0;
    unsigned short format = 0;
    Audio::DeviceFormat(rate, format, channels);
    auto samples = ToS16(chunk->abuf, chunk->alen, format, channels, rate);
    // The samples were copied out above; chunk must not be touched after this.
    Mix_FreeChunk(chunk);
    if (!samples) return nullptr;
    return std::make_shared<PcmBuffer>(rate, channels, std::move(*samples));
}
}  // namespace

// A channel count below 1 becomes 1, which keeps the frame count divisible by it.
PcmBuffer::PcmBuffer(int rate, int channels, std::vector<std::int16_t> samples)
    : rate_(rate), channels_(channels < 1 ? 1 : channels), samples_(std::move(samples)) {}

// Defined here because the header only declares DeviceData, and the unique_ptr needs the complete
// type to delete it.
PcmBuffer::~PcmBuffer() = default;

// Returns a Mix_Chunk owned by this buffer, or null if there is no device, no samples or no
// possible conversion. The pointer holds while the buffer lives and the device stays the same;
// after a reopen, the next call frees the old chunk and builds another.
void* PcmBuffer::DeviceChunk() const {
    if (!Audio::HasDevice() || samples_.empty()) return nullptr;
    if (device_ && device_->generation == Audio::DeviceGeneration()) return &device_->chunk;
    int rate = 0, channels = 0;
    unsigned short format = 0;
    Audio::DeviceFormat(rate, format, channels);
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels_), rate_, format,
                                  static_cast<Uint8>(channels), rate);
    if (built < 0) return nullptr;
    auto d = std::make_unique<DeviceData>();
    std::size_t len = samples_.size() * 2;
    d->bytes.resize(len * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(d->bytes.data(), samples_.data(), len);
    std::size_t outLen = len;
    if (built > 0) {
        cvt.buf = d->bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        outLen = static_cast<std::size_t>(cvt.len_cvt);
    }
    // Trims the spare conversion room. The chunk takes its pointer and length only afterwards, so
    // both match the final data.
    d->bytes.resize(outLen);
    d->generation = Audio::DeviceGeneration();
    d->chunk.allocated = 0;  // the bytes belong to us, not to the mixer
    d->chunk.abuf = d->bytes.data();
    d->chunk.alen = static_cast<Uint32>(outLen);
    d->chunk.volume = MIX_MAX_VOLUME;
    device_ = std::move(d);
    return &device_->chunk;
}

std::vector<std::int16_t> AudioClip::Resample(const std::vector<std::int16_t>& samples, int channels,
                                              float pitch) {
    if (channels < 1) channels = 1;
    std::size_t n = samples.size() / static_cast<std::size_t>(channels);
    // The negated comparison also catches NaN. Unusable pitches and empty input give back the
    // samples unchanged.
    if (n == 0 || !(pitch > 0) || !std::isfinite(pitch)) return samples;
    // Rounding up keeps the tail: 5 frames at pitch 2 give 3 frames, read at positions 0, 2 and 4.
    std::size_t m = static_cast<std::size_t>(std::ceil(static_cast<double>(n) / pitch));
    std::vector<std::int16_t> out(m * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < m; ++i) {
        double pos = static_cast<double>(i) * pitch;
        std::size_t j = static_cast<std::size_t>(pos);
        if (j >= n) j = n - 1;
        // The last frame has no successor and is blended with itself. At pitch 0.5 those 5 frames
        // become 10, and the final position 4.5 repeats frame 4 instead of reading past the end.
        std::size_t k = j + 1 < n ? j + 1 : j;
        double f = pos - static_cast<double>(j);
        for (int c = 0; c < channels; ++c) {
            double a = samples[j * channels + c], b = samples[k * channels + c];
            // The result lies between two existing samples, so it fits 16 bits without clamping.
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return out;
}

std::shared_ptr<const PcmBuffer> AudioClip::AtPitch(float pitch) const {
    if (!pcm_) return nullptr;
    // Rounding to thousandths lets nearly equal pitches share a buffer: 1.25 and 1.2504 both give
    // key 1250. Infinite and NaN pitches count as 1.
    long key = std::isfinite(pitch) ? std::lround(static_cast<double>(pitch) * 1000.0) : 1000;
    if (key == 1000 || key <= 0) return pcm_;  // a pitch of zero or below plays the clip as it is
    auto& slot = pitched_[static_cast<int>(key)];
    // Resampling uses the rounded key, not the pitch passed in, so the buffer does not depend on
    // which caller came first. The rate stays that of the source, and the changed frame count is
    // what alters speed and tone.
    if (!slot)
        slot = std::make_shared<PcmBuffer>(
            pcm_->rate(), pcm_->channels(),
            Resample(pcm_->samples(), pcm_->channels(), static_cast<float>(key) / 1000.f));
    return slot;
}

// A ".wav" takes precedence, and if it exists but cannot be read the ".ogg" is not tried. The
// extension is appended to the string, so a dot within the asset name is preserved.
std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view pathView) {
    std::string path(pathView);
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    auto base = Files::AssetsPath() / path;
    auto wav = std::filesystem::path(base.string() + ".wav");
    auto ogg = std::filesystem::path(base.string() + ".ogg");
    if (Files::Exists(wav)) {
        if (auto pcm = LoadWav(wav, path)) clip = std::make_shared<AudioClip>(path, pcm);
    } else if (Files::Exists(ogg)) {
        // Without a device the clip still exists, so plays are heard by recorders; it is just silent.
        clip = std::make_shared<AudioClip>(path, LoadOgg(ogg, path));
    } else {
        Log::Error("Sound clip '" + path + "' not found in " + Files::AssetsPath().string());
    }
    // Null is stored as well, so a missing clip is searched for and logged once until the cache is
    // cleared or the path registered.
    cache[path] = clip;
    return clip;
}

// Replaces any cached entry for the path, a failed load included. Holders of the earlier clip keep
// it.
std::shared_ptr<const AudioClip> AudioClip::Register(std::string path, int rate, int channels,
                                                     std::vector<std::int16_t> samples) {
    auto clip =
        std::make_shared<AudioClip>(path, std::make_shared<PcmBuffer>(rate, channels, std::move(samples)));
    Cache()[path] = clip;
    return clip;
}

// Clips still held elsewhere survive with their pitched buffers; only later loads start afresh.
void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace engine
