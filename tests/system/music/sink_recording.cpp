/*
 * Records what a PulseAudio sink plays and turns it into stretches of sound with times in seconds.
 * A generated shell script runs parec on the Linux side, and the two sides talk through files in
 * one folder: sink.raw fills with samples, sink.stop asks for the end, sink.done confirms it.
 * Samples are read in stop(), so soundSpans() finds nothing before that call.
 * withUnderflowsBridged() then works on the spans alone.
 */
#include "sink_recording.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "unix_side.h"

namespace halvora::test {
namespace {

constexpr std::size_t kWindow = SinkRecording::kRate / 20;  // 50 ms
constexpr double kSoundLevel = 1000.0;                      // RMS of a 16-bit sample
constexpr std::size_t kBridgedWindows = 3;

double rms(const std::vector<std::int16_t>& samples, std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < from + kWindow; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return std::sqrt(sum / double(kWindow));
}

std::uintmax_t fileSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

SinkRecording SinkRecording::start(const std::filesystem::path& folder) {
    SinkRecording recording(folder);
    const std::string unixFolder = unixPathOf(folder);
    {
        // Binary mode keeps bare line feeds, as a carriage return would become part of the shell's
        // words. The block closes the stream, so the script is complete before the shell reads it.
        std::ofstream script(folder / "sink.sh", std::ios::binary);
        script << "cd " << shellQuoted(unixFolder) << " || exit 1\n"
               << "parec -d \"${HALVORA_SINK:-halvora}.monitor\" --raw --format=s16le --rate=" << kRate
               << " --channels=1 --latency-msec=20 > sink.raw &\n"
               << "recorder=$!\n"
               << "i=0\n"
               // Bounded: the recording ends by itself after a minute.
               << "while [ ! -e sink.stop ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
               << "kill $recorder; wait $recorder\n"
               << "touch sink.done\n";
    }
    startShellScript(folder / "sink.sh");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The shell creates sink.raw empty before parec delivers anything, so size is the test and not
    // existence. On the throw below, the destructor of `recording` still writes sink.stop.
    while (fileSize(folder / "sink.raw") == 0) {
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("parec recorded nothing");
        std::this_thread::sleep_for(10ms);
    }
    recording.started_ = std::chrono::steady_clock::now();
    recording.startedTick_ = GetTickCount64();
    return recording;
}

SinkRecording::~SinkRecording() {
    if (stopped_ || folder_.empty()) return;
    std::ofstream(folder_ / "sink.stop").put('\n');
}

double SinkRecording::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

double SinkRecording::secondsAtTick(std::uint64_t tick) const {
    // Converted before subtracting, so a tick before the start comes out negative instead of
    // wrapping: start 5000 and tick 4750 give -0.25.
    return (double(tick) - double(startedTick_)) / 1000.0;
}

void SinkRecording::stop() {
    if (stopped_) return;
    stopped_ = true;
    std::ofstream(folder_ / "sink.stop").put('\n');
    // The script touches sink.done after waiting for the recorder to exit, so sink.raw no longer
    // grows when it is read.
    if (!waitForFile(folder_ / "sink.done", 10s)) throw std::runtime_error("parec did not stop");
    std::ifstream in(folder_ / "sink.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    samples_.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Little-endian pairs: going through unsigned char keeps the low byte from sign-extending
        // over the high one, so 0x18 0xFC becomes 0xFC18, which is -1000.
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples_[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
}

std::vector<SoundSpan> SinkRecording::soundSpans() const {
    std::vector<SoundSpan> spans;
    std::size_t quietRun = 0;
    bool inSound = false;
    for (std::size_t window = 0; (window + 1) * kWindow <= samples_.size(); ++window) {
        const double at = double(window * kWindow) / kRate;
        if (rms(samples_, window * kWindow) >= kSoundLevel) {
            if (!inSound) spans.push_back({at, at});
            inSound = true;
            quietRun = 0;
            // Only loud windows move the end, so trailing quiet is not counted. With windows 2 to
            // 5 loud the span is 0.1 to 0.3 s; three quiet windows leave it open, the fourth
            // closes it.
            spans.back().end = at + double(kWindow) / kRate;
        } else if (inSound && ++quietRun > kBridgedWindows) {
            inSound = false;
        }
    }
    return spans;
}

std::vector<SoundSpan> withUnderflowsBridged(const std::vector<SoundSpan>& spans, const std::vector<double>& underflows) {
    // Seen on a loaded machine: the gaps last 0.2 to 0.45 s, and Wine's thread logs the
    // underflow when it runs again, about as the sound comes back. The recording's clock and the
    // tick count agree to a few tens of milliseconds. A pause of the player's own (between two
    // rounds of an MP3, a second or more) is longer than any such gap.
    constexpr double kLongestGap = 0.6;
    constexpr double kLoggedBefore = 0.1;
    constexpr double kLoggedAfter = 0.3;
    std::vector<SoundSpan> bridged;
    for (const SoundSpan& span : spans) {
        // Spans must come in time order. For 0 to 1.0 and 1.4 to 2.0 the gap is 0.4, and an
        // underflow at 1.5 lies between 0.9 and 1.7, so they join as 0 to 2.0; the next gap is
        // measured from that joined end.
        const bool explained =
            !bridged.empty() && span.start - bridged.back().end <= kLongestGap &&
            std::any_of(underflows.begin(), underflows.end(), [&](double at) {
                return at >= bridged.back().end - kLoggedBefore && at <= span.start + kLoggedAfter;
            });
        if (explained) {
            bridged.back().end = span.end;
        } else {
            bridged.push_back(span);
        }
    }
    return bridged;
}

int sinkInputCount(const std::filesystem::path& scratchFolder) {
    std::istringstream lines(shellOutput(scratchFolder, "pactl list short sink-inputs"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) ++count;
    }
    return count;
}

}  // namespace halvora::test
