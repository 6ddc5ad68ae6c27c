// The readers of outside data are fed damaged copies of good input, and copies that are whole on the outside but
// hostile within: nested far deeper than any record, of absurd sizes, pictures that claim huge dimensions. None may
// crash, throw or hang, which the sanitizers' run makes strict. With --gtest_repeat the damage is new each time.

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/pixmap.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "framework/services/bundles/asset_bundle.h"
#include "framework/services/localization/localization_text.h"
#include "framework/services/store/store_pages.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/sound_output.h"
#include "tests/playing/robustness/saved_cars.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/ogg_pages.h"

namespace {

using namespace Lumo;

// Works on its own copy and deals it one to four blows, since the upper bound of Range is
// exclusive, as its use for indices requires. The random stream is static and runs on from call to
// call, so the damage a test sees depends on the tests that ran before it in the same process.
std::string Damaged(std::string bytes) {
  static RandomStream chance(1);
  // Pieces that mean something to the readers: quotes, brackets and separators of JSON, XML and
  // comma-separated tables, half of a surrogate pair, bytes that break UTF-8, and numbers too
  // large for a double or a 64-bit integer. The zero byte is built with an explicit length,
  // because a plain literal would end before it and give an empty string.
  static const std::vector<std::string> kSplinters{"\"",
                                                   "\\",
                                                   "{",
                                                   "}",
                                                   "[",
                                                   "]",
                                                   "<",
                                                   ">",
                                                   "</",
                                                   ",",
                                                   "\n",
                                                   "&",
                                                   "null",
                                                   "[]",
                                                   "{}",
                                                   "-1",
                                                   "1e999",
                                                   "99999999999999999999",
                                                   "\\ud800",
                                                   "\xFF",
                                                   "\xD0",
                                                   std::string(1, '\0'),
                                                   std::string(3000, '['),
                                                   "\xFF\xFF\xFF\x7F"};
  const auto below = [](std::size_t count) {
    return static_cast<std::size_t>(chance.Range(0, static_cast<int>(count)));
  };

  // Erasing can use up all the bytes, and an empty string has no place to pick, so the blows stop
  // there.
  for (int blows = chance.Range(1, 5); blows > 0 && !bytes.empty(); --blows) {
    const std::size_t place = below(bytes.size());
    const std::string& splinter = kSplinters[below(kSplinters.size())];
    switch (chance.Range(0, 7)) {
      case 0: bytes[place] = static_cast<char>(below(256)); break;
      // The shift binds tighter than the exclusive or, so exactly one of the byte's eight bits is
      // flipped.
      case 1: bytes[place] = static_cast<char>(bytes[place] ^ 1 << below(8)); break;
      case 2: bytes.erase(place, below(24)); break;
      case 3: bytes.insert(place, splinter); break;
      case 4: bytes.replace(place, below(12), splinter); break;
      case 5: bytes.insert(place, bytes.substr(below(bytes.size()), below(64))); break;
      // Cuts off less than a quarter of what follows the chosen place, possibly nothing. With 100
      // bytes and place 20, at most 79 / 4 = 19 bytes go and at least 81 stay, so the cut alone
      // leaves much for the reader to work on.
      default: bytes.resize(bytes.size() - below(bytes.size() - place) / 4); break;
    }
  }
  return bytes;
}

/// `read` answers whether it accepted the input.
void Fuzz(const std::string& good, int rounds, const std::function<bool(const std::string&)>& read) {
  const LogCapture quiet;
  ASSERT_TRUE(read(good)) << "the fuzzing would never get past the first check";
  for (int round = 0; round < rounds; ++round) {
    const std::string input = Damaged(good);
    // The answer is ignored, as damaged input may be accepted or refused. Only an exception fails
    // here, and the input is printed with its unprintable bytes escaped so that it can be
    // reproduced.
    ASSERT_NO_THROW(read(input)) << testing::PrintToString(input);
  }
}

/// Good JSON with one of its values at a time, or the whole, replaced by one that is well formed but hostile.
std::vector<std::string> HostileWithin(const std::string& good) {
  using Tree = nlohmann::ordered_json;
  // A reader that calls itself for each level would need this many stack frames. The mixed value
  // goes further, with 50,000 arrays around 100,000 objects.
  constexpr int kLevels = 100'000;
  std::string deepObjects;
  for (int level = 0; level < kLevels; ++level) deepObjects += R"({"a": )";
  deepObjects += "0" + std::string(kLevels, '}');
  // Besides the nesting there is a string of a mebibyte, and there are two numbers beyond the
  // range of a double, one written out in 401 digits and one with a huge exponent.
  const std::string hostile[] = {std::string(kLevels, '[') + std::string(kLevels, ']'),
                                 deepObjects,
                                 std::string(kLevels / 2, '[') + deepObjects + std::string(kLevels / 2, ']'),
                                 '"' + std::string(1 << 20, 'x') + '"',
                                 "1" + std::string(400, '0'),
                                 "-1e999999999"};

  const Tree record = Tree::parse(good);
  std::vector<Tree::json_pointer> places{Tree::json_pointer()};
  // The list grows while it is walked, which is why it goes by index: a push may move the elements
  // and would invalidate iterators. Starting from the root, {"data": [{"key": "play"}]} gives four
  // places, namely the root, /data, /data/0 and /data/0/key, and so 4 * 6 = 24 inputs.
  for (std::size_t next = 0; next < places.size(); ++next) {
    const Tree& value = record.at(places[next]);
    if (value.is_object()) {
      for (const auto& [key, member] : value.items()) places.push_back(places[next] / key);
    } else if (value.is_array()) {
      for (std::size_t index = 0; index < value.size(); ++index) places.push_back(places[next] / index);
    }
  }
  // The hostile values are put in as text, because the tree could not hold numbers out of range. A
  // marker string takes the place first and is then replaced together with its quotes, so that
  // arrays and numbers do not end up inside a string. The good input must not contain the marker
  // itself.
  constexpr std::string_view kMark = "\"@hostile@\"";
  std::vector<std::string> inputs;
  for (const Tree::json_pointer& place : places) {
    Tree marked = record;
    marked[place] = "@hostile@";
    const std::string text = marked.dump();
    const std::size_t at = text.find(kMark);
    for (const std::string& value : hostile) inputs.push_back(std::string(text).replace(at, kMark.size(), value));
  }
  return inputs;
}

/// `read` answers whether it accepted the input.
void Assault(const std::string& good, const std::function<bool(const std::string&)>& read) {
  const LogCapture quiet;
  ASSERT_TRUE(read(good)) << "the good input would not be read";
  for (const std::string& input : HostileWithin(good)) {
    // Inputs can be hundreds of thousands of characters long, so only the beginning is shown.
    ASSERT_NO_THROW(read(input)) << input.substr(0, 200);
  }
}

/// Bytes that are whole at the outside, as a reader first checks them, and that tell a picture's dimensions: a PNG,
/// each chunk with its checksum, or a JPEG, either holding only a few pixels.
std::vector<std::string> PicturesClaiming(std::uint32_t width, std::uint32_t height) {
  // Both formats store numbers with the highest byte first: 8192 in four bytes becomes 00 00 20
  // 00.
  const auto bigEndian = [](std::uint32_t number, int bytes) {
    std::string text;
    for (int byte = bytes - 1; byte >= 0; --byte) text += static_cast<char>(number >> (8 * byte) & 0xFF);
    return text;
  };
  // The checksum that PNG uses, computed bit by bit. The cast to an unsigned byte matters where
  // char is signed, since a byte from 0x80 up would otherwise be extended with ones and spoil the
  // upper bits.
  const auto crc32 = [](std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
      crc ^= static_cast<std::uint8_t>(byte);
      for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
  };
  const Pixmap small = Pixmap::Filled(2, 2, Colors::kWhite);

  // The first chunk, IHDR, begins after the signature and its length: its type and then the width and height.
  std::string png = small.EncodePng();
  // Eight bytes of signature and four of length come before the chunk's type.
  constexpr std::size_t kHeader = 12;
  png.replace(kHeader + 4, 8, bigEndian(width, 4) + bigEndian(height, 4));
  // The checksum covers the type and the 13 bytes of data, 17 in all, and has to be computed after
  // the dimensions are replaced. With the old checksum a reader could refuse the picture before it
  // ever looks at its size.
  png.replace(kHeader + 17, 4, bigEndian(crc32(std::string_view(png).substr(kHeader, 17)), 4));

  // The frame's header: its marker, its length and precision, then the height and the width in two bytes each.
  std::string jpeg = small.EncodeJpeg();
  const std::size_t frame = jpeg.find("\xFF\xC0");
  // Two bytes hold at most 65535, so larger claims are clamped. Without that, 1 << 24 would leave
  // only its low 16 bits and claim zero.
  jpeg.replace(frame + 5, 4, bigEndian(std::min(height, 0xFFFFu), 2) + bigEndian(std::min(width, 0xFFFFu), 2));
  return {png, jpeg};
}

void PutInDataFolder(const std::string& name, const std::string& bytes) {
  Platform::Files::Flush();
  Platform::Files::MakeFolder(Platform::Folders::Data());
  // The folder has to exist by now, since a file stream does not create one. The temporary stream
  // closes at the end of the statement, so the file is complete when a reader opens it.
  std::ofstream(Platform::Folders::Data() + "/" + name, std::ios::binary) << bytes;
}

TEST(Fuzzing, Preferences) {
  namespace Preferences = Platform::Preferences;
  const std::string good = R"({"CoinsAmount": 120, "LumoMainVolume": 0.5, "CurrentLanguage": "Русский"})";
  const auto read = [](const std::string& input) {
    PutInDataFolder("preferences.json", input);
    Preferences::Reload();
    const int coins = Preferences::GetInt("CoinsAmount");
    EXPECT_TRUE(std::isfinite(Preferences::GetFloat("LumoMainVolume")));
    // Writes back whatever text was read and saves it, so that broken characters pass through the
    // writing side too.
    Preferences::SetString("Copy", Preferences::GetString("CurrentLanguage"));
    Preferences::Save();
    return coins == 120;
  };
  Fuzz(good, 400, read);
  Assault(good, read);
}

TEST(Fuzzing, TheChosenCarFileAlwaysGivesACarOfEachType) {
  // The escape in the key stands for the Cyrillic letter that looks like a Latin C. The raw
  // literal leaves it to the JSON reader to decode, and a key typed with the Latin letter would be
  // a different one.
  const std::string good = R"({"CarModelParameters": [{"Name": "FireTruck1", "\u0421arType": 2},
      {"Name": "PoliceCar1", "\u0421arType": 1}, {"Name": "Taxi2", "\u0421arType": 0}]})";
  const auto read = [](const std::string& input) {
    using enum CarController::CarType;
    const LogCapture log;
    PutInDataFolder("CarModelContainer.json", input);
    ShopGarage::CarSaveController& cars = LoadSavedCars();
    // Holds for every input, however damaged: a car of each type must come out, even when nothing
    // of the file could be used.
    for (const auto type : {Taxi, Police, FireFight}) EXPECT_EQ(cars.GetOfType(type)->CarType, type);
    const bool isKept = cars.GetOfType(Taxi)->ItemName == "Taxi2";
    Destroy(cars.gameObject);
    // A frame runs after the destruction and before the log is judged, so errors raised while the
    // object goes away count as well.
    RunFrame();
    // A file that cannot be read is set aside, and says so, as does one whose records are dropped for their number or
    // size; nothing else goes wrong.
    const auto saysOnce = [&log](std::string_view text) {
      return log.errors.size() == 1 && log.errors.front().find(text) != std::string::npos;
    };
    const bool isSetAside = saysOnce("CarModelContainer.json is damaged and has been set aside");
    const bool isCut = saysOnce("CarModelContainer.json holds ");
    EXPECT_TRUE(log.errors.empty() || isSetAside || isCut) << testing::PrintToString(log.errors);
    // Text that is not well-formed JSON must have been set aside. The reverse is not demanded: a
    // well-formed file may be set aside too.
    EXPECT_TRUE(isSetAside || nlohmann::json::accept(input)) << testing::PrintToString(input);
    return isKept;
  };
  Fuzz(good, 400, read);
  Assault(good, read);
}

