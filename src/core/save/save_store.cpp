#include "core/save/save_store.h"

#include <fmt/core.h>

namespace radidode {

SaveStore::SaveStore(Host& host)
    : host_(host), savefile_(host.files(), "savefile.ini"), options_(host.files(), "options.ini") {}

void SaveStore::load(const SaveDefaults& defaults) {
  const std::optional<std::string>& text = savefile_.read();
  if (const auto& reason = savefile_.lock_reason()) report(savefile_, "open", *reason);
  has_savefile_ = text.has_value();
  Parsed<SaveData> parsed = read_save(text ? *text : std::string_view(), defaults);
  if (parsed.damaged) savefile_.keep_as_damaged();
  saved = std::move(parsed.content);
}

void SaveStore::write_saved() {
  if (const auto failure = savefile_.write(write_save(saved))) report(savefile_, "save", *failure);
}

Options SaveStore::load_options() {
  const Parsed<Options> parsed = read_options(options_.read().value_or(""), host_.platform());
  if (parsed.damaged) options_.keep_as_damaged();
  return parsed.content;
}

void SaveStore::write_options(const Options& options) {
  if (const auto failure = options_.write(radidode::write_options(options))) {
    report(options_, "save", *failure);
  }
}

void SaveStore::report(const GuardedFile& file, std::string_view verb, const std::string& reason) {
  // One box a run; but one about the options must not hide a different threat to the garden.
  const bool is_savefile = &file == &savefile_;
  if (reported_reason_ && (savefile_reported_ || !is_savefile || reason == *reported_reason_)) {
    return;
  }
  reported_reason_ = reason;
  savefile_reported_ = is_savefile;
  host_.window().show_message(
      fmt::format("Could not {} {}: {}.\n\nThe file is left as it was. You can go on playing, but "
                  "until this is put right your progress may be lost when you quit.",
                  verb, file.name(), reason));
}

}  // namespace radidode
