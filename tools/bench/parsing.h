#pragma once

#include <functional>
#include <string_view>

/// Times the parse of texts such as a download or a damaged disk may hand the game: lists of more and more empty
/// records, and a stored file of the largest size that is read. Each figure goes to `report` with its name.
void MeasureParsing(const std::function<void(std::string_view name, double value)>& report);
