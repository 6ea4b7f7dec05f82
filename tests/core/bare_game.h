#pragma once

#include <gmock/gmock.h>

#include "core/game.h"
#include "core/hand/hand.h"
#include "core/stage.h"
#include "platform/common/memory_files.h"
#include "platform/headless/headless_host.h"

namespace radidode {

/// The core by itself: every scene holds only its hand, and an overlay is only its kind.
class BareGame : public testing::Test, public Stage {
 protected:
  /// Starts, or starts again, in 2D and without the menu.
  void start(const HeadlessSettings& settings = {}) {
    files.contents.try_emplace("options.ini", "[Options]\n3D=0");
    game.reset();
    host.emplace(files, settings);
    game.emplace(*host, *this);
    game->close(Overlay::main_menu);
    wait(3);
  }

  void wait(int frames) {
    for (int i = 0; i < frames; ++i) host->run_frame(*game);
  }
  void move(Vec2 point) { host->send(PointerMoved{0, point}); }
  void button(bool down) { host->send(ButtonChanged{.down = down}); }
  /// Takes 4 frames; the release is in the last.
  void tap(Vec2 point) {
    move(point);
    button(true);
    button(false);
    wait(4);
  }
  void key(Key key) {
    host->send(KeyChanged{key, true});
    host->send(KeyChanged{key, false});
    wait(2);
  }
  void enter(Scene scene) {
    game->go_to(scene);
    wait(3);
  }

  GameState& state() { return game->state; }
  std::vector<std::string> texts() const {
    std::vector<std::string> shown;
    for (const ShownText& each : game->picture().texts) shown.push_back(each.text);
    return shown;
  }
  void click(std::string_view text) {
    for (const ShownText& each : game->picture().texts) {
      if (each.text == text) return tap(each.centre);
    }
    ADD_FAILURE() << "Nothing reads " << text;
  }

  MemoryFiles files;
  std::optional<HeadlessHost> host;
  std::optional<Game> game;

 private:
  void spawn_hand(Game& in) override { in.world.spawn<Hand>({}); }
  void populate(Game& /*game*/) override {}
  void rebuild_garden(Game& /*game*/, const GardenData& /*garden*/) override {}
  void open(Game& in, Overlay overlay) override { in.world.spawn<OverlayEntity>({}, overlay); }
  Handle<Entity> create_backdrop(Game& /*game*/) override { return {}; }
  void take_out(Game& /*game*/, const VazudRecord& /*creature*/) override {}
  void take_out(Game& /*game*/, const Packed<FruitRecord>& /*fruit*/) override {}
  void take_out(Game& /*game*/, const Packed<ItemRecord>& /*item*/) override {}
};

}  // namespace radidode
