/*
 * Installs a seccomp filter, a small program that the kernel runs on each system call of the
 * process. It looks at the architecture, then the call number, then the first argument of
 * `socket`, and kills the process when that is an IPv4 or IPv6 family. Other calls, Unix sockets
 * among them, pass.
 */
#include "tests/support/internet.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <cstddef>
#include <iterator>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#endif

constexpr sock_filter Load(std::size_t offset) {
  return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(offset));
}
constexpr sock_filter Return(unsigned action) { return BPF_STMT(BPF_RET | BPF_K, action); }
/// Skips the next `skip` steps when what was loaded is `value`.
constexpr sock_filter SkipIfEqual(unsigned value, unsigned char skip) {
  // The second count, 0, lets any other value go on to the next step.
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, skip, 0);
}

}  // namespace

bool ForbidInternet() {
  // Calls of another architecture's numbering are let through, as they cannot be told apart here.
  static sock_filter steps[] = {
      Load(offsetof(seccomp_data, arch)),
      SkipIfEqual(kArchitecture, 1),
      Return(SECCOMP_RET_ALLOW),
      Load(offsetof(seccomp_data, nr)),
      SkipIfEqual(SYS_socket, 1),
      Return(SECCOMP_RET_ALLOW),
      Load(offsetof(seccomp_data, args[0])),
      SkipIfEqual(AF_INET, 2),
      SkipIfEqual(AF_INET6, 1),
      Return(SECCOMP_RET_ALLOW),
      Return(SECCOMP_RET_KILL_PROCESS),
  };
  static const sock_fprog filter = {.len = std::size(steps), .filter = steps};
  // Without privileges the kernel accepts a filter only after no_new_privs is set, so the order
  // matters.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
