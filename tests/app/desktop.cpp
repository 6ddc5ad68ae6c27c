/*
 * Runs programs as child processes and gives tests an X display of their own, on which they can
 * find, click and close windows. A `Program` starts its process at construction, gathers its
 * output through a pipe and records its exit status once. `Desktop` runs Xvfb as such a program
 * and puts the display's number into the environment, where later children and Xlib connections
 * find it. Windows are looked up partly through xdotool and partly through Xlib directly.
 */
#include "tests/app/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/internet.h"

namespace {

using DisplayConnection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// A window may go between the listing and the look at it, and the default handler of X errors would end the test.
class IgnoredErrors {
 public:
  // Xlib has one error handler for the whole process, so the previous one is put back at the end.
  IgnoredErrors() : _previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
  ~IgnoredErrors() { XSetErrorHandler(_previous); }
  IgnoredErrors(const IgnoredErrors&) = delete;
  IgnoredErrors& operator=(const IgnoredErrors&) = delete;

 private:
  XErrorHandler _previous;
};

/// The window's property, as bytes, with 32-bit items as the longs that Xlib makes of them; empty when it has none of
/// that type.
std::string Property(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* bytes = nullptr;
  // The length counts 32-bit units, so at most 4096 bytes of the property are read.
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType, &format,
                     &count, &left, &bytes);
  const std::unique_ptr<unsigned char, decltype(&XFree)> owned(bytes, XFree);
  if (actualType != type || bytes == nullptr) return {};
  // Where a long has 8 bytes, a single atom of format 32 gives 8 bytes here, not 4.
  return std::string(reinterpret_cast<const char*>(bytes), count * (format == 32 ? sizeof(long) : format / 8));
}

/// The root's children, from the bottom of the stack up.
std::vector<Window> TopWindows(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  const std::unique_ptr<Window, decltype(&XFree)> owned(children, XFree);
  return children ? std::vector<Window>(children, children + count) : std::vector<Window>();
}

bool IsBox(Display* display, Window window, const std::string& title) {
  XWindowAttributes attributes{};
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  // One atom in the byte form that `Property` returns, so a window that lists several types does
  // not match.
  const std::string dialogType(reinterpret_cast<const char*>(&dialog), sizeof dialog);
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
         Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM) == dialogType &&
         Property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False)) == title;
}

}  // namespace

Program::Program(const std::vector<std::string>& command, Internet internet, const std::vector<int>& closed) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps the pipe's own ends out of the started program; the copies that `dup2`
  // makes lack the flag and stay open.
  if (pipe2(ends, O_CLOEXEC) != 0 || (_process = fork()) < 0) throw std::runtime_error("Cannot start " + command[0]);
  if (_process == 0) {
    // Asks the kernel to end the child when its parent goes, so that a crashed test leaves nothing
    // running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    for (const int descriptor : closed) close(descriptor);
    if (internet == Internet::Allowed || ForbidInternet()) execvp(arguments[0], arguments.data());
    // Reached only when the program could not be run. `_exit` leaves out the exit handlers and
    // buffered output inherited from the test.
    _exit(127);
  }
  // While this end stayed open here, `ReadLine` would never see the end of the output.
  close(ends[1]);
  _output.reset(fdopen(ends[0], "r"));
}

Program::~Program() {
  if (HasEnded()) return;
  // Killing alone would leave a zombie; the wait collects it.
  Signal(SIGKILL);
  Wait();
}

void Program::Signal(int signal) const {
  // Once the process has been reaped, its number may belong to another one.
  if (!_status) kill(_process, signal);
}

// Blocks until a line is complete or the output ends. An empty result can mean either a blank line
// or the end.
std::string Program::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(_output.get())) != EOF && letter != '\n';) line += static_cast<char>(letter);
  return line;
}

int Program::Wait() {
  Reap(0);
  return *_status;
}

