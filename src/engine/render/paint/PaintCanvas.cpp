/*
 * Walks the node tree of a canvas depth first and hands each visible graphic to the painter. The
 * matrix to the canvas and the inherited alpha travel down as arguments, while clips and masks
 * pile up in the painter and are dropped by a Scope when a node's children are done. The painter's
 * transform is not restored on the way back, so every step that paints or clips sets its own.
 */
#include "engine/render/paint/PaintCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/PaintEffects.h"
#include "engine/render/paint/PaintImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILine.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

class CanvasWalk {
public:
    CanvasWalk(Painter& painter, const Node& root) : m_Painter(painter), m_Root(root) {}

    // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 paints at 0.25. At zero
    // the whole subtree is skipped. Nodes without a rect still pass their matrix and alpha on.
    void Visit(const Node& node, const Mat4& toCanvas, float alpha) {
        const UIRect* rect = node.GetRect();
        if (rect && rect->Group() && rect->Group()->IsEnabled()) alpha *= Clamp01(rect->Group()->m_Alpha);
        if (alpha <= 0) return;

        if (rect && (!rect->m_MasksChildren || rect->m_ShowMaskGraphic)) PaintGraphic(*rect, toCanvas, alpha);
        if (const auto* system = node.Get<ParticleSystem>()) PaintParticles(m_Painter, *system, toCanvas, alpha);

        // Opened after the node's own graphic is painted, so a node's clip or mask confines its
        // children but not itself. It also undoes the clips when the next line returns early.
        const Painter::Scope scope(m_Painter);
        if (rect && !ConfineChildren(*rect, toCanvas)) return;
        for (const auto& child : node.Children()) {
            if (child->IsActiveSelf()) Visit(*child, toCanvas * child->LocalMatrix(), alpha);
        }
    }

private:
    void PaintGraphic(const UIRect& rect, const Mat4& toCanvas, float alpha) {
        const UIGraphic* graphic = rect.Graphic();
        if (!graphic || !graphic->IsEnabled()) return;
        m_Painter.SetTransform(toCanvas);
        if (graphic->GetKind() == UIGraphic::Kind::Image) {
            return PaintImage(m_Painter, static_cast<const UIImage&>(*graphic), alpha);
        }
        // White with this alpha leaves the colour channels alone and scales only the opacity.
        const Color color = graphic->m_Color * kWhite.WithAlpha(alpha);
        if (color.a <= 0) return;
        if (graphic->GetKind() == UIGraphic::Kind::Line) return PaintLine(static_cast<const UILine&>(*graphic), color);
        m_Painter.DrawText(static_cast<const UIText&>(*graphic).GetLayout(), rect.LocalRect().min, color);
    }

    // Each stretch is a pill, which rounds the joints and the ends.
    void PaintLine(const UILine& line, Color color) {
        const float radius = line.m_Width / 2;
        for (std::size_t i = 1; i < line.m_Points.size(); ++i) {
            // The points go through the root's inverse transform, so they do not depend on where
            // the line's own node lies.
            const Vec3 from = m_Root.InverseTransformPoint(line.m_Points[i - 1]);
            const Vec2 stretch = m_Root.InverseTransformPoint(line.m_Points[i]) - from;
            const float angle = std::atan2(stretch.y, stretch.x);
            m_Painter.SetTransform(glm::rotate(glm::translate(Mat4(1), from), angle, Vec3(0, 0, 1)));
            // Dashes and gaps are equally long, and both ends are dashes.
            const int pieces = std::max(line.m_Dashes * 2 - 1, 1);
            // Three dashes make 5 pieces, of which 0, 2 and 4 are drawn. Zero dashes make one
            // piece, a solid line.
            const Vec2 piece(glm::length(stretch) / pieces, 0);
            for (float at = 0; at < pieces; at += 2) {
                // The radius widens the piece in both directions. A solid stretch of 10 with width
                // 4 runs from (-2, -2) to (12, 2).
                m_Painter.DrawShape({piece * at - radius, piece * (at + 1) + radius}, {.radius = radius}, {color});
            }
        }
    }

    // False when none of the children can be seen.
    bool ConfineChildren(const UIRect& rect, const Mat4& toCanvas) {
        if (!rect.m_ClipsChildren && !rect.m_MasksChildren) return true;
        // Set again because PaintGraphic may have returned before setting it, or a line may have
        // left the transform of its last stretch.
        m_Painter.SetTransform(toCanvas);
        if (!m_Painter.IsVisible(rect.LocalRect())) return false;
        const auto* mask = rect.m_MasksChildren ? dynamic_cast<const UIImage*>(rect.Graphic()) : nullptr;
        // A mask without an image falls back to clipping at the rect. With an image, MaskByImage
        // adds the clip itself.
        if (rect.m_ClipsChildren || !mask) m_Painter.ClipTo(rect.LocalRect());
        return !mask || MaskByImage(m_Painter, *mask);
    }

    Painter& m_Painter;
    const Node& m_Root;
};

}  // namespace

void PaintCanvas(Painter& painter, const Canvas& canvas, const Mat4& toClip) {
    painter.SetSurface(toClip);
    CanvasWalk(painter, canvas.GetNode()).Visit(canvas.GetNode(), Mat4(1), 1);
}

}  // namespace mg
