#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading UTF-8 text the same way in every locale.
namespace Lumo::TextUtils {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What follows the last "/", or all of it.
std::string FileName(std::string_view path);

std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// None unless the whole text, apart from white space around it, is a finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Lumo::TextUtils
