#pragma once

#include "core/save/save_data.h"
#include "core/ui/sign_menu.h"

namespace radidode {

/// A bush that only stands there, until it is chopped for a few GP.
class DecorativeBush : public GameEntity, public BushRecord, public SignMenu, public Persistent {
 public:
  struct Kind;

 protected:
  explicit DecorativeBush(const Kind& kind);

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;
  void draw_front(DrawList& out) override { draw_menu(out); }

  std::vector<Sign> signs() const override { return {{Spot::top, "Chop"}}; }
  void chosen(Spot /*spot*/) override { ask_to_confirm(); }
  std::string_view question() const override;
  void confirmed() override;
  Rect tap_box() const override;
  bool is_tapped() const override;
  void save_to(GardenData& garden) const override;

  /// In 3D, where the box stands.
  static constexpr double kSunk = 0.1;
  double top() const;

  const Kind& kind_;
};

/// These two line the borders.
class bush_wide : public DecorativeBush {
 public:
  bush_wide();
};

class bush_tall : public DecorativeBush {
 public:
  bush_tall();
};

/// The square one, which grows from a seed.
class bush : public DecorativeBush {
 public:
  bush();
};

}  // namespace radidode