TEST(Fuzzing, LanguageTables) {
  const std::pair<TextFormat, std::string> tables[] = {
      {TextFormat::JsonSingleRoot, R"({"data": [{"key": "play", "text": "Играть"}, {"key": "ok", "text": "\"OK\""}]})"},
      {TextFormat::XmlSingleRoot,
       R"(<?xml version="1.0"?><LocalizationText><data><String key="play" text="Играть &amp;"/></data></LocalizationText>)"},
      {TextFormat::Obsolete, "Keys,English,Russian\nplay,\"Play, now\",Играть\ncount,12,1.5\n"}};
  for (const auto& [format, good] : tables) {
    const auto read = [format](const std::string& input) {
      const auto table = Localization::LocalizationText::TryParse(input, format, "Russian");
      return table && table->Get("play", "none") != "none";
    };
    Fuzz(good, 3000, read);
    // Only this table can be assaulted, because the hostile inputs are made by parsing the good
    // one as JSON.
    if (format == TextFormat::JsonSingleRoot) Assault(good, read);
  }
}

TEST(Fuzzing, BundlesAndWhatIsInThem) {
  using namespace AssetBundles;
  const Platform::Zip::Entries files{
      {"AssetBundleManifest.json",
       R"({"bundles": [{"name": "english.locale", "hash": "0123456789abcdef0123456789abcdef"}]})"},
      {"click.ogg", Resources::Read("Sounds/NonLanguage/click").value()},
      {"icon.png", Pixmap::Filled(2, 2, Colors::kWhite).EncodePng()}};
  // Tries the picture, the clips and the manifest before combining the results, so a damaged
  // picture does not keep the sound from being decoded in the same round. A missing bundle counts
  // as refused.
  const auto open = [](const BundlePtr& bundle) {
    if (!bundle) return false;
    const Sprite icon = bundle->LoadAsset<Sprite>("icon");
    const std::vector<AudioClipPtr> clips = bundle->LoadAllClips();
    std::array<std::int16_t, 8192> samples;
    const bool sounds = !clips.empty() && clips.front()->Open(0)->Read(samples) > 0;
    return bundle->LoadAsset<ManifestPtr>("AssetBundleManifest") && sounds && icon.texture;
  };
  // Replaces one file in a copy and builds the bundle straight from the entries, so the damage
  // reaches that file's own reader rather than the archive's.
  const auto openWith = [&](const std::string& name, const std::string& input) {
    Platform::Zip::Entries changed = files;
    changed[name] = input;
    return open(std::make_shared<AssetBundle>("a", changed));
  };

  Fuzz(Platform::Zip::Pack(files), 1500,
       [&](const std::string& input) { return open(AssetBundle::FromArchive("a", input)); });
  // An intact archive may hold damaged files.
  for (const auto& [name, good] : files) {
    Fuzz(good, 1000, [&, name](const std::string& input) { return openWith(name, input); });
  }
  Assault(files.at("AssetBundleManifest.json"),
          [&](const std::string& input) { return openWith("AssetBundleManifest.json", input); });
}

