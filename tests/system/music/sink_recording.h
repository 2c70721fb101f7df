#pragma once
// What the PulseAudio null sink plays, recorded from its monitor on the Linux side, and the
// streams that play into it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace halvora::test {

using namespace std::chrono_literals;

// A stretch of sound in a recording, in seconds from the recording's start.
struct SoundSpan {
    double start = 0;
    double end = 0;
    double length() const { return end - start; }
};

class SinkRecording {
public:
    static constexpr int kRate = 8000;  // mono, 16-bit

    // Starts recording the sink's monitor into `folder`; returns once samples arrive.
    static SinkRecording start(const std::filesystem::path& folder);
    SinkRecording(SinkRecording&& other) noexcept
        : folder_(std::move(other.folder_)),
          started_(other.started_),
          startedTick_(other.startedTick_),
          samples_(std::move(other.samples_)),
          stopped_(other.stopped_) {
        other.stopped_ = true;
    }
    SinkRecording& operator=(SinkRecording&&) = delete;
    // Asks a recording that was not stopped to end, so that no recorder outlives the test.
    ~SinkRecording();

    // Seconds recorded so far.
    double elapsed() const;
    // Where a moment of the system's tick count (milliseconds, as GetTickCount64 and Wine's
    // trace timestamps give it) falls in the recording, in seconds.
    double secondsAtTick(std::uint64_t tick) const;
    // Ends the recording and reads it.
    void stop();

    const std::vector<std::int16_t>& samples() const { return samples_; }
    // The stretches where the sink carried sound (50 ms windows above a low level; gaps
    // shorter than 150 ms are bridged).
    std::vector<SoundSpan> soundSpans() const;

private:
    explicit SinkRecording(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
    std::chrono::steady_clock::time_point started_;
    std::uint64_t startedTick_ = 0;
    std::vector<std::int16_t> samples_;
    bool stopped_ = false;
};

// `spans` with each short gap closed that one of `underflows` (seconds) explains: the player's
// stream ran dry in the sound server because Wine's audio thread got no time to fill it (a busy
// machine), a silence the player did not make. Without underflows, `spans` as they are.
std::vector<SoundSpan> withUnderflowsBridged(const std::vector<SoundSpan>& spans, const std::vector<double>& underflows);

// The streams playing into the sink now (pactl list short sink-inputs).
int sinkInputCount(const std::filesystem::path& scratchFolder);

}  // namespace halvora::test
