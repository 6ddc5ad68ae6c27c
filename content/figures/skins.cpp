/*
 * Dresses the shared skeleton: two tables pair species with outfits, and a Tailor turns each
 * pairing into a skin, which is a list of tinted pictures by slot. AddSkins goes through the
 * families first and the costumes after them. TownSkins relies on that order to tell townsfolk
 * from costumes.
 */
#include <array>

#include "content/figures/figures.h"
#include "content/figures/rig.h"
#include "content/palette.h"

namespace Content::Figures {
namespace {

using namespace Palette;

// Colours the brows of all animals, and the closed eyes of those that name no other colour.
constexpr Color kLine = Color::Hex(0x3A2C4A);
constexpr Color kCharcoal = Color::Hex(0x67638A);

struct Species {
  enum class Ears { Upright, Floppy };

  std::string_view folder;  ///< Holds head, face, ear and tail.
  Color paws;
  // A full picture name, not one within `folder`, so that species can share a nose; the pig points
  // to its own.
  std::string_view nose = "face/nose_dark";
  Ears ears = Ears::Upright;
  Color eyelids = kLine;
};

constexpr Species kCat{"cat", Color::Hex(0xFFA94D), "face/nose_pink"};
constexpr Species kGreyCat{"grey_cat", Color::Hex(0xB9C0D8), "face/nose_pink"};
// Named fields here skip the nose and so keep its dark default.
constexpr Species kDog{.folder = "dog", .paws = Color::Hex(0xF2C185), .ears = Species::Ears::Floppy};
constexpr Species kDalmatian{.folder = "dalmatian", .paws = kWhite, .ears = Species::Ears::Floppy};
constexpr Species kBunny{"bunny", Color::Hex(0xFBF2F6), "face/nose_pink"};
constexpr Species kBear{"bear", Color::Hex(0xC4854F)};
constexpr Species kPanda{.folder = "panda", .paws = Color::Hex(0x77729C), .eyelids = kWhite};
constexpr Species kFox{"fox", Color::Hex(0xFF8440)};
constexpr Species kPig{"pig", Color::Hex(0xFFB6C1), "pig/nose"};
constexpr Species kMouse{"mouse", Color::Hex(0xFFCBD8), "face/nose_pink"};
constexpr Species kRaccoon{"raccoon", Color::Hex(0xAAB0C6)};
constexpr Species kWolf{"wolf", Color::Hex(0x8EA3D0)};

/// Garments, shoes and some hats are drawn white and take their colour from here.
struct Outfit {
  // The members' order matters: most outfits below are filled by position, and a field put in
  // between would shift colours and names.
  Color top;
  Color legs = kNavy;
  Color shoes = kDarkWood;
  std::string_view trim;  ///< In clothes/.
  std::string_view hat;   ///< In hats/.
  // White is the tint for hats that bring their own colours.
  Color hatColor = Colors::kWhite;
  bool glasses = false;
  bool headset = false;
  bool mask = false;
};

enum class Role { Papa, Mama, Son, Daughter };

// Makes one skin: the constructor does all the work, and Finish moves the result out of the
// temporary.
class Tailor {
 public:
  Tailor(std::string name, const Species& species, Role role, const Outfit& outfit) : _skin{std::move(name)} {
    const bool wearsDress = role == Role::Mama || role == Role::Daughter;
    AddFur(species);
    AddEyes(species, outfit, wearsDress);
    AddClothes(outfit, wearsDress);
    // Children are the grown-up skeleton scaled down at the root, with the neck scaled up for a
    // bigger head. The head, with ears and hat, comes to 0.76 * 1.13, about 0.86 of a grown-up's.
    if (role == Role::Son || role == Role::Daughter) _skin.proportions = {{Bone::Root, 0.76f}, {Bone::Neck, 1.13f}};
  }

  SkeletonData::Skin Finish() && { return std::move(_skin); }

 private:
  // Gives several slots the same picture. Under the default name it is what AddSlots already
  // shows; under another it waits until a pose asks for that name.
  void Put(std::initializer_list<int> slots, std::string_view picture, Color color = Colors::kWhite,
           std::string_view name = kShown) {
    for (const int slot : slots) _skin.attachments.push_back({slot, std::string(name), Picture(picture), color});
  }

  void AddFur(const Species& species) {
    const std::string folder(species.folder);
    Put({Slot::Head}, folder + "/head");
    Put({Slot::Face}, folder + "/face");
    Put({Slot::Tail}, folder + "/tail");
    Put({Slot::Nose}, species.nose);
    // An upright near ear goes behind the head and a floppy one hangs in front of it. The far ear
    // has one slot for both kinds.
    Put({Slot::FarEar, species.ears == Species::Ears::Floppy ? Slot::NearEarInFront : Slot::NearEarBehind},
        folder + "/ear");
    // These are the words for Arm::paw. The far paw needs its pictures both behind and in front of
    // the head, as Puppeteer switches between the two.
    for (const std::string paw : {"fist", "open", "point"}) {
      Put({Slot::NearPaw, Slot::FarPawBehind, Slot::FarPawInFront}, "body/paw_" + paw, species.paws, paw);
    }
  }

