/*
 * Finds the game's files from where the program is installed, reads the atlas and serves texts and
 * images from that folder. Loading throws if the atlas or one of its pages is missing, so a broken
 * installation shows before anything is drawn from it.
 */
#include "platform/common/assets.h"

#include <system_error>
#include <utility>

#include "engine/atlas_file.h"
#include "platform/common/folder_files.h"
#include "platform/common/platform_error.h"
#include "platform/common/system_fonts.h"

namespace radidode {
namespace {

constexpr std::string_view kAtlasFile = "atlas.txt";

// Two parents strip the program's name and its folder: /opt/game/bin/play gives /opt/game. If the
// link cannot be read the result is empty, and the search falls to the working folder.
std::filesystem::path installation_folder() {
  std::error_code ignored;  // The file that then cannot be found is reported.
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

Assets Assets::load(const std::filesystem::path& folder, ImageReader read_image,
                    std::unique_ptr<LetterSource> letters) {
  Assets assets{.folder = folder, .read_image = read_image};
  const std::optional<std::string> table = assets.text(kAtlasFile);
  std::optional<Atlas> atlas = table ? read_atlas(*table) : std::nullopt;
  // A table that cannot be parsed is reported like a missing one. The call throws, so atlas holds
  // a value below.
  if (!atlas) report_missing(folder / kAtlasFile);
  assets.atlas = std::move(*atlas);

  // Pages are read on first use, which is too late to find one missing.
  for (const AtlasPage& page : assets.atlas.pages) {
    std::error_code ignored;
    if (!std::filesystem::exists(folder / page.file, ignored)) report_missing(folder / page.file);
  }
  if (letters) {
    assets.atlas.typeface.more = std::make_shared<GlyphPages>(assets.atlas, std::move(letters));
  }
  return assets;
}

// Loads on the first call and keeps the result; if loading throws, the next call tries again.
const Assets& Assets::installed() {
  static const Assets assets = load(installation_folder() / "share" / "radidode", read_png,
                                    system_fonts());
  return assets;
}

// Hands a failed read back as an empty result, whereas image() throws.
std::optional<std::string> Assets::text(std::string_view file) const {
  FileContents contents = FolderFiles(folder).read(file);
  if (contents.status != FileContents::Status::read) return std::nullopt;
  return std::move(contents.text);
}

Image Assets::image(std::string_view file) const {
  std::optional<Image> image = read_image(folder / file);
  if (!image) report_missing(folder / file);
  return std::move(*image);
}

void report_missing(const std::filesystem::path& file) {
  throw PlatformError("The game's file " + file.string() + " is missing or damaged.");
}

}  // namespace radidode