TEST(Fuzzing, PicturesThatClaimHugeDimensions) {
  constexpr std::uint32_t kMost = 0xFFFFFFFF;
  // The true size comes first, then the limit of 8192 and one step beyond it on either side. The
  // rest aim at arithmetic: (1 << 24) squared is 2^48, whose low 32 bits are zero, and the largest
  // value turns into -1 when taken as a signed 32-bit number.
  const std::pair<std::uint32_t, std::uint32_t> claims[] = {{2, 2},         {8192, 8192},   {8193, 1},
                                                            {1, 8193},      {65535, 65535}, {1 << 24, 1 << 24},
                                                            {kMost, kMost}, {0, 0},         {kMost, 1}};
  const LogCapture quiet;
  for (const auto& [width, height] : claims) {
    for (const std::string& bytes : PicturesClaiming(width, height)) {
      const std::optional<Pixmap> picture = Pixmap::Decode(bytes);
      if (width == 2 && height == 2) {
        // The 2 by 2 claim goes through the same patching, so its success shows that the offsets
        // and the checksum are right and that later refusals are not due to a broken file.
        ASSERT_TRUE(picture) << "the pictures are whole";
        continue;
      }
      if (!picture) continue;
      EXPECT_LE(std::max(picture->width, picture->height), 8192) << width << " by " << height;
      // The width is widened first, so the whole product is computed as size_t.
      EXPECT_EQ(picture->pixels.size(), std::size_t(picture->width) * picture->height * Pixmap::kChannels);
    }
  }
}

