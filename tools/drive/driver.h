#pragma once

#include <string>
#include <string_view>

#include "drive/session.h"

namespace zv {

// Carries out one line of the driver's language (docs/tools.md) and answers with one line of JSON.
std::string drive(Session& session, std::string_view line);

}  // namespace zv
