#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/FrameBuffers.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/paint/PaintCanvas.h"
#include "engine/render/paint/PaintEffects.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

constexpr Color kColorWithoutCamera = Color::Hex(0x2E2A47);
constexpr float kLeastSpriteDetail = 0.1f;

// Everything that drawing keeps from one frame to the next. It needs a current context.
class Pipeline {
public:
    Pipeline() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
    }

    FrameBuffers& Draw(Int2 size) {
        m_Stats = {};
        m_Size = size;
        m_HasEmptiedSprites = false;
        m_Frame.SetSize(size);
        m_Meshes.BeginFrame();
        m_Quads.BeginFrame();
        m_Glyphs.MakeRoom();
        Canvas::FitAllToScreen();

        std::vector<SceneView> views;
        for (const Camera* camera : Camera::All()) views.emplace_back(*camera);
        if (views.empty()) {
            m_Frame.BindPicture();
            ClearTo(kColorWithoutCamera);
        } else {
            DrawWorld(views);
        }
        DrawInterface(views);
        m_Stats.spriteAtlas = m_Sprites.Size();
        return m_Frame;
    }

    RenderStats Stats() const { return m_Stats; }

private:
    static void ClearTo(Color color) {
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void DrawWorld(const std::vector<SceneView>& views) {
        m_Frame.BindWorld();
        ClearTo(Camera::Main()->m_BackgroundColor);
        glEnable(GL_DEPTH_TEST);
        for (const SceneView& view : views) {
            if (!view.IsEmpty()) DrawView(view);
        }
        glDisable(GL_DEPTH_TEST);
        m_Frame.ResolveWorld();
    }

    void DrawView(const SceneView& view) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        m_Meshes.DrawSolid(view.meshes, view.toClip);
        Paint([&](Painter& painter) { PaintShadows(painter, view); });
        Paint([&](Painter& painter) {
            for (const auto& [canvas, toWorld] : view.boards) PaintCanvas(painter, *canvas, view.toClip * toWorld);
        });
        m_Meshes.DrawSeeThrough(view.meshes, view.toClip);
        Paint([&](Painter& painter) { PaintWorldParticles(painter, view); });
    }

    void DrawInterface(const std::vector<SceneView>& views) {
        const Mat4 screenToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.f / Screen::Size(), 0));
        m_Frame.BindPicture();
        Paint([&](Painter& painter) {
            for (const SceneView& view : views) {
                for (const auto& [canvas, toWorld] : view.labels) PaintCanvas(painter, *canvas, view.toClip * toWorld);
            }
            for (const Canvas* canvas : Canvas::All()) {
                if (!canvas->IsInWorld()) PaintCanvas(painter, *canvas, screenToClip * canvas->GetNode().WorldMatrix());
            }
        });
    }

    // When the sprites do not fit, it paints again into an emptied atlas, which drops what earlier frames showed; if
    // the sprites of this frame alone do not fit, into a larger atlas, and at the largest with ever smaller pictures.
    void Paint(const std::function<void(Painter&)>& paint) {
        for (float detail = 1;;) {
            m_QuadList.Clear();
            Painter painter(m_QuadList, m_Sprites, m_Glyphs, m_Size);
            paint(painter);
            // Glyphs that found no room go into a taller atlas, which starts afresh.
            if (m_Glyphs.HasOverflowed() && m_Glyphs.Grow()) continue;
            if (!m_Sprites.HasOverflowed()) break;
            if (!std::exchange(m_HasEmptiedSprites, true)) {
                m_Sprites.Clear(detail);
            } else if (!m_Sprites.Grow()) {
                detail /= 2;
                if (detail < kLeastSpriteDetail) break;
                m_Sprites.Clear(detail);
            }
        }
        m_Quads.Upload(m_Sprites);
        m_Quads.Upload(m_Glyphs);
        m_Quads.Draw(m_QuadList);
    }

    RenderStats m_Stats;
    Int2 m_Size{0};
    FrameBuffers m_Frame;
    MeshPass m_Meshes{m_Stats};
    QuadPass m_Quads{m_Stats};
    SpriteAtlas m_Sprites;
    // Once in a frame, so that sprites that two passes of a frame show are not dropped by turns.
    bool m_HasEmptiedSprites = false;
    GlyphAtlas m_Glyphs;
    QuadList m_QuadList;
};

std::unique_ptr<Pipeline> pipeline;

// The offscreen context is never closed: at exit the driver's own clean-up may already have run. It is built in place
// in static storage, where it stays in reach to the end, rather than on the heap behind a pointer that nothing reads.
alignas(GlContext) std::byte offscreenStorage[sizeof(GlContext)];
bool hasOffscreen = false;

Pipeline& ThePipeline() {
    if (!pipeline) {
        if (!hasOffscreen) {
            new (offscreenStorage) GlContext(GlContext::Offscreen());
            hasOffscreen = true;
        }
        pipeline = std::make_unique<Pipeline>();
    }
    return *pipeline;
}

}  // namespace

Bitmap Renderer::Capture() { return CaptureEnlarged(1); }

Bitmap Renderer::Capture(int width, int height) {
    Screen::SetSize({width, height});
    return Capture();
}

Bitmap Renderer::CaptureEnlarged(int factor) {
    const int largest = Bitmap::kMaxSide / std::max(Screen::Width(), Screen::Height());
    return ThePipeline().Draw(Int2(Screen::Size()) * std::max(1, std::min(factor, largest))).Read();
}

RenderStats Renderer::Stats() { return pipeline ? pipeline->Stats() : RenderStats(); }

void Renderer::AttachToWindow() { pipeline = std::make_unique<Pipeline>(); }

void Renderer::Draw() { ThePipeline().Draw(Screen::Size()).CopyToWindow(); }

void Renderer::Release() { pipeline.reset(); }

}  // namespace mg
