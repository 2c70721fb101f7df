/*
 * Prints one frame of the simulation as lines of text that each start with a keyword. The spin
 * comes first, then the drawn points, then each field followed by its own trails. Values are
 * separated by single spaces, and fields, trails and points are numbered from 0.
 */
#include "trace_printer.h"

#include <cinttypes>

namespace halvora {
namespace {

// Nine significant digits are enough to get the same float back when the text is read, so two
// traces can be compared as text.
void printFloat(std::FILE* out, float value) { std::fprintf(out, " %.9g", static_cast<double>(value)); }

// Recovers field, trail and point from the place in the list, which holds as long as each point is
// listed once, trail by trail and field by field. With trails of 4 points and 3 trails per field,
// entry 17 is field 1, trail 1, point 1. An empty list prints nothing and does no division.
void printDraws(std::FILE* out, const SceneState& state, const std::vector<DrawRecord>& draws) {
    const std::size_t length = static_cast<std::size_t>(state.settings.trailLength);
    const std::size_t trails = static_cast<std::size_t>(state.settings.trailsPerField);
    for (std::size_t n = 0; n < draws.size(); ++n) {
        const DrawRecord& d = draws[n];
        std::fprintf(out, "draw %zu %zu %zu color", n / (length * trails), (n / length) % trails, n % length);
        for (float channel : d.colour) {
            printFloat(out, channel);
        }
        std::fputs(" position", out);
        printFloat(out, d.position.x);
        printFloat(out, d.position.y);
        printFloat(out, d.position.z);
        std::fputs(" scale", out);
        printFloat(out, d.scale);
        std::fputc('\n', out);
    }
}

void printField(std::FILE* out, std::size_t index, const FlowField& field) {
    std::fprintf(out, "field %zu countdown %" PRId32 " coefficients", index, field.reseedCountdown);
    for (float c : field.coefficients) {
        printFloat(out, c);
    }
    std::fputs(" velocities", out);
    for (float v : field.velocities) {
        printFloat(out, v);
    }
    std::fputc('\n', out);
}

// Prints the head point alone, not the whole ring of the trail.
void printTrail(std::FILE* out, std::size_t field, std::size_t index, const Trail& trail) {
    std::fprintf(out, "trail %zu %zu head %" PRId32 " offset", field, index, trail.head);
    printFloat(out, trail.offset.x);
    printFloat(out, trail.offset.y);
    printFloat(out, trail.offset.z);
    const TrailPoint& p = trail.headPoint();
    std::fputs(" point", out);
    for (float value : {p.x, p.y, p.z, p.hue, p.saturation}) {
        printFloat(out, value);
    }
    std::fputc('\n', out);
}

}  // namespace

void printTraceFrame(std::FILE* out, int32_t frame, const SceneState& state, const std::vector<DrawRecord>& draws) {
    std::fprintf(out, "frame %" PRId32 "\nspin", frame);
    printFloat(out, state.spin.spinAngle);
    printFloat(out, state.spin.spinCos);
    printFloat(out, state.spin.spinSin);
    std::fputc('\n', out);
    printDraws(out, state, draws);
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        printField(out, i, state.fields[i]);
        for (std::size_t k = 0; k < state.fields[i].trails.size(); ++k) {
            printTrail(out, i, k, state.fields[i].trails[k]);
        }
    }
}

}  // namespace halvora
