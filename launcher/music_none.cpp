// The session's music until the music module is linked in its place: plays nothing, and
// reports the CD as not answering, so the CD timer stops after its first tick.
#include "session_music_factory.h"

namespace halvora {
namespace {

class NoMusic final : public SessionMusic {
public:
    void OpenCd() override {}
    void CdStatusStep() override {}
    bool CdPlaying() const override { return false; }
    void StopCd() override {}
    void PlayWav(const std::string&) override {}
    void StopWav() override {}
    void StartMp3(const std::string&) override {}
    void Mp3RepeatCheck() override {}
    void StopMp3() override {}
};

}  // namespace

std::unique_ptr<SessionMusic> makeSessionMusic() { return std::make_unique<NoMusic>(); }

}  // namespace halvora
