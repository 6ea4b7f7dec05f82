#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/atlas.h"
#include "engine/glyph_pages.h"
#include "platform/common/image.h"

namespace radidode {

/// The folder of baked pictures, shaders and sound. Names of files are relative to it.
struct Assets {
  using ImageReader = std::optional<Image> (*)(const std::filesystem::path& file);

  /// Throws PlatformError unless the atlas and all its pages are there. Letters that the typeface
  /// lacks are drawn from `letters`, when first shown.
  static Assets load(const std::filesystem::path& folder, ImageReader read_image = read_png,
                     std::unique_ptr<LetterSource> letters = nullptr);
  /// Those that came with this executable, wherever it was started from, with the machine's fonts.
  /// Loaded once.
  static const Assets& installed();

  std::optional<std::string> text(std::string_view file) const;
  /// Throws PlatformError if it cannot be read.
  Image image(std::string_view file) const;

  std::filesystem::path folder;
  Atlas atlas;
  ImageReader read_image = nullptr;
};

/// Throws the PlatformError for a file of the game that cannot be used.
[[noreturn]] void report_missing(const std::filesystem::path& file);

}  // namespace radidode
