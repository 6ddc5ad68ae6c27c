/*
 * Packs and unpacks archives in memory, checking that Unpack returns the same entries or nothing
 * at all, and tries the digest helpers.
 */
#include "platform/zip.h"

#include <gtest/gtest.h>

#include "platform/digest.h"

namespace Platform {
namespace {

const Zip::Entries sample = {{"empty", ""}, {"голос/hello.ogg", std::string(50'000, 'a') + '\0' + "end"}};

TEST(Zip, WhatIsPackedUnpacks) {
  EXPECT_EQ(Zip::Unpack(Zip::Pack(sample)), sample);
  EXPECT_EQ(Zip::Unpack(Zip::Pack({})), Zip::Entries());
}

TEST(Zip, RefusesWhatIsTooLargeOrLeadsOutside) {
  // The limit is on the sum: 5 + 5 bytes pass 9, though neither entry does alone.
  EXPECT_FALSE(Zip::Unpack(Zip::Pack({{"a", "12345"}, {"b", "12345"}}), 9));
  EXPECT_FALSE(Zip::Unpack(Zip::Pack({{"../a", "x"}})));
  EXPECT_FALSE(Zip::Unpack(Zip::Pack({{"/a", "x"}})));
}

TEST(Zip, NoDamageGivesWrongContent) {
  const std::string archive = Zip::Pack(sample);
  for (std::size_t place = 0; place < archive.size(); ++place) {
    EXPECT_FALSE(Zip::Unpack(archive.substr(0, place))) << "cut at " << place;
    std::string damaged = archive;
    damaged[place] ^= 0x55;
    const auto unpacked = Zip::Unpack(damaged);
    // The changed byte may be one that carries no content, so an equal result is allowed; a
    // different one is not.
    EXPECT_TRUE(!unpacked || unpacked == sample) << "changed at " << place;
  }
}

TEST(Digest, MatchesTheStandardsForms) {
  EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(NewUuid().size(), 36u);
  EXPECT_NE(NewUuid(), NewUuid());
}

}  // namespace
}  // namespace Platform
