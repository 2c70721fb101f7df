#pragma once

#include <vector>

#include "frame.h"
#include "gl_seam.h"
#include "graphics_setup.h"
#include "scene_state.h"

namespace halvora {

// One scene drawn in one viewport of a window: a window that spans several monitors shows a
// scene of its own on each, with that monitor's aspect, so nothing is stretched across them.
struct SceneView {
    ClientRect viewport;  // window coordinates, OpenGL's origin (bottom left)
    SceneState state;
};

// The scene of a view added to a window whose graphics are set up already: it shares the
// texture and the list. Its settings and generator must be set before.
inline void createViewScene(SceneView& view) {
    view.state.glowImage = makeGlowImage();
    view.state.brightnessStep = brightnessStepFor(view.state.settings.trailLength);
    createScene(view.state);
}

// Graphics set-up for every view, with the rendering context current: the first view's scene
// is set up as a lone window's would be (viewport, projection, fixed state, the glow texture and
// display list, its scene); every further one only creates its scene, sharing the texture and
// the list. Each view's settings and generator must be set before.
template <GlSeam Gl>
void setUpSceneViews(Gl& gl, std::vector<SceneView>& views) {
    if (views.empty()) return;
    setUpSceneGraphics(gl, views.front().state, views.front().viewport);
    for (auto view = views.begin() + 1; view != views.end(); ++view)
        createViewScene(*view);
}

// After the window's views changed (a display change): both buffers of the whole window
// cleared, so nothing of the old picture shows through a view's fade or lies where no view
// is, and a lone view's viewport and projection set, since its frames do not set them.
template <GlSeam Gl>
void startViewsAfresh(Gl& gl, std::vector<SceneView>& views, const ClientRect& window) {
    gl.viewport(window.left, window.top, window.right - window.left, window.bottom - window.top);
    gl.clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    gl.present();
    gl.clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    if (views.size() == 1) setViewAndProjection(gl, views.front().viewport);
}

// One frame of every view, presented once. A single view is drawn exactly as a lone window's
// frame; several are each cut to their viewport, projected with their own aspect, faded and
// drawn in turn.
template <GlSeam Gl>
void drawSceneViews(Gl& gl, std::vector<SceneView>& views) {
    if (views.size() == 1) {
        drawFrame(gl, views.front().state);
        return;
    }
    gl.enable(gl::kScissorTest);
    for (SceneView& view : views) {
        const ClientRect& rect = view.viewport;
        gl.scissor(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        setViewAndProjection(gl, rect);
        drawScene(gl, view.state);
    }
    gl.disable(gl::kScissorTest);
    gl.flush();
    gl.present();
}

inline void destroySceneViews(std::vector<SceneView>& views) {
    for (SceneView& view : views)
        destroyScene(view.state);
    views.clear();
}

}  // namespace halvora
