/*
 * The command line becomes an Options value here: two fixed arguments, then switches and pairs of
 * name and value in any order. Bad input leaves as std::invalid_argument, which main answers with
 * the usage.
 */
#include "tools/preview/options.h"

#include <cstdio>
#include <stdexcept>

namespace {

template <class... Values>
void Scan(const char* text, const char* format, Values&... values) {
  // Every field must be read: "1280x" fills one of two and throws. An empty text gives EOF, which
  // equals no count and throws as well.
  if (std::sscanf(text, format, &values...) != sizeof...(values)) {
    throw std::invalid_argument(std::string("cannot read ") + text);
  }
}

void SetValue(Options& options, const std::string& name, const char* text) {
  if (name == "--from" || name == "--at") {
    // emplace fills the optional first, so that Scan can write straight into its value.
    Vec3& point = (name == "--from" ? options.from : options.at).emplace();
    Scan(text, "%f,%f,%f", point.x, point.y, point.z);
  } else if (name == "--turn") {
    Scan(text, "%f", options.turn);
  } else if (name == "--fov") {
    Scan(text, "%f", options.fieldOfView.emplace());
  } else if (name == "--seconds") {
    Scan(text, "%f", options.seconds);
  } else if (name == "--size") {
    Scan(text, "%dx%d", options.width, options.height);
  } else if (name == "--quality") {
    Scan(text, "%d", options.quality);
  } else {
    throw std::invalid_argument("there is no option " + name);
  }
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
  if (arguments.size() < 2) throw std::invalid_argument("name a subject and a file");
  Options options{.subject = arguments[0], .output = arguments[1]};
  for (std::size_t index = 2; index < arguments.size(); ++index) {
    const std::string name = arguments[index];
    if (name == "--floor") {
      options.floor = true;
    } else if (name == "--night") {
      options.night = true;
    } else if (name == "--time") {
      // The increment steps on to the value: with "--fov" at index 2 the value is read at 3, and
      // the loop goes on at 4.
      options.time = true;
    } else if (++index < arguments.size()) {
      SetValue(options, name, arguments[index]);
    } else {
      throw std::invalid_argument(name + " needs a value");
    }
  }
  return options;
}