  void AddEyes(const Species& species, const Outfit& outfit, bool hasLashes) {
    // Gives the skin a picture of its own for "open", a name the shared pictures have too. "wide"
    // has no version with lashes.
    if (hasLashes) Put({Slot::Eyes}, "face/eyes_open_lashes", Colors::kWhite, "open");
    for (const std::string eyes : {"closed", "happy"}) {
      // On a mask the lids are white whatever the species, since a dark line would be lost on it.
      Put({Slot::Eyes}, "face/eyes_" + eyes, outfit.mask ? kWhite : species.eyelids, eyes);
    }
    for (const std::string brows : {"calm", "raised", "sad", "sly"}) {
      Put({Slot::Brows}, "face/brows_" + brows, kLine, brows);
    }
  }

  // Legs take their colour with a dress too, but the hips are drawn only without one.
  void AddClothes(const Outfit& outfit, bool wearsDress) {
    Put({Slot::Garment}, wearsDress ? "body/dress" : "body/shirt", outfit.top);
    Put({Slot::NearUpperArm, Slot::FarUpperArm}, "body/upper_arm", outfit.top);
    // Both slots of the far forearm are filled, or the sleeve would vanish when the arm changes
    // sides.
    Put({Slot::NearForearm, Slot::FarForearmBehind, Slot::FarForearmInFront}, "body/forearm", outfit.top);
    Put({Slot::NearLeg, Slot::FarLeg}, "body/leg", outfit.legs);
    Put({Slot::NearShoe, Slot::FarShoe}, "body/shoe", outfit.shoes);
    if (!wearsDress) Put({Slot::Hips}, "body/hips", outfit.legs);
    // Added without a check, unlike the hat, so an outfit must name a trim.
    Put({Slot::Trim}, "clothes/" + std::string(outfit.trim));
    if (!outfit.hat.empty()) Put({Slot::Hat}, "hats/" + std::string(outfit.hat), outfit.hatColor);
    if (outfit.glasses) Put({Slot::Glasses}, "extras/glasses");
    if (outfit.headset) Put({Slot::Headset}, "extras/headset");
    if (outfit.mask) Put({Slot::Mask}, "extras/mask");
  }

