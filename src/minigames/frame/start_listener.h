#pragma once

namespace radidode {

/// An entity that wants to know when "Start Game!" is pressed.
class StartListener {
 public:
  virtual ~StartListener() = default;

  /// The start overlay has gone and everything is unfrozen.
  virtual void start_pressed() = 0;
};

}  // namespace radidode
