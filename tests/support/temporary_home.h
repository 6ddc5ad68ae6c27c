#pragma once

#include <string>

/// A fresh folder that serves as the home of saved data for as long as this lives, and is then deleted.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};
