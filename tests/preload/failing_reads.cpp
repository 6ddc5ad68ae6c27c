// Preloaded into a program that a test starts, this makes reads of one file fail as on a bad spot of a disk: every
// read of the file that FAILING_READS_OF names when the program starts fails with EIO, or only the first
// FAILING_READS_TIMES of them. The file fails under any name that it is given later, and a file written in its place
// reads well, as a fresh file would not lie on that spot.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

using Read = ssize_t (*)(int, void*, std::size_t);

struct stat failing = {};
bool isFailing = false;
bool failsForGood = true;
std::atomic<long> failuresLeft = 0;

__attribute__((constructor)) void FindTheFailingFile() {
  const char* path = std::getenv("FAILING_READS_OF");
  isFailing = path != nullptr && stat(path, &failing) == 0;
  if (const char* times = std::getenv("FAILING_READS_TIMES")) {
    failsForGood = false;
    failuresLeft = std::strtol(times, nullptr, 10);
  }
}

bool ReadsTheFailingFile(int descriptor) {
  struct stat facts;
  return isFailing && fstat(descriptor, &facts) == 0 && facts.st_dev == failing.st_dev &&
         facts.st_ino == failing.st_ino;
}

}  // namespace

extern "C" ssize_t read(int descriptor, void* bytes, std::size_t count) {
  static const auto next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  if (ReadsTheFailingFile(descriptor) && (failsForGood || failuresLeft.fetch_sub(1) > 0)) {
    errno = EIO;
    return -1;
  }
  return next(descriptor, bytes, count);
}
