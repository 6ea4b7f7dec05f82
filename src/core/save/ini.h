#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace radidode {

/// An INI text taken apart. It refers to the text, which must outlive it.
class IniDocument {
 public:
  struct Value {
    std::string_view written;  ///< As it stands after the equals sign.
    bool used = false;         ///< Set by whoever could make sense of it.
    bool cut_off = false;      ///< The text ends in it, with no line end: it may have been cut.
  };
  using Section = std::unordered_map<std::string_view, Value>;

  explicit IniDocument(std::string_view text);

  Section& section(std::string_view name) { return sections_[name]; }

  /// Whether writing back what was used would lose a line or a value.
  bool has_unused_content() const;

 private:
  std::unordered_map<std::string_view, Section> sections_;
  bool has_broken_line_ = false;
};

/// Nothing for what is no number or is not finite.
std::optional<double> parse_number(std::string_view written);
/// Quoted or bare. Nothing when the quotes or the escapes are broken.
std::optional<std::string> parse_text(std::string_view written);

/// In the shortest form that reads back exactly.
void append_number(std::string& out, double number);
void append_text(std::string& out, std::string_view text);

}  // namespace radidode
