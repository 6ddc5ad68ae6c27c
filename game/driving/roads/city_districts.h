/*
 * Names the city's districts as single bits, so that one value can hold several of them.
 */
#pragma once

#include <array>

/// Bit flags: a tile may lie in several districts. Note that `None` is a bit too.
enum class CityDistricts {
  None = 1,
  Beach = 2,
  Building = 4,
  BusinessCenter = 8,
  Cottages = 16,
  Farm = 32,
  Industrial = 64,
  OldTown = 128,
  Park = 256,
  Port = 512,
};

// Leaves out `None`, so a loop over this meets real districts alone.
inline constexpr std::array kDistricts{CityDistricts::Beach,    CityDistricts::Building, CityDistricts::BusinessCenter,
                                       CityDistricts::Cottages, CityDistricts::Farm,     CityDistricts::Industrial,
                                       CityDistricts::OldTown,  CityDistricts::Park,     CityDistricts::Port};

constexpr CityDistricts operator|(CityDistricts a, CityDistricts b) {
  return CityDistricts{static_cast<int>(a) | static_cast<int>(b)};
}

// One shared bit is enough: Beach | Park is 258, and 258 & 256 is not 0. `None` matches only a set
// that holds its bit.
constexpr bool HasAny(CityDistricts set, CityDistricts wanted) {
  return (static_cast<int>(set) & static_cast<int>(wanted)) != 0;
}
