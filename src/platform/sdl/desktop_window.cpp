/*
 * Runs the player's window on top of SDL: its size and place, full screen, message boxes and icon.
 * Sizes and corners mean the window's inside, so `usable_area` takes the frame off the display's
 * free area, and `room` and `place` clamp to what is left. The last known frame stays in
 * `borders_`, and the size and corner from before full screen in `windowed_`, because SDL may not
 * give them right after the switch.
 */
#include "platform/sdl/desktop_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include <glm/common.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace radidode::sdl {
namespace {

constexpr Pixels kOnePixel{1, 1};

Pixels query(void (*getter)(SDL_Window*, int*, int*), SDL_Window* window) {
  Pixels answer{};
  getter(window, &answer.x, &answer.y);
  return answer;
}

/// Standard error is watched when it is a terminal or a pipe, and not when a launcher set it up.
bool is_standard_error_watched() {
  struct stat status {};
  return isatty(STDERR_FILENO) != 0 ||
         (fstat(STDERR_FILENO, &status) == 0 && S_ISFIFO(status.st_mode));
}

}  // namespace

DesktopWindow::DesktopWindow(const Assets& assets, const std::string& title, Pixels size,
                             Pixels smallest)
    : window_(GlWindow::Where::on_screen, title.c_str(), size) {
  SDL_SetWindowMinimumSize(handle(), smallest.x, smallest.y);
  if (std::optional<Image> icon = read_png(assets.folder / "icon.png")) set_icon(std::move(*icon));
  SDL_GL_SetSwapInterval(1);
  // The window was made at the size asked for; this shrinks it if the display has less room.
  resize(size);
}

Pixels DesktopWindow::size() const {
  return glm::max(query(SDL_GetWindowSize, handle()), kOnePixel);
}

void DesktopWindow::resize(Pixels size) {
  if (is_full_screen()) return;
  const Pixels granted = glm::clamp(size, kOnePixel, room());
  if (granted == this->size()) return;
  // Half the difference goes to each side, so the middle stays put: from 800 to 600 wide, the left
  // edge moves 100 to the right. `place` may still shift the result to fit the display.
  place(granted, position() + (this->size() - granted) / 2);
}

Pixels DesktopWindow::room() const {
  const SDL_Rect area = usable_area();
  // Never below one pixel, or the clamps that use this as their upper bound would have it under
  // their lower one.
  return glm::max(Pixels{area.w, area.h}, kOnePixel);
}

void DesktopWindow::place(Pixels size, Pixels corner_wished) {
  const SDL_Rect area = usable_area();
  const Pixels corner{area.x, area.y};
  const Pixels granted = glm::clamp(size, kOnePixel, room());
  // The far limit leaves room for the whole window: in an area 1000 wide that starts at 0, a
  // window 800 wide may begin at 0 to 200, so a wish for 300 becomes 200.
  const Pixels at = glm::clamp(corner_wished, corner, corner + room() - granted);
  SDL_SetWindowSize(handle(), granted.x, granted.y);
  SDL_SetWindowPosition(handle(), at.x, at.y);
}

Pixels DesktopWindow::position() const { return query(SDL_GetWindowPosition, handle()); }

Pixels DesktopWindow::display_size() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle()), &bounds) != 0) return size();
  return {bounds.w, bounds.h};
}

bool DesktopWindow::is_full_screen() const {
  // The flag for desktop full screen contains this bit, so the test covers both kinds of full
  // screen.
  return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::set_full_screen(bool full) {
  if (full == is_full_screen()) return;
  // Noted before the switch: in full screen `borders` gives none, and position and size are those
  // of the full screen.
  if (full) {
    borders_ = borders();
    windowed_ = {position(), size()};
  }
  SDL_SetWindowFullscreen(handle(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back as the window that was, wholly where the display can show it. What the window says of
  // itself now may still be the full screen's.
  if (!full) place(windowed_.size, windowed_.corner);
}

void DesktopWindow::show_message(std::string_view text) {
  // A string_view need not end in a zero, as SDL's text must, hence the copy.
  const std::string message(text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(handle()),
                               message.c_str(), handle()) != 0) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

bool DesktopWindow::ask_question(std::string_view text) {
  constexpr int kNo = 0;
  constexpr int kYes = 1;
  constexpr std::array<SDL_MessageBoxButtonData, 2> kButtons = {{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
  }};
  const std::string question(text);
  const SDL_MessageBoxData box{
      .flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      .window = handle(),
      .title = SDL_GetWindowTitle(handle()),
      .message = question.c_str(),
      .numbuttons = kButtons.size(),
      .buttons = kButtons.data()};
  int answer = kNo;
  // Only a pressed Yes counts, so a box that cannot be shown means No.
  return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kYes;
}

bool DesktopWindow::is_visible() const {
  return (SDL_GetWindowFlags(handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Pixels DesktopWindow::drawable_size() const { return query(SDL_GL_GetDrawableSize, handle()); }

void DesktopWindow::set_icon(Image icon) {
  constexpr int kBytes = sizeof(Image::Rgba);
  // The surface borrows the pixels of `icon` and is gone before them. SDL keeps a copy of its own
  // for the window.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 8 * kBytes,
                                         icon.size.x * kBytes, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(handle(), surface.get());
}

SDL_Rect DesktopWindow::usable_area() const {
  SDL_Rect area{0, 0, size().x, size().y};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(handle()), &area);
  const Borders frame = borders();
  if (frame != Borders{}) borders_ = frame;
  // Just out of full screen, the frame may not be back yet; it will be as it was.
  const Borders& sure = frame == Borders{} ? borders_ : frame;
  // A display of 1920 by 1080 without panels, and a frame that is just a title bar 30 high, give a
  // corner of 0, 30 and a size of 1920 by 1050.
  return {area.x + sure.left, area.y + sure.top, area.w - sure.left - sure.right,
          area.h - sure.top - sure.bottom};
}

DesktopWindow::Borders DesktopWindow::borders() const {
  Borders frame;
  if (is_full_screen() || SDL_GetWindowBordersSize(handle(), &frame.top, &frame.left, &frame.bottom,
                                                   &frame.right) != 0) {
    return {};
  }
  return frame;
}

void report_fatal_error(const char* title, const char* text) {
  std::fprintf(stderr, "%s\n", text);
  // The box appears only when the line above is likely to go unread, so somebody at a terminal is
  // not held up by it.
  if (!is_standard_error_watched()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
  }
}

}  // namespace radidode::sdl
