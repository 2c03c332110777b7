/*
 * Runs one session for the whole process, answering each line of standard input with a line on
 * standard output until the input ends.
 */
#include <iostream>
#include <limits>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace {

zv::Session::Setup readOptions(std::span<char*> words) {
  zv::Session::Setup setup;
  for (; !words.empty(); words = words.subspan(2)) {
    // Options come in pairs, so a last word without a value counts as an empty option and gets the
    // usage message.
    const std::string_view option = words.size() >= 2 ? words[0] : "";
    if (option == "--data") {
      setup.recordFolder = words[1];
    } else if (option == "--seed") {
      setup.seed = zv::parseNumber<std::uint64_t>(words[1], 0, std::numeric_limits<std::uint64_t>::max());
    } else {
      throw zv::BadCommand("usage: zelvane-drive [--data DIR] [--seed N]");
    }
  }
  return setup;
}

}  // namespace

int main(int count, char** words) {
  try {
    zv::Session session(readOptions({words + 1, words + count}));
    // The flush of `endl` lets a program at the other end of a pipe read each answer before it
    // sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << zv::drive(session, line) << std::endl;
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
