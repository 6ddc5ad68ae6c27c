#pragma once

/// The keys of values that last for one run.
namespace BufferedData {
inline constexpr char SuccessfulMissionsCount[] = "SuccessfulMissionsCount";
}
