#pragma once

#include "engine/host.h"
#include "platform/web/input_listener.h"

namespace radidode::web {

/// A canvas that fills the page, with its WebGL 2 context current. Sizes are in CSS pixels.
class WebWindow final : public Window {
 public:
  /// Throws PlatformError.
  explicit WebWindow(InputListener& input);

  /// Takes the size that the page has now.
  void measure();
  /// Gives the canvas a pixel for each of the display's, which wipes it. Answers how many.
  Pixels fit_canvas();

  Pixels size() const override { return size_; }
  void resize(Pixels) override {}
  Pixels position() const override { return {}; }
  Pixels display_size() const override { return size_; }
  bool is_full_screen() const override;
  void set_full_screen(bool full) override;

  void show_message(std::string_view text) override;
  bool ask_question(std::string_view text) override;

 private:
  InputListener& input_;
  Pixels size_{};
  Pixels canvas_size_{};
};

}  // namespace radidode::web
