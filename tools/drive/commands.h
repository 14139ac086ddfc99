#pragma once

#include <string>

#include "drive/driver.h"

namespace chimewood::drive {

/// Carries out one line of the driver's language, and gives the answer as one line of JSON.
std::string execute(Driver& driver, const std::string& line);

}  // namespace chimewood::drive