  SkeletonData::Skin _skin;
};

// `name` is the first half of the skin's name; AddSkins appends the member, as in "CatPapa", which
// is also the default skin of Look.
struct Family {
  std::string_view name;
  Species species;
  Outfit papa, mama, son, daughter;
};

constexpr Color kDenim = Color::Hex(0x4F8FE0);

// By position: top, legs, shoes, trim, hat, hat colour. The cat's son has a green top, navy legs,
// red shoes, a star and a blue cap. Papas with glasses use named fields, which leaves their shoes
// at the default. The array's size follows the list, so a new family needs no other change here.
constexpr std::array kFamilies{
    Family{"Cat",
           kCat,
           {kPowder, kNavy, kDarkWood, "tie"},
           {kTeal, kCream, kRed, "pearls", "flower"},
           {kGreen, kNavy, kRed, "star", "cap", kBlue},
           {kPink, kWhite, kPurple, "dots", "bow", kPink}},
    Family{"Dog",
           kDog,
           {kGreen, kCharcoal, kDarkWood, "cardigan", "trilby", kTeal},
           {kPurple, kCream, kPink, "apron", "flower", kRose},
           {kRed, kDenim, kYellow, "dungarees"},
           {kTeal, kWhite, kRed, "dots", "bow", kRed}},
    Family{"Bunny",
           kBunny,
           {.top = kOrange, .legs = kNavy, .trim = "cardigan", .glasses = true},
           {kBlue, kRose, kRed, "pearls", "flower", kRose},
           {kYellow, kDenim, kRed, "dungarees"},
           {kRed, kWhite, kPink, "dots", "bow", kYellow}},
    Family{"Bear",
           kBear,
           {kRed, kDenim, kDarkWood, "dungarees"},
           {kGreen, kCream, kOrange, "apron", "sun_hat"},
           {kBlue, kOrange, kWhite, "star", "cap", kYellow},
           {kYellow, kWhite, kRed, "dots", "bow", kTeal}},
    Family{"Fox",
           kFox,
           {kMint, kCharcoal, kDarkWood, "tie", "trilby", kGreen},
           {kBlue, kCream, kYellow, "dots", "flower"},
           {kTeal, kNavy, kYellow, "star"},
           {kPurple, kWhite, kPink, "pearls", "bow", kLilac}},
    Family{"Pig",
           kPig,
           {kYellow, kDenim, kGreen, "dungarees", "sun_hat"},
           {kRed, kCream, kPurple, "apron", "flower"},
           {kPurple, kTeal, kYellow, "star", "cap", kGreen},
           {kTeal, kWhite, kYellow, "dots", "bow", kPurple}},
    Family{"Panda",
           kPanda,
           {kButter, kTeal, kRed, "tie"},
           {kPink, kCharcoal, kRed, "pearls", "flower", kRose},
           {kOrange, kGreen, kBlue, "star", "cap", kRed},
           {kGreen, kWhite, kPink, "dots", "bow", kPink}},
    Family{"Mouse",
           kMouse,
           {.top = kBlue, .legs = kCharcoal, .trim = "cardigan", .glasses = true},
           {kOrange, kCream, kTeal, "apron", "flower"},
           {kGreen, kDenim, kOrange, "dungarees"},
           {kBlue, kWhite, kYellow, "pearls", "bow", kYellow}},
};

struct Costume {
  std::string_view name;
  Species species;
  Outfit outfit;
};

// Works on a copy, so the uniform passed in stays without a headset and can dress the drivers and
// officers too.
constexpr Outfit WithHeadset(Outfit outfit) {
  outfit.headset = true;
  return outfit;
}

// The mask also turns the closed eyes white, in AddEyes.
constexpr Outfit Robber(std::string_view hat) {
  return {.top = kWhite, .legs = kCharcoal, .shoes = kRed, .trim = "robber", .hat = hat, .mask = true};
}

constexpr Outfit kTaxiUniform{kTaxi, kNavy, kDarkWood, "taxi", "taxi_cap"};
constexpr Outfit kPoliceUniform{Color::Hex(0x4A8CF5), kNavy, kCharcoal, "police", "police_cap"};
constexpr Outfit kFireUniform{kFire, kCharcoal, kYellow, "fire", "fire_helmet"};

// The names come from Skins, so callers and this table cannot drift apart. Entries may share a
// species and a uniform, but each needs a name of its own to be found by.
constexpr std::array kCostumes{
    Costume{Skins::kTaxiDispatcher, kCat, WithHeadset(kTaxiUniform)},
    Costume{Skins::kPoliceDispatcher, kDog, WithHeadset(kPoliceUniform)},
    Costume{Skins::kFireDispatcher, kBear, WithHeadset(kFireUniform)},
    Costume{Skins::kTaxiDriver, kCat, kTaxiUniform},
    Costume{Skins::kOfficer, kDog, kPoliceUniform},
    Costume{Skins::kFirefighter, kBear, kFireUniform},
    Costume{Skins::kPandaGuard, kPanda, kPoliceUniform},
    Costume{Skins::kCatGuard, kGreyCat, kPoliceUniform},
    Costume{Skins::kRaccoonRobber, kRaccoon, Robber("purple_beanie")},
    Costume{Skins::kWolfRobber, kWolf, Robber("green_beanie")},
    Costume{Skins::kBankClerk, kPig, {.top = kWhite, .legs = kCharcoal, .trim = "waistcoat", .glasses = true}},
    Costume{Skins::kMascot, kDalmatian, {kFire, kCharcoal, kYellow, "fire", "yellow_helmet"}},
};

}  // namespace

// Appends 8 families of 4 and then 12 costumes, 44 skins in all. The costumes must stay last,
// because TownSkins cuts them off the end.
void AddSkins(SkeletonData& animal) {
  for (const Family& family : kFamilies) {
    const auto add = [&](std::string_view member, Role role, const Outfit& outfit) {
      animal.skins.push_back(Tailor(std::string(family.name).append(member), family.species, role, outfit).Finish());
    };
    add("Papa", Role::Papa, family.papa);
    add("Mama", Role::Mama, family.mama);
    add("Son", Role::Son, family.son);
    add("Daughter", Role::Daughter, family.daughter);
  }
  for (const Costume& costume : kCostumes) {
    // Costumes are made as a Papa: full size, with shirt and trousers.
    animal.skins.push_back(Tailor(std::string(costume.name), costume.species, Role::Papa, costume.outfit).Finish());
  }
}

// Reads the table directly, so it does not need the finished animal.
std::vector<std::string> CostumeSkins() {
  std::vector<std::string> names;
  for (const Costume& costume : kCostumes) names.emplace_back(costume.name);
  return names;
}

std::vector<std::string> TownSkins() {
  std::vector<std::string> names;
  for (const auto& skin : Animal().skins) names.push_back(skin.name);
  // Drops as many names from the end as there are costumes, 12 of 44. Skins appended after the
  // costumes would push some of these into the result.
  names.resize(names.size() - kCostumes.size());
  return names;
}

}  // namespace Content::Figures