// The decoder checks the pages' checksums, so the damage is done inside intact pages.
TEST(Fuzzing, SoundsWithIntactPagesAndDamagedPackets) {
  const std::vector<OggPages::Packet> good = OggPages::Read(Resources::Read("Sounds/NonLanguage/click").value());
  // The header choice below picks among the packets 0 to 2, so there must be sound packets after
  // them.
  ASSERT_GT(good.size(), 3u);
  /// How many samples the recording gives, when it can be decoded at all.
  const auto decode = [](const std::vector<OggPages::Packet>& packets) -> std::optional<std::size_t> {
    const AudioClipPtr clip = AudioClip::FromBytes("click", OggPages::Write(packets));
    if (!clip) return std::nullopt;
    std::array<std::int16_t, 4096> samples;
    const std::unique_ptr<Platform::SoundStream> stream = clip->Open(0);
    std::size_t total = 0;
    // Reading starts with a made-up 1 to enter the loop and ends at the first empty read, or once
    // four times the declared samples have come, so an endless stream cannot hang the test. With
    // 1000 declared it gives up at 4000 and the check after it fails, as it does for a clip that
    // declares none.
    for (std::size_t read = 1; read > 0 && total < 4u * clip->Samples(); total += read) read = stream->Read(samples);
    EXPECT_LT(total, 4u * clip->Samples()) << "it ends";
    return total;
  };

  const LogCapture quiet;
  // Also shows that splitting the recording into packets and writing them back yields a playable
  // sound before any damage is done.
  ASSERT_GT(decode(good).value_or(0), 0u);
  static RandomStream chance(2);
  for (int round = 0; round < 1500; ++round) {
    std::vector<OggPages::Packet> packets = good;
    // Half the time a header, where the sizes of what follows are declared.
    const int hit = chance.Range(0, 2) == 0 ? chance.Range(0, 3) : chance.Range(0, static_cast<int>(packets.size()));
    packets[hit].bytes = Damaged(packets[hit].bytes);
    ASSERT_NO_THROW(decode(packets)) << "packet " << hit << ": " << testing::PrintToString(packets[hit].bytes);
  }
}