std::optional<int> Program::WaitFor(std::chrono::milliseconds time) {
  constexpr auto kLook = std::chrono::milliseconds(20);
  // The process is looked at before the clock, so even a time of 0 notices one that has ended.
  // Running out of time returns an empty status.
  for (const auto end = std::chrono::steady_clock::now() + time; !HasEnded() && std::chrono::steady_clock::now() < end;)
    std::this_thread::sleep_for(kLook);
  return _status;
}

bool Program::HasEnded() {
  Reap(WNOHANG);
  return _status.has_value();
}

void Program::Reap(int options) {
  int status = 0;
  // With `WNOHANG`, `waitpid` gives 0 for a running process, which leaves the status unset. A
  // known status is kept, as a process can be reaped just once.
  if (_status || waitpid(_process, &status, options) != _process) return;
  // An exit code stays as it is and a signal turns negative: `exit(3)` gives 3, SIGKILL gives -9.
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Desktop::Desktop()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}) {
  // The display's number may come after complaints about those that were taken.
  std::string line;
  // Complaints share the pipe with the number, so lines are skipped until one has digits alone:
  // "99" makes the display ":99".
  do {
    line = _server.ReadLine();
    if (line.empty()) throw std::runtime_error("Xvfb does not start");
  } while (line.find_first_not_of("0123456789") != line.npos);
  setenv("DISPLAY", (':' + line).c_str(), 1);
}

Desktop::~Desktop() {
  // A frozen server would not act on SIGTERM until continued, and the wait below would not end.
  _server.Signal(SIGCONT);
  _server.Signal(SIGTERM);
  _server.Wait();
}

Desktop::WindowId Desktop::WaitForWindow(const std::string& title) const {
  // With `--sync` xdotool itself waits for a match. If it ends without printing a number,
  // `std::stoul` throws.
  return std::stoul(Program({"xdotool", "search", "--sync", "--onlyvisible", "--name", title}).ReadLine());
}

Desktop::WindowId Desktop::WaitForBox(const std::string& title) const {
  constexpr auto patience = std::chrono::seconds(30);
  constexpr auto pollInterval = std::chrono::milliseconds(50);
  const DisplayConnection display(XOpenDisplay(nullptr), XCloseDisplay);
  const IgnoredErrors ignored;
  for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
    for (const Window window : TopWindows(display.get())) {
      if (IsBox(display.get(), window, title)) return window;
    }
    std::this_thread::sleep_for(pollInterval);
  }
  throw std::runtime_error("No message box \"" + title + "\" showed");
}

std::optional<Desktop::WindowId> Desktop::WaitForWindowOf(Program& program) const {
  constexpr auto kLook = std::chrono::milliseconds(100);
  for (;;) {
    const std::string found =
        Program({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(program.Id())}).ReadLine();
    if (!found.empty()) return std::stoul(found);
    // Asked only after a search found nothing. There is no time limit: the loop runs until a
    // window shows or the program ends.
    if (program.HasEnded()) return std::nullopt;
    std::this_thread::sleep_for(kLook);
  }
}

bool Desktop::IsAbove(WindowId upper, WindowId lower) const {
  const DisplayConnection display(XOpenDisplay(nullptr), XCloseDisplay);
  const std::vector<Window> stack = TopWindows(display.get());
  const auto top = std::ranges::find(stack, upper);
  // The list runs from bottom to top, so a later position is higher. If either window is missing
  // the answer is false, as a missing `lower` is found at the end.
  return top != stack.end() && top > std::ranges::find(stack, lower);
}

void Desktop::Click(WindowId window, int x, int y) const {
  // The position counts from the window's own corner. Waiting for xdotool means the click has been
  // sent on return.
  Program(
      {"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"})
      .Wait();
}

void Desktop::Freeze() const { _server.Signal(SIGSTOP); }

// Asks as a window manager does for its close button, so the program itself decides what follows.
// Closing the connection on return flushes the event to the server.
void Desktop::Close(WindowId window) const {
  const DisplayConnection display(XOpenDisplay(nullptr), XCloseDisplay);
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = window,
                   .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  XSendEvent(display.get(), window, False, NoEventMask, &event);
}
