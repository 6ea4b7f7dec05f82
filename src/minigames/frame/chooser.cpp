#include "minigames/frame/chooser.h"

#include "art/chooser.h"
#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/message_box.h"
#include "creatures/deze.h"
#include "minigames/frame/help_texts.h"
#include "services/bulletin/bulletin.h"

namespace radidode {
namespace {

constexpr Vec2 kChoiceSize{256, 256};
constexpr double kSlideStep = 0.1;
constexpr double kOutEnoughToClick = 0.9;
constexpr double kWingsToFly = 0.5;
constexpr int kErrorFrames = 60;

struct Choice {
  Scene minigame;
  Sprite icon;
  Vec2 reach;  ///< Half buttons from the corner, along the one edge that it slides on.
};

constexpr std::array<Choice, 6> kChoices{{
    {Scene::RaceRoom, spr_choose_race, {0, 4}},
    {Scene::rm_Dojo, spr_choose_dojo, {0, 7}},
    {Scene::MiniGame1, spr_choose_rps, {3, 0}},
    {Scene::MiniGame2, spr_choose_fly, {6, 0}},
    {Scene::MiniGame3, spr_choose_slice, {9, 0}},
    {Scene::MiniGame4, spr_choose_slide, {12, 0}},
}};

bool selected_can_fly(const World& world) {
  const Deze* selected = world.find<Deze>([](const Deze& creature) { return creature.sss; });
  return selected != nullptr && selected->wing_size() > kWingsToFly;
}

}  // namespace

Rect GameRoom::icon_box() const {
  const Vec2 icon_size = game().host.atlas()[spr_games_icon].size * state().fit_scale();
  return Rect::at(state().gui_size() - icon_size, icon_size);
}

void GameRoom::step() { game().edge_furniture.add(icon_box()); }

void GameRoom::draw_gui(DrawList& out) {
  // No game is chosen before the player has a name, nor behind the title.
  if (!game().is_open(kModalOrIntroduction)) draw_icon(out);

  // "Next" lies over the icon: letting go of the press that opened the chooser would turn a page.
  const bool pressing = input().left().held || input().left().released;
  if (!pressing && world().exists<GameSelect>()) {
    show_hint_once(game(), Hint::minigames, chooser_pages(),
                   [](const Game& now) { return now.world.exists<GameSelect>(); });
  }
}

void GameRoom::draw_icon(DrawList& out) {
  const Rect box = icon_box();
  out.sprite(spr_games_icon, box.centre(), {.scale = Vec2(state().fit_scale())});
  // A bulletin hides the chooser but not the icon, which still closes it.
  if (pointer_on(*this, box, Overlay::bulletin) && press_of(*this).pressed) toggle_chooser();
}

void GameRoom::toggle_chooser() {
  if (auto* chooser = world().first<GameSelect>()) return chooser->destroy();
  world().spawn<GameSelect>({});
  // The stats panel lies over the chooser's corner: it makes way.
  state().vsout = false;
}

// Behind the icon, so that the buttons come out from under it.
void GameSelect::create() { depth = 1; }

Vec2 GameSelect::place_of(Scene minigame) const {
  const auto* choice = std::find_if(kChoices.begin(), kChoices.end(),
                                    [=](const Choice& each) { return each.minigame == minigame; });
  const Vec2 reach = choice->reach * slid_out_;
  const Vec2 halves = reach.x > 0 ? Vec2(reach.x, 1) : Vec2(1, reach.y);
  return state().gui_size() - halves * kChoiceSize / 2.0 * button_scale();
}

void GameSelect::draw_gui(DrawList& out) {
  // It waits, unseen, under what the icon waits under, and under a board.
  if (game().is_open(kModalOrIntroduction) || game().is_open(Overlay::bulletin)) return;
  if (slid_out_ < 1) slid_out_ += kSlideStep;
  if (world().exists<Deze>()) {
    for (const Choice& choice : kChoices) {
      const Button button{
          .at = place_of(choice.minigame), .scale = button_scale(), .sprite = choice.icon};
      if (button_clicked(*this, out, button) && slid_out_ > kOutEnoughToClick) {
        choose(choice.minigame);
      }
    }
  }
  draw_error(out);
}

void GameSelect::choose(Scene minigame) {
  if (minigame == Scene::RaceRoom) return open_bulletin(game(), BulletinMode::race);
  if (minigame == Scene::rm_Dojo) return open_bulletin(game(), BulletinMode::dojo);
  if (minigame != Scene::MiniGame2 || selected_can_fly(world())) return game().go_to(minigame);
  errormessage = "Selected slime must have wings to play this game!";
  errormessagetime = kErrorFrames;
}

void GameSelect::draw_error(DrawList& out) {
  if (errormessagetime == 0) return;
  --errormessagetime;
  draw_message(game(), out, state().gui_area().centre() - Vec2(0, errormessagetime), errormessage);
}

}  // namespace radidode
