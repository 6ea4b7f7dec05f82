/*
 * Ties window, renderer, sound, input and files to one program and drives it in a paced loop. Each
 * turn sleeps until the next frame is due, passes on SDL's events, then runs the frames that are
 * due. Input events wait in `input_` until they are fetched through `take_input`, while quitting
 * and suspending reach the program at once.
 */
#include "platform/sdl/desktop_host.h"

#include <chrono>
#include <thread>

#include "platform/common/folder_files.h"
#include "platform/common/frame_pacer.h"
#include "platform/common/machine.h"
#include "platform/common/memory_files.h"
#include "platform/common/platform_error.h"
#include "platform/sdl/page_stream.h"

namespace radidode::sdl {
namespace {

FramePacer::Time steady_time() { return std::chrono::steady_clock::now().time_since_epoch(); }

std::unique_ptr<Files> open_player_folder(const std::string& name) {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", name.c_str()));
  if (folder) {
    auto files = std::make_unique<FolderFiles>(folder.get());
    // A second window would save its own old copy of the garden over what the first one saved.
    if (!files->claim()) {
      throw PlatformError("Your garden is already open in another window. Play on in that one.");
    }
    return files;
  }
  // With nowhere to keep files the game can still be played, and each save says why it failed.
  auto nowhere = std::make_unique<MemoryFiles>();
  nowhere->write_failure = SDL_GetError();
  return nowhere;
}

}  // namespace

// The window brings the OpenGL context that textures need, so it must exist before the renderer.
// Members are built in the order in which the class declares them, whatever the order here.
DesktopHost::DesktopHost(const Assets& assets, const std::string& title, Pixels window_size,
                         Pixels smallest_window)
    : assets_(assets),
      window_(assets, title, window_size, smallest_window),
      renderer_(assets, stream_page),
      mixer_(assets.folder),
      files_(open_player_folder(title)) {
  // The click that brings the window to the front then counts as a click in the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Else an input method would take the game's keys, such as M for the view, as letters.
  SDL_StopTextInput();
}

void DesktopHost::run(Program& program) {
  try {
    loop(program);
  } catch (const PlatformError&) {
    // The program is ended before the error travels on; one that has already ended is not asked
    // again.
    if (!program.has_ended()) program.quit();
    throw;
  }
}

DateTime DesktopHost::now() const { return system_time(); }

std::uint64_t DesktopHost::random_seed() { return fresh_seed(); }

void DesktopHost::loop(Program& program) {
  window_.show();
  FramePacer pacer(steady_time());
  while (!program.has_ended()) {
    // If the next frame is already late, the wait is negative and the sleep returns at once.
    std::this_thread::sleep_for(pacer.next_frame() - steady_time());
    poll_events(program);
    // With three frames due, `due` runs 3, 2, 1: the first two only catch up, and the last is
    // shown if the window is visible.
    for (int due = pacer.take_due_frames(steady_time()); due > 0 && !program.has_ended(); --due) {
      run_frame(program, due == 1 && window_.is_visible());
    }
  }
}

void DesktopHost::poll_events(Program& program) {
  SDL_Event event;
  while (!program.has_ended() && SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      program.quit();
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
      program.suspend();
    } else {
      input_.add(event, window_.size());
    }
  }
}

void DesktopHost::run_frame(Program& program, bool shown) {
  program.run_frame();
  if (program.has_ended()) return;
  follow_typing(program.picture());
  if (shown) {
    renderer_.draw(program.picture(), window_.drawable_size());
    window_.present();
  } else {
    // A frame that is not shown still paints its render targets, since later frames may draw from
    // them.
    renderer_.paint_targets(program.picture());
  }
}

void DesktopHost::follow_typing(const Picture& picture) {
  if (picture.typing_at == typing_at_) return;
  if (!picture.typing_at) {
    SDL_StopTextInput();
  } else {
    const Rect& area = *picture.typing_at;
    SDL_Rect place{static_cast<int>(area.left), static_cast<int>(area.top),
                   static_cast<int>(area.width()), static_cast<int>(area.height())};
    SDL_SetTextInputRect(&place);
    // When typing moves from one place to another, only the rectangle changes and text input keeps
    // running.
    if (!typing_at_) SDL_StartTextInput();
  }
  typing_at_ = picture.typing_at;
}

}  // namespace radidode::sdl
