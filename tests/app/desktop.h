#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A program that a test has started, with both of its outputs collected. It is killed if it outlives this.
class Program {
 public:
  enum class Internet {
    Allowed,
    /// The program dies of SIGSYS the moment it opens an internet socket.
    Forbidden,
  };

  /// Any of `closed`, among standard input, output and error, is closed in the program.
  explicit Program(const std::vector<std::string>& command, Internet internet = Internet::Allowed,
                   const std::vector<int>& closed = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Id() const { return _process; }
  void Signal(int signal) const;
  /// Without its line break; empty once there is no more.
  std::string ReadLine();
  /// Whether an empty line from `ReadLine` meant that there is no more.
  bool IsAtEnd() const { return std::feof(_output.get()) != 0; }
  /// The exit status, or the negative of the signal that ended it.
  int Wait();
  /// `Wait` for at most `time`: none when it still runs then.
  std::optional<int> WaitFor(std::chrono::milliseconds time);
  bool HasEnded();

 private:
  /// Takes in how it ended, when it has; `options` are those of `waitpid`.
  void Reap(int options);

  pid_t _process = 0;
  std::optional<int> _status;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output{nullptr, std::fclose};
};

/// A virtual X display, which this process and those it starts use for as long as it lives.
class Desktop {
 public:
  using WindowId = unsigned long;

  Desktop();
  ~Desktop();

  WindowId WaitForWindow(const std::string& title) const;
  /// A message box of that title. `WaitForWindow` cannot read a box's title, which is set in UTF-8 alone. Throws when
  /// none shows within half a minute.
  WindowId WaitForBox(const std::string& title) const;
  /// The first window that `program` shows; none when it ends first.
  std::optional<WindowId> WaitForWindowOf(Program& program) const;
  /// Whether `upper` covers `lower` where they meet.
  bool IsAbove(WindowId upper, WindowId lower) const;
  /// Counted from the window's top left.
  void Click(WindowId window, int x, int y) const;
  /// As the button in a title bar does.
  void Close(WindowId window) const;
  /// Stops the display server, as one that has stopped answering, until this ends.
  void Freeze() const;

 private:
  Program _server;
};
