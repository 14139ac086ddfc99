/*
 * Raises mistakes as exceptions and keeps the count of those that were caught and recorded.
 * Throwing alone does not count; the number rises in `recordFault`, which `guarded` calls.
 */
#include "engine/fault.h"

#include <stdexcept>

#include "engine/list.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace chimewood {
namespace {

int faults = 0;

}  // namespace

void fault(const std::string& what) {
    throw std::logic_error(what);
}

int faultCount() {
    return faults;
}

// Takes any standard exception, so a library's error counts just like a call to `fault`.
void detail::recordFault(const std::exception& error) {
    ++faults;
    log::error("Fault: {}", error.what());
}

void detail::indexFault(int index, int count) {
    fault(fmt::format("index {} in a list of {}", index, count));
}

void detail::nullFault(const char* where) {
    fault(fmt::format("null used in {}", where));
}

}  // namespace chimewood
