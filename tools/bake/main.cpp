// Packs the rendered pictures and the typeface into atlas pages, and writes their index.

#include <future>
#include <set>

#include "bake/atlas_builder.h"
#include "bake/error.h"
#include "bake/picture_check.h"
#include "bake/png_file.h"
#include "bake/text.h"
#include "engine/atlas_file.h"

namespace radidode::bake {
namespace {

namespace fs = std::filesystem;

struct Paths {
  fs::path sources;  ///< Holds sprites.txt and pictures/.
  fs::path renders;  ///< Holds a PNG for each picture.
  fs::path font;
  fs::path output;
};

// Frames are stored under the name of the row that owns them; a row that shares a picture finds
// them by the owner's name.
Pictures load_pictures(const std::vector<SpriteRow>& rows, const fs::path& renders) {
  Pictures pictures;
  for (const SpriteRow& row : rows) {
    if (!row.has_own_picture()) continue;
    const fs::path file = renders / (row.name + ".png");
    std::optional<Image> strip = read_png(file);
    if (!strip) throw Error("cannot read {}", file.string());
    pictures[row.name] = cut_frames(std::move(*strip), row.info.frame_count);
  }
  return pictures;
}

void write_pages(const BakedAtlas& baked, const fs::path& output) {
  fs::create_directories(output / "pages");
  // Whatever lies in the folder counts as stale until a page of this bake claims it. Both sides
  // build their paths from the same output folder, so equal files compare equal.
  std::set<fs::path> stale(fs::directory_iterator(output / "pages"), {});
  std::vector<std::future<void>> jobs;
  for (std::size_t i = 0; i < baked.pages.size(); ++i) {
    const fs::path file = output / baked.index.pages[i].file;
    stale.erase(file);
    // The job gets its own copy of the path but only a reference to the page, which works because
    // the atlas outlives the jobs.
    jobs.push_back(std::async(std::launch::async, update_png, file, std::cref(baked.pages[i])));
  }
  // A job's exception comes out of get, so a failed write ends the bake before an old page is
  // removed.
  for (auto& job : jobs) job.get();
  for (const fs::path& file : stale) fs::remove(file);
}

void bake(const Paths& paths) {
  const auto rows = parse_sprite_table(read_file(paths.sources / "sprites.txt"));
  // The sources are checked before the slow work, so a mismatch shows up before anything is
  // rendered, packed or written.
  check_pictures(rows, paths.sources / "pictures");

  // The typeface renders on a thread of its own while the pictures load; if it fails, the
  // exception appears where its result is fetched.
  auto letters = std::async(std::launch::async, render_typeface, paths.font);
  const Pictures pictures = load_pictures(rows, paths.renders);
  const BakedAtlas baked = build_atlas(rows, pictures, letters.get());
  for (const std::string& notice : baked.notices) fmt::print("notice: {}\n", notice);

  write_pages(baked, paths.output);
  // The index is written last, so a failure among the pages leaves no new index that names them.
  write_file(paths.output / "atlas.txt", write_atlas(baked.index));
}

}  // namespace
}  // namespace radidode::bake

// Exceptions of the bake, even those from its jobs, end in the handler below as a message and exit
// status 1.
int main(int argc, char** argv) try {
  using namespace radidode::bake;
  if (argc != 5) throw Error("usage: radidode-bake SOURCES RENDERS FONT OUTPUT");
  bake({.sources = argv[1], .renders = argv[2], .font = argv[3], .output = argv[4]});
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
