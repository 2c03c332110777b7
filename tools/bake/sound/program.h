#pragma once

#include <string>
#include <vector>

namespace zv {

struct ProgramResult {
  bool succeeded = false;
  std::string printed;
};

// Runs a program from the PATH, with no shell in between, and waits for it.
ProgramResult runProgram(std::vector<std::string> command);

}  // namespace zv
