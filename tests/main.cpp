#include <gmock/gmock.h>

#include "tests/support/temporary_home.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // No test may touch the developer's own saved game.
  const TemporaryHome home;
  return RUN_ALL_TESTS();
}