TEST(Fuzzing, StorePages) {
  // A fragment whose tags are partly left open, so the reader has to find its fields without a
  // well-formed document.
  const std::string android =
      R"(<p><img src="logo=w48"><img src="icon=w240"><h1 itemprop="name"><span>Toy Bus</span></h1>
      <a href="/store/apps/dev?id=Toy+Co"><b data-screenshot-item-index="0"><i srcset="shot 2x">
      <meta itemprop="description" content="Поехали! Поехали! Поехали! Поехали! Поехали! Поехали! Поехали! Поехали!
      Поехали! Поехали! Поехали! Поехали!"><b>Current Version</b><span>12.4.2</span>)";
  Fuzz(android, 3000,
       [](const std::string& input) { return ApplicationInfoLoader::ParseAndroidPage(input, {}).has_value(); });

  const std::string ios = R"({"results": [{"trackId": 42, "artistId": 7, "trackName": "Toy Bus", "bundleId": "toy.bus",
      "description": "Drive!", "version": "1.2", "price": 0, "screenshotUrls": ["a", "b"]}]})";
  const auto readIos = [](const std::string& input) { return ApplicationInfoLoader::ParseiOSPage(input).has_value(); };
  Fuzz(ios, 3000, readIos);
  // The record has 13 places: the root, the list, its entry, eight members and two addresses of
  // pictures. With six hostile values each, that makes 78 inputs.
  Assault(ios, readIos);
}

}  // namespace
