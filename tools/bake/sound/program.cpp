/*
 * Runs a command with its output and its errors gathered in one scratch file, then returns that
 * text and whether the program ended with status 0.
 */
#include "bake/sound/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "bake/common/files.h"
#include "platform/temporary_folder.h"

namespace zv {

ProgramResult runProgram(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const TemporaryFolder scratch;
  const std::string log = scratch.path() / "printed";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                   S_IRUSR | S_IWUSR);
  // Both streams share one open file, and so one write position, which keeps them in the order
  // written instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

  // Stays -1, and so counts as failed, if the wait itself fails.
  int status = -1;
  waitpid(child, &status, 0);
  return {status == 0, readFile(log)};
}

}  // namespace zv
