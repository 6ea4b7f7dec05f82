/*
 * Draws a picture's batches in order, each into the window or into a render target that other
 * batches may read as a texture. Each public call goes through `begin_frame`, which drops the
 * targets this picture does not mention and uploads its vertices; `draw_batch` then does the
 * drawing. Targets keep their pixels between frames for as long as each picture uses them.
 */
#include "platform/gl/renderer.h"

#include <algorithm>

namespace radidode::gl {
namespace {

void clear_to(Paint paint) {
  const auto alpha = static_cast<float>(std::clamp(paint.alpha, 0.0, 1.0));
  // The blending expects premultiplied colours: red 255 at alpha 0.5 becomes 0.5.
  const auto premultiplied = [alpha](float channel) { return channel / 255 * alpha; };
  glClearColor(premultiplied(paint.color.red), premultiplied(paint.color.green),
               premultiplied(paint.color.blue), alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reading counts as well as painting, so a target painted in an earlier frame lives on while it is
// still shown.
bool uses(const Picture& picture, const RenderTarget& target) {
  return std::any_of(picture.batches.begin(), picture.batches.end(), [&](const Batch& batch) {
    return batch.destination == target || batch.source == target;
  });
}

}  // namespace

Renderer::Renderer(const Assets& assets, PageLoader page_loader)
    : assets_(assets), pages_(assets, page_loader) {
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // The source is added whole, since its colour is already multiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::draw(const Picture& picture, Pixels size) { draw_frame(picture, {.size = size}); }

Image Renderer::capture(const Picture& picture, Pixels size) {
  const Surface window(size);
  // A framebuffer other than 0 is painted upside down, which puts the image's top row first when
  // it is read back.
  draw_frame(picture, {.framebuffer = window.framebuffer(), .size = size});
  Image image = window.read_pixels();
  for (Image::Rgba& pixel : image.pixels) pixel.back() = 255;  // A window is never see-through.
  return image;
}

// Does not advance the page cache's frame, so unseen frames do not age the pages on show.
void Renderer::paint_targets(const Picture& picture) {
  begin_frame(picture);
  for (const Batch& batch : picture.batches) {
    if (batch.destination) paint_target(batch, *batch.destination);
  }
}

void Renderer::draw_frame(const Picture& picture, const Output& window) {
  pages_.next_frame();
  begin_frame(picture);
  glBindFramebuffer(GL_FRAMEBUFFER, window.framebuffer);
  clear_to(kBlack);
  for (const Batch& batch : picture.batches) {
    if (batch.destination) {
      paint_target(batch, *batch.destination);
    } else {
      draw_batch(batch, window);
    }
  }
}

void Renderer::begin_frame(const Picture& picture) {
  // A target that comes back after a frame without it starts transparent again.
  targets_.remove_if([&](const LiveTarget& live) { return !uses(picture, live.target); });
  quads_.upload(picture.vertices);
}

void Renderer::paint_target(const Batch& batch, const RenderTarget& target) {
  draw_batch(batch, {.framebuffer = surface_of(target).framebuffer(), .size = target.size});
}

void Renderer::draw_batch(const Batch& batch, const Output& output) {
  // First, because making a texture or a surface changes what is bound.
  glBindTexture(GL_TEXTURE_2D, texture_of(batch));
  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  glViewport(0, 0, output.size.x, output.size.y);
  // Before the check for vertices, so that an empty batch can still clear its output.
  if (batch.clear) clear_to(*batch.clear);
  if (batch.vertex_count == 0) return;
  shader_named(batch.shader.name)
      .use(batch.shader.uniforms, output.framebuffer != 0, field_per_uv(assets_.atlas, batch.page));
  quads_.draw(batch.first_vertex, batch.vertex_count);
}

// Makes the surface on first use, be it for painting or reading; one that is read before it is
// painted is transparent.
const Surface& Renderer::surface_of(const RenderTarget& target) {
  for (const LiveTarget& live : targets_) {
    if (live.target == target) return live.surface;
  }
  targets_.push_back({target, Surface(target.size)});
  return targets_.back().surface;
}

GLuint Renderer::texture_of(const Batch& batch) {
  return batch.source ? surface_of(*batch.source).texture() : pages_.texture_of(batch.page);
}

const SpriteShader& Renderer::shader_named(const std::string& name) {
  // Compiles only when the name is new; the second `name` goes to the shader's constructor.
  return shaders_.try_emplace(name, assets_, name).first->second;
}

}  // namespace radidode::gl
