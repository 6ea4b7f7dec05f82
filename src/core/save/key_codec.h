#pragma once

// A file's layout is one function that names every section, key, field and default. Given a
// `KeyReader` it reads the file, given a `KeyWriter` it writes it, so the two cannot disagree.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/ini.h"
#include "engine/color.h"
#include "engine/date_time.h"

namespace radidode {

/// The pieces of a key, joined; "#" stands for the row's number.
using KeyName = std::initializer_list<std::string_view>;

enum class RowOrder {
  rising,  ///< Then `Size`.
  falling  ///< After `Size`; an empty list has no section.
};

class KeyCursor {
 public:
  int row() const { return row_; }

 protected:
  void go_to_row(int number);
  void append_key(std::string& out, KeyName name) const;

 private:
  int row_ = 0;
  std::string row_digits_;
};

class KeyWriter : public KeyCursor {
 public:
  std::string text;

  void section(std::string_view name);

  template <class Field, class Fallback>
  void key(KeyName name, const Field& field, const Fallback& /*fallback*/) {
    put(name, field);
  }

  /// A key that an older game does not know and takes for damage. It is written only when it
  /// holds more than its default, so that such a game reads most saves as whole.
  template <class Field, class Fallback>
  void newer_key(KeyName name, const Field& field, const Fallback& fallback) {
    if (field != fallback) put(name, field);
  }

  template <class Record, class Layout>
  void rows(std::string_view name, const std::vector<Record>& list, std::size_t /*most*/,
            Layout layout, RowOrder order = RowOrder::rising) {
    const bool rising = order == RowOrder::rising;
    const auto size = static_cast<int>(list.size());
    if (!rising && size == 0) return;
    section(name);
    if (!rising) put({"Size"}, size);
    for (int i = 1; i <= size; ++i) {
      go_to_row(rising ? i : size + 1 - i);
      layout(*this, list[row() - 1]);
    }
    if (rising) put({"Size"}, size);
  }

 private:
  void put(KeyName name, const std::string& value);
  void put(KeyName name, double value);
  void put(KeyName name, Color value) { put(name, value.packed()); }
  void put(KeyName name, DateTime value) { put(name, value.days); }

  template <class Kind>
  requires std::is_enum_v<Kind>
  void put(KeyName name, Kind value) { put(name, static_cast<int>(value)); }

  template <class Value>
  void put(KeyName name, const std::optional<Value>& value) {
    if (value) put(name, *value);
  }
};

class KeyReader : public KeyCursor {
 public:
  explicit KeyReader(std::string_view text) : document_(text) {}

  /// Once the layout has run. What was cut or left out counts too.
  bool found_damage() const {
    return lost_a_size_ || cut_a_text_ || left_out_rows_ || document_.has_unused_content();
  }

  void section(std::string_view name) { section_ = &document_.section(name); }

  template <class Field, class Fallback>
  void key(KeyName name, Field& field, const Fallback& fallback) {
    IniDocument::Value* value = find(name);
    last_key_whole_ = value != nullptr && !value->cut_off;
    if (value != nullptr && get(value->written, field)) {
      value->used = true;
    } else {
      field = fallback;
    }
  }

  template <class Field, class Fallback>
  void newer_key(KeyName name, Field& field, const Fallback& fallback) {
    key(name, field, fallback);
  }

  /// Keeps the first `most` rows. Any beyond mark the file as damaged, so that its copy keeps
  /// them.
  template <class Record, class Layout>
  void rows(std::string_view name, std::vector<Record>& list, std::size_t most, Layout layout,
            RowOrder /*order*/ = RowOrder::rising) {
    section(name);
    const RowNumbers rows = possible_rows();
    for (const int number : rows.numbers) {
      go_to_row(number);
      const int found_before = keys_found_;
      layout(*this, list.emplace_back());
      // A list loses its size when the file is cut short. Then only the rows that reach their
      // last key are whole; the one the cut went through, or a number that only looked like a
      // row's, is left out.
      if (keys_found_ == found_before || (rows.size_lost && !last_key_whole_)) {
        list.pop_back();
      } else if (list.size() > most) {
        list.pop_back();
        left_out_rows_ = true;
        return;
      }
    }
  }

 private:
  struct RowNumbers {
    std::vector<int> numbers;  ///< Rising.
    bool size_lost = false;
  };

  IniDocument::Value* find(KeyName name);
  /// The numbers up to `Size`, or any without it, that some key of the section could belong to.
  RowNumbers possible_rows();

  bool get(std::string_view written, std::string& field);
  static bool get(std::string_view written, double& field);
  static bool get(std::string_view written, int& field);
  static bool get(std::string_view written, bool& field);
  static bool get(std::string_view written, Color& field);
  static bool get(std::string_view written, DateTime& field) { return get(written, field.days); }

  template <class Kind>
  requires std::is_enum_v<Kind>
  static bool get(std::string_view written, Kind& field) {
    int number = 0;
    if (!get(written, number)) return false;
    field = static_cast<Kind>(number);
    return true;
  }

  template <class Value>
  static bool get(std::string_view written, std::optional<Value>& field) {
    return get(written, field.emplace());
  }

  IniDocument document_;
  IniDocument::Section* section_ = nullptr;
  std::string key_;
  int keys_found_ = 0;
  bool last_key_whole_ = false;
  bool lost_a_size_ = false;
  bool cut_a_text_ = false;
  bool left_out_rows_ = false;
};

}  // namespace radidode
