/*
 * Works out which part of the desktop-wide window belongs to each monitor and matches a new layout
 * to an old one. monitorViews builds the views, monitorsOf takes their monitor rectangles, and
 * keptViews accepts such a list as `before`, so its results are indices into that list. Nothing is
 * stored here between calls.
 */
#include "monitor_layout.h"

#include <algorithm>

namespace halvora::renderer {
namespace {

// The part of `area` inside `desktop`, in the window's coordinates with y upwards.
ClientRect viewportOf(const ScreenRect& desktop, const ScreenRect& area) {
    // With desktop {-1280, 0, 1920, 1080} and area {-1280, 0, 0, 1024}, left becomes 0 and right
    // 1280. The vertical flip then yields 56 to 1080, because the shorter monitor ends 56 pixels
    // above the window's lower edge.
    const int32_t left = std::max(area.left, desktop.left) - desktop.left;
    const int32_t right = std::min(area.right, desktop.right) - desktop.left;
    const int32_t top = std::max(area.top, desktop.top);
    const int32_t bottom = std::min(area.bottom, desktop.bottom);
    return {left, desktop.bottom - bottom, right, desktop.bottom - top};
}

// An area wholly outside the desktop leaves the clamping with its edges crossed, hence <= and not
// ==.
bool isEmpty(const ClientRect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

std::vector<MonitorView> monitorViews(const ScreenRect& desktop, const std::vector<DisplayMonitor>& monitors) {
    std::vector<MonitorView> views;
    const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const auto& m) { return m.primary; });
    if (primary != monitors.end() && !isEmpty(viewportOf(desktop, primary->area)))
        views.push_back({primary->area, viewportOf(desktop, primary->area)});
    for (auto monitor = monitors.begin(); monitor != monitors.end(); ++monitor) {
        const ClientRect viewport = viewportOf(desktop, monitor->area);
        // Without a primary, `primary` equals end() and no monitor is skipped here.
        if (monitor != primary && !isEmpty(viewport)) views.push_back({monitor->area, viewport});
    }
    if (views.empty()) views.push_back({desktop, {0, 0, desktop.right - desktop.left, desktop.bottom - desktop.top}});
    return views;
}

std::vector<ScreenRect> monitorsOf(const std::vector<MonitorView>& views) {
    std::vector<ScreenRect> monitors;
    for (const MonitorView& view : views)
        monitors.push_back(view.monitor);
    return monitors;
}

std::vector<std::optional<std::size_t>> keptViews(const std::vector<ScreenRect>& before,
                                                  const std::vector<MonitorView>& after) {
    std::vector<std::optional<std::size_t>> kept(after.size());
    std::vector<bool> taken(before.size(), false);
    // The first free match wins: before {A, B} and after {B, C} give {1, none}.
    for (std::size_t i = 0; i < after.size(); ++i) {
        for (std::size_t j = 0; j < before.size(); ++j) {
            // Two monitors that mirror each other share a rectangle: each old scene goes on once.
            if (taken[j] || before[j] != after[i].monitor) continue;
            kept[i] = j;
            taken[j] = true;
            break;
        }
    }
    return kept;
}

// Index 0 adds nothing, and the unsigned sum simply wraps past 32 bits.
uint32_t monitorSceneSeed(uint32_t windowSeed, std::size_t index) {
    // Steps of the golden ratio's fraction keep the seeds of neighbouring monitors far apart.
    return windowSeed + static_cast<uint32_t>(index) * 0x9E3779B9u;
}

}  // namespace halvora::renderer
