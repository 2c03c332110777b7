#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/symbol.h"

namespace zv {

// "name[:first[-last[/step]]][@x,y[,scale]]" on the command line.
struct Pick {
  std::string name;
  int first = 1;
  std::optional<int> last;  // to the end if not given
  int step = 1;
  Point at;
  double scale = 1;  // mirrors if negative
};

// What zelvane-look was asked to show.
struct Request {
  std::string output;
  std::vector<Pick> picks;
  std::vector<std::string> sheets;
  std::vector<std::string> wordFiles;
  std::vector<Pick> walls;
  bool compose = false;
  bool masks = false;
  std::optional<double> zoom;
  std::optional<Rect> view;
  int most = 12;  // frames of a symbol whose frames are not chosen
  Colour background = Colour::hex(0xb9c7c9);
};

// Throws, with the usage, at anything it does not understand.
Request parseRequest(const std::vector<std::string>& arguments);

}  // namespace zv
