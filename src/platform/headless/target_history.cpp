/*
 * Keeps a log of strokes, batches with their own vertices, from which the render targets still in
 * use can be painted again. `record` appends each frame's batches and prunes the log when a target
 * was cleared or the set in use changed. `replay` joins what is left into one picture, oldest
 * first.
 */
#include "platform/headless/target_history.h"

#include <algorithm>
#include <utility>

namespace radidode {
namespace {

bool holds(const std::vector<RenderTarget>& targets, const std::optional<RenderTarget>& target) {
  return std::find(targets.begin(), targets.end(), target) != targets.end();
}

void add(std::vector<RenderTarget>& targets, const std::optional<RenderTarget>& target) {
  if (target && !holds(targets, target)) targets.push_back(*target);
}

}  // namespace

void TargetHistory::record(const Picture& frame) {
  std::vector<RenderTarget> used;
  for (const Batch& batch : frame.batches) {
    add(used, batch.destination);
    add(used, batch.source);
  }
  for (const RenderTarget& target : used) {
    // A target that the last frame did not use gets a clearing without vertices first, so nothing
    // it held before shows through.
    if (holds(lasting_, target)) continue;
    strokes_.push_back({.batch = {.destination = target, .clear = Paint{kBlack, 0}}});
  }

  bool something_went = used != lasting_;
  lasting_ = std::move(used);
  for (const Batch& batch : frame.batches) {
    if (!batch.destination) continue;
    const Vertex* const first = frame.vertices.data() + batch.first_vertex;
    strokes_.push_back({batch, {first, first + batch.vertex_count}});
    if (batch.clear) something_went = true;
  }
  if (something_went) forget_what_cannot_show();
}

Picture TargetHistory::replay() const {
  Picture picture;
  for (const Stroke& stroke : strokes_) {
    picture.batches.push_back(stroke.batch);
    // Counts from the start of the joined vertices, so it must be set before this stroke's own are
    // added.
    picture.batches.back().first_vertex = picture.vertices.size();
    picture.vertices.insert(picture.vertices.end(), stroke.vertices.begin(), stroke.vertices.end());
  }
  return picture;
}

/// Going back in time, a target matters until its last clearing, and so does all it was painted
/// from.
void TargetHistory::forget_what_cannot_show() {
  std::vector<RenderTarget> wanted = lasting_;
  std::vector<Stroke> kept;
  for (auto stroke = strokes_.rbegin(); stroke != strokes_.rend(); ++stroke) {
    const Batch& batch = stroke->batch;
    if (!holds(wanted, batch.destination)) continue;
    // If B lasts and was cleared and painted from A, B's older strokes can go, but A's must stay,
    // even if A itself is no longer in use.
    if (batch.clear) std::erase(wanted, batch.destination);
    add(wanted, batch.source);
    kept.push_back(std::move(*stroke));
  }
  std::reverse(kept.begin(), kept.end());
  strokes_ = std::move(kept);
}

}  // namespace radidode
