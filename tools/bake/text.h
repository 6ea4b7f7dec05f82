#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace radidode::bake {

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, std::string_view content);

/// The non-empty pieces between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

/// Exactly `count` numbers between the separators, or an Error.
std::vector<double> parse_numbers(std::string_view text, std::string_view separators,
                                  std::size_t count);

}  // namespace radidode::bake
