#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace halvora {

// An OpenGL (compatibility) context on Mesa through EGL with no display server: the
// surfaceless platform and a pbuffer of the asked size, current on the calling thread.
// Several may live at once.
class HeadlessContext {
public:
    // Null, with the reason in `error`, when no such context can be made.
    static std::unique_ptr<HeadlessContext> create(int32_t width, int32_t height, std::string& error);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Makes this context current on the calling thread (creating one makes it current too).
    void makeCurrent();
    // Waits until everything drawn so far is in the pbuffer.
    void finish();
    // The picture as RGB rows, top row first.
    std::vector<uint8_t> readRgb() const;

private:
    HeadlessContext(void* display, void* surface, void* context, int32_t width, int32_t height);
    void* display_;
    void* surface_;
    void* context_;
    int32_t width_;
    int32_t height_;
};

}  // namespace halvora
