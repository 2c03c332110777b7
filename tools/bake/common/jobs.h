#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zv {

// Calls job(0) to job(count - 1) on all cores, and prints "what 120/800" while that takes long.
// Jobs that throw do not stop the others: one run reports every bad source, in a std::runtime_error
// that holds each different message on a line of its own.
void runJobs(std::string_view what, std::size_t count, const std::function<void(std::size_t)>& job);

// The body of a tool's main: prints what `work` throws, and gives the exit status.
int runTool(const std::function<void()>& work);

}  // namespace zv
