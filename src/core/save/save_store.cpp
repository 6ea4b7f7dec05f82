/*
 * Loads and writes the game's two ini files and gathers their failures into one message box. A
 * load reads a file, parses its usable part, calls `keep_as_damaged` on a damaged one, and falls
 * back on defaults where nothing could be read. Failures pass through `note`, which queues them,
 * and `tell`, which shows the queue. `write_saved` only queues, so `write_options` has to follow
 * it before the player hears of a failed save.
 */
#include "core/save/save_store.h"

#include <algorithm>

#include <fmt/core.h>

namespace radidode {
namespace {

/// Of a file read only in part, up to its last whole line, which the reader takes as a file cut
/// short. Taking a file apart costs some 60 bytes a line, which the bound on reading keeps small.
std::string_view readable_part(std::string_view text, bool cut) {
  if (!cut) return text;
  const std::size_t last_line_end = text.rfind('\n');
  // Cut inside its third line, a text keeps its first two with their line ends; with no line end
  // at all nothing is kept, since even the first line may be broken off.
  return text.substr(0, last_line_end == std::string_view::npos ? 0 : last_line_end + 1);
}

}  // namespace

SaveStore::SaveStore(Host& host)
    : host_(host), savefile_(host.files(), "savefile.ini"), options_(host.files(), "options.ini") {}

void SaveStore::load(const SaveDefaults& defaults) {
  const std::optional<std::string>& text = savefile_.read();
  if (const auto& reason = savefile_.lock_reason()) {
    note(savefile_, "open", *reason);
    tell();
  }
  has_savefile_ = text.has_value();
  const std::string_view whole = text ? *text : std::string_view();
  const std::string_view part = readable_part(whole, savefile_.was_cut());
  Parsed<SaveData> parsed = read_save(part, defaults);
  // No save is ever blank: a blank file is one that lost all it held.
  const bool blank = text && text->find_first_not_of(" \t\r\n") == std::string::npos;
  // Damage does not stop the load: whatever was parsed still becomes `saved`.
  if (parsed.damaged || blank || savefile_.was_cut()) savefile_.keep_as_damaged();
  saved = std::move(parsed.content);
}

void SaveStore::write_saved() {
  if (const auto failure = savefile_.write(write_save(saved))) note(savefile_, "save", *failure);
}

Options SaveStore::load_options() {
  const std::optional<std::string>& text = options_.read();
  const std::string_view whole = text ? *text : std::string_view();
  const std::string_view part = readable_part(whole, options_.was_cut());
  const Parsed<Options> parsed = read_options(part, host_.platform());
  if (parsed.damaged || options_.was_cut()) options_.keep_as_damaged();
  return parsed.content;
}

void SaveStore::write_options(const Options& options) {
  if (const auto failure = options_.write(radidode::write_options(options))) {
    note(options_, "save", *failure);
  }
  tell();
}

void SaveStore::note(const GuardedFile& file, std::string_view verb, const std::string& reason) {
  // A file is known by its address, and once noted it stays silent for the rest of the run.
  if (std::find(named_.begin(), named_.end(), &file) != named_.end()) return;
  named_.push_back(&file);
  untold_.push_back({&file, std::string(verb), reason});
}

void SaveStore::tell() {
  if (untold_.empty()) return;
  std::string lines;
  for (auto first = untold_.begin(); first != untold_.end();) {
    std::string names = first->file->name();
    auto next = first + 1;
    // Only neighbours with the same verb and reason share a line, their names joined by "and".
    for (; next != untold_.end() && next->verb == first->verb && next->reason == first->reason;
         ++next) {
      names += " and " + next->file->name();
    }
    lines += fmt::format("Could not {} {}: {}.\n", first->verb, names, first->reason);
    first = next;
  }
  // Counted before the queue is emptied, since the closing words depend on it.
  const bool several = untold_.size() > 1;
  untold_.clear();
  host_.window().show_message(fmt::format(
      "{}\n{} You can go on playing, but until this is put right your progress may be lost when "
      "you quit.",
      lines, several ? "The files are left as they were." : "The file is left as it was."));
}

}  // namespace radidode
