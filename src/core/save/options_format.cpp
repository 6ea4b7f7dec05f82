// The layout of options.ini.

#include <algorithm>

#include "core/save/key_codec.h"
#include "core/save/save_format.h"

namespace radidode {
namespace {

// Serves both directions: a `KeyReader` fills `options`, while a `KeyWriter` takes them as const
// and ignores the fallbacks. The order of the calls is the order of the keys in the written file.
void options_file(auto& io, auto& options, const Options& defaults) {
  io.section("Options");
  io.key({"3D"}, options.use_3d, defaults.use_3d);
  io.key({"ForceRes"}, options.force_resolution, defaults.force_resolution);
  io.key({"Window_x"}, options.window_x, 0);
  io.key({"Window_y"}, options.window_y, 0);
  io.key({"Volume"}, options.force_volume, defaults.force_volume);
  io.key({"Particles"}, options.show_particles, defaults.show_particles);
  io.key({"Push"}, options.allow_push, defaults.allow_push);
  io.section("Cal");
  io.key({"x"}, options.calg_x, 0);
  io.key({"y"}, options.calg_y, 0);
  io.section("Tutorial");
  io.key({"intro"}, options.intro_shown, false);
  for (std::size_t i = 0; i < options.tutorial_shown.size(); ++i) {
    // Gives `number0`, `number1` and so on, one key for each element of `tutorial_shown`.
    io.key({"number", std::to_string(i)}, options.tutorial_shown[i], false);
  }
}

}  // namespace

Parsed<Options> read_options(std::string_view text, const Platform& platform) {
  constexpr int k1280By720 = 3;
  Options defaults;
  // Changes only the fallback, so a readable `ForceRes` in the file still wins over it.
  if (platform.system == System::windows) defaults.force_resolution = k1280By720;

  KeyReader reader(text);
  Options options;
  options_file(reader, options, defaults);

  // The reader accepts any whole number that fits an int, so the ranges are enforced here: a
  // volume of -5 becomes 0. The key still counts as used, so this does not mark the file as
  // damaged.
  options.force_volume = std::clamp(options.force_volume, 0, Options::kFullVolume);
  options.force_resolution = std::clamp(options.force_resolution, 0, Options::kLastResolution);
  // These overrides come after the layout has run, so they win over whatever the file says.
  if (platform.in_browser || platform.is_phone()) options.use_3d = false;
  if (platform.in_browser) options.force_resolution = Options::kFitScreen;
  return {options, reader.found_damage()};
}

std::string write_options(const Options& options) {
  KeyWriter writer;
  // Empty defaults will do, since `KeyWriter::key` writes each field whatever its fallback is.
  options_file(writer, options, {});
  return std::move(writer.text);
}

}  // namespace radidode
