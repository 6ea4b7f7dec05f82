#pragma once

#include <string>
#include <string_view>

namespace radidode {

/// Removes the first character from `text`, which must not be empty, and answers it. A byte that
/// starts no character counts as one replacement character.
char32_t take_character(std::string_view& text);

std::size_t character_count(std::string_view text);

void remove_last_character(std::string& text);

}  // namespace radidode
