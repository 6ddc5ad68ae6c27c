/*
 * Names the colours that models and pictures share, so that a change here reaches whatever uses
 * the name. The values are compile-time constants, which lets them serve as default arguments, as
 * in Wheel, and build the arrays at the end. Those arrays copy constants defined above them, so a
 * new colour must be defined before a set that lists it. Colours are written as red, green and
 * blue bytes: 0x8FD8FF is 143, 216 and 255.
 */
#pragma once

#include <array>

#include "engine/math/color.h"

/// Every colour of the toy town. Walls are pastel, roofs and toys saturated; nothing is pure black.
namespace Content::Palette {

// Sky and light.
inline constexpr Color kSky = Color::Hex(0x8FD8FF);
inline constexpr Color kNightSky = Color::Hex(0x27357A);
inline constexpr Color kLampLight = Color::Hex(0xFFE28A);
// The one colour here with an alpha of its own. In a plain alpha blend, 0.32 lets about two thirds
// of the ground through: over a red of 124 in the grass, its 35 gives 0.32 * 35 + 0.68 * 124,
// about 96.
inline constexpr Color kShadow = Color::Hex(0x23305E, 0.32f);

// Land and water.
inline constexpr Color kGrass = Color::Hex(0x7CCB5A);
inline constexpr Color kLightGrass = Color::Hex(0x9BDB68);
inline constexpr Color kDarkGrass = Color::Hex(0x5DB653);
inline constexpr Color kLeaf = Color::Hex(0x4DBB57);
inline constexpr Color kLightLeaf = Color::Hex(0xA3DE55);
inline constexpr Color kDarkLeaf = Color::Hex(0x2A9463);
inline constexpr Color kBlossom = Color::Hex(0xFFB3D1);
inline constexpr Color kSand = Color::Hex(0xF7DE9B);
inline constexpr Color kSoil = Color::Hex(0xB9814F);
inline constexpr Color kStraw = Color::Hex(0xF6CD55);
inline constexpr Color kWater = Color::Hex(0x3FB8E6);
inline constexpr Color kShallows = Color::Hex(0x86E3EE);
// From the shallows to here red falls from 134 over 63 to 44 while blue hardly moves, so depth
// reads as a stronger blue and not as grey.
inline constexpr Color kDeepWater = Color::Hex(0x2C97DB);

// Streets.
inline constexpr Color kAsphalt = Color::Hex(0x5B6478);
inline constexpr Color kPavement = Color::Hex(0xE9DFC9);
inline constexpr Color kKerb = Color::Hex(0xFAF5E8);
// Full white, unlike the slightly warm kWhite among the toy colours.
inline constexpr Color kMarking = Color::Hex(0xFFFFFF);

// Materials.
inline constexpr Color kWood = Color::Hex(0xD69A5B);
inline constexpr Color kDarkWood = Color::Hex(0x91603F);
inline constexpr Color kBrick = Color::Hex(0xDC7559);
inline constexpr Color kStone = Color::Hex(0xCFC8BE);
inline constexpr Color kConcrete = Color::Hex(0xBCC3CF);
inline constexpr Color kSteel = Color::Hex(0x8793AB);
inline constexpr Color kChrome = Color::Hex(0xE3EAF4);
inline constexpr Color kTyre = Color::Hex(0x33364D);
inline constexpr Color kGlass = Color::Hex(0xA9E4FA);
inline constexpr Color kDarkGlass = Color::Hex(0x4F8FD0);
inline constexpr Color kGold = Color::Hex(0xFFC21F);

// The three services, and outlines.
inline constexpr Color kTaxi = Color::Hex(0xFFC928);
inline constexpr Color kPolice = Color::Hex(0x2F6FE4);
// Close to kRed but separate, as kPolice is from kBlue, so retuning the toys leaves the services
// alone.
inline constexpr Color kFire = Color::Hex(0xEE4238);
// Portrait uses it twice: for the outline and, with alpha 0, as the colour of samples that nothing
// covers.
inline constexpr Color kInk = Color::Hex(0x2B2D52);

// Toy colours.
inline constexpr Color kWhite = Color::Hex(0xFFFDF7);
inline constexpr Color kRed = Color::Hex(0xF0524A);
inline constexpr Color kOrange = Color::Hex(0xFF9033);
inline constexpr Color kYellow = Color::Hex(0xFFD43B);
inline constexpr Color kGreen = Color::Hex(0x3FBF6B);
inline constexpr Color kTeal = Color::Hex(0x22B8B0);
inline constexpr Color kBlue = Color::Hex(0x3D8BF0);
inline constexpr Color kNavy = Color::Hex(0x39509E);
inline constexpr Color kPurple = Color::Hex(0x9567E0);
inline constexpr Color kPink = Color::Hex(0xFF77AE);

// Pastels.
inline constexpr Color kCream = Color::Hex(0xFFF1D0);
inline constexpr Color kButter = Color::Hex(0xFFE58F);
inline constexpr Color kPeach = Color::Hex(0xFFC79E);
inline constexpr Color kRose = Color::Hex(0xFFB9C4);
inline constexpr Color kLilac = Color::Hex(0xD3BFF7);
inline constexpr Color kPowder = Color::Hex(0xB3DCFA);
inline constexpr Color kMint = Color::Hex(0xB4EDCB);

// Sets to choose from.
inline constexpr std::array kWalls{kCream, kButter, kPeach, kRose, kLilac, kPowder, kMint};
inline constexpr std::array kRoofs{kRed, kOrange, kTeal, kBlue, kPurple};
// The array's length follows from the list, so code that picks by index should ask for its size.
// The roof colours are all in here too; kWhite and kNavy are not.
inline constexpr std::array kToys{kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink};
inline constexpr std::array kFlowers{kRed, kYellow, kPink, kWhite, kPurple};

}  // namespace Content::Palette
