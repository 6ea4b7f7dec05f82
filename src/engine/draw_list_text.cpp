/*
 * Draws laid-out text as one quad per visible letter and notes in the picture where each text and
 * marked area ended up. `text` and `measure` share `lay_out`, so a measured size is the one that
 * gets drawn. `text` sends the same layout through `glyphs` for shadow, outline and ink, in that
 * order, because later drawing covers earlier. Positions go through the current plane and
 * projection, so the notes are in picture coordinates.
 */
#include "engine/draw_list.h"
#include "engine/utf8.h"

namespace radidode {
namespace {

constexpr float kInkEdge = 0.5F;
constexpr float kOutlineEdge = 0.2F;

/// How much of a text lies left of its anchor, and how much above.
Vec2 share_before_anchor(const TextStyle& style) {
  // Enumerator values 0, 1 and 2 become shares of 0, 0.5 and 1, so the arithmetic depends on their
  // order.
  return Vec2(static_cast<int>(style.halign), static_cast<int>(style.valign)) / 2.0;
}

}  // namespace

void DrawList::text(std::string_view text, Vec2 at, const TextStyle& style) {
  if (text.empty() || style.paint.alpha <= 0) return;
  const TextLayout layout = lay_out(text, style, atlas_.typeface);
  if (style.shadow) {
    const Paint& shade = style.shadow->paint;
    // The shadow fades with its text: 0.5 of a text at 0.5 gives 0.25. Its offset does not turn
    // with the text's angle.
    glyphs(layout, at + style.shadow->offset, style, {shade.color, shade.alpha * style.paint.alpha},
           kInkEdge);
  }
  if (style.outline) glyphs(layout, at, style, {*style.outline, style.paint.alpha}, kOutlineEdge);
  glyphs(layout, at, style, style.paint, kInkEdge);

  // A 100 by 20 text with shares (0, 0.5) has its centre 50 right of the anchor, or 50 above it at
  // 90 degrees.
  const Vec2 centre = at + rotated((0.5 - share_before_anchor(style)) * layout.size, style.angle);
  const auto shown_at = space_.projection.to_picture(on_plane(centre), window_size_);
  if (!shown_at) return;
  const Vec2 half = layout.size / 2.0;
  const auto from = space_.projection.to_picture(on_plane(centre - half), window_size_);
  const auto to = space_.projection.to_picture(on_plane(centre + half), window_size_);
  // Measured on the unturned box, whatever the angle; zero if either corner has no place in the
  // picture.
  const Vec2 size =
      from && to ? Vec2(std::abs(to->x - from->x), std::abs(to->y - from->y)) : Vec2{};
  picture_.texts.push_back({.text = std::string(text),
                            .centre = *shown_at,
                            .size = size,
                            .layer = picture_.covers,
                            .lines = static_cast<int>(layout.lines.size()),
                            .opacity = style.paint.alpha,
                            .end_vertex = picture_.vertices.size()});
}

void DrawList::mark(std::vector<MarkedArea>& marks, const Rect& area) const {
  const auto from = space_.projection.to_picture(on_plane(area.origin()), window_size_);
  const auto to = space_.projection.to_picture(on_plane(area.origin() + area.size()), window_size_);
  if (from && to) marks.push_back({Rect::at(*from, *to - *from), picture_.covers});
}

void DrawList::take_typing(const Rect& area) {
  std::vector<MarkedArea> marked;
  mark(marked, area);
  // An area that cannot be projected leaves an earlier request standing; otherwise the last call
  // wins.
  if (!marked.empty()) picture_.typing_at = marked.front().area;
}

Vec2 DrawList::measure(std::string_view text, const TextStyle& style) const {
  return lay_out(text, style, atlas_.typeface).size;
}

void DrawList::glyphs(const TextLayout& layout, Vec2 at, const TextStyle& style, Paint paint,
                      float edge) {
  const Typeface& typeface = atlas_.typeface;
  const Vec2 share = share_before_anchor(style);

  // The pen rides on the baseline, relative to the anchor and before any turning.
  Vec2 pen{0, typeface.ascent * layout.em - share.y * layout.size.y};
  const auto corner = [&](double x, double y) {
    // Glyph boxes are in ems with y down from the baseline, so a positive slant moves what is
    // above it to the right: at 20 pixels per em, slant 0.2 and y -0.5 give 2 pixels.
    return on_plane(at + rotated(pen + Vec2(x - y * style.font.slant, y) * layout.em, style.angle));
  };
  for (const TextLayout::Line& line : layout.lines) {
    // Each line is aligned by its own width: with share 0.5, widths of 100 and 60 start at -50 and
    // -30.
    pen.x = -share.x * line.width;
    for (std::string_view rest = line.text; !rest.empty();) {
      const Glyph& glyph = typeface.glyph(take_character(rest));
      if (const Rect& box = glyph.box; box.width() > 0) {
        // A letter from the machine's fonts may lie on a page of its own.
        add_quad(batch_for(typeface.page_of(glyph)),
                 {corner(box.left, box.top), corner(box.right, box.top),
                  corner(box.right, box.bottom), corner(box.left, box.bottom)},
                 glyph.uv, paint, paint, edge);
      }
      pen.x += glyph.advance * layout.em;
    }
    pen.y += layout.line_pitch;
  }
}

}  // namespace radidode
