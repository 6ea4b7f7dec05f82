#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/atlas.h"
#include "engine/date_time.h"
#include "engine/input.h"
#include "engine/picture.h"

namespace radidode {

inline constexpr int kFramesPerSecond = 60;

enum class System { gnu_linux, windows, android, ios, tizen, other };

struct Platform {
  System system = System::gnu_linux;
  bool in_browser = false;
  bool touch_screen = false;  ///< Known in a browser only.

  /// Also in a phone's browser.
  bool is_phone() const { return system == System::android || system == System::ios; }
  /// Installed on the phone: only an app can send notifications or draw in 3D there.
  bool is_phone_app() const { return is_phone() && !in_browser; }
  bool is_desktop() const { return !in_browser && !is_phone() && system != System::tizen; }
};

struct FileContents {
  enum class Status { read, missing, unreadable };

  Status status = Status::missing;
  std::string text;    ///< When read.
  std::string reason;  ///< When unreadable.
  bool cut = false;    ///< More lay beyond the text, which was read only in part.
};

/// The player's own files.
class Files {
 public:
  virtual ~Files() = default;

  virtual FileContents read(std::string_view name) = 0;
  /// All or nothing: whatever happens, the file is the old one or the new one, whole.
  /// Answers why it failed, if it did.
  [[nodiscard]] virtual std::optional<std::string> replace(std::string_view name,
                                                           std::string_view text) = 0;

  /// The first `most` bytes of the file at most, so that no file, however large, fills the
  /// memory. Files on a disk read no more than that.
  virtual FileContents read_start(std::string_view name, std::size_t most) {
    FileContents contents = read(name);
    if (contents.text.size() > most) {
      contents.text.resize(most);
      contents.cut = true;
    }
    return contents;
  }
  /// Keeps a whole copy of the file under another name, all or nothing, however large it is.
  /// Answers why it failed, if it did.
  [[nodiscard]] virtual std::optional<std::string> copy(std::string_view from,
                                                        std::string_view to) {
    FileContents contents = read(from);
    if (contents.status != FileContents::Status::read) {
      return contents.reason.empty() ? "the file is gone" : contents.reason;
    }
    return replace(to, contents.text);
  }
};

/// Names are those of the baked files, without folder or ending.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Loops from its start, in place of any other piece. An empty name stops the music.
  virtual void play_music(std::string_view name) = 0;
  virtual void play_sound(std::string_view name) = 0;
  virtual bool is_playing(std::string_view sound) const = 0;
  virtual void set_master_gain(double gain) = 0;
};

/// Sizes are in the units of pointer positions, whatever the pixel density.
class Window {
 public:
  virtual ~Window() = default;

  /// Never less than 1 by 1.
  virtual Pixels size() const = 0;
  /// A wish: a phone, a browser or a full screen keeps its size.
  virtual void resize(Pixels size) = 0;
  virtual Pixels position() const = 0;
  /// In a browser, the page.
  virtual Pixels display_size() const = 0;
  virtual bool is_full_screen() const = 0;
  virtual void set_full_screen(bool full) = 0;

  /// Modal boxes.
  virtual void show_message(std::string_view text) = 0;
  virtual bool ask_question(std::string_view text) = 0;
};

/// All that a game sees of the machine: same seed, clock, files and input, same game.
class Host {
 public:
  virtual ~Host() = default;

  virtual Platform platform() const = 0;
  virtual DateTime now() const = 0;
  virtual std::uint64_t random_seed() = 0;
  virtual const Atlas& atlas() const = 0;
  /// What has happened since the last call.
  virtual std::vector<InputEvent> take_input() = 0;

  virtual Files& files() = 0;
  virtual Audio& audio() = 0;
  virtual Window& window() = 0;
};

/// All that a machine sees of the game.
class Program {
 public:
  virtual ~Program() = default;

  virtual void run_frame() = 0;
  /// What the last frame drew.
  virtual const Picture& picture() const = 0;
  /// The program may be killed without another word: it saves what it can.
  virtual void suspend() = 0;
  /// The player closed the window. The program ends before this returns.
  virtual void quit() = 0;
  virtual bool has_ended() const = 0;
};

}  // namespace radidode
