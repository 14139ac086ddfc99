/*
 * Passes log lines to one replaceable sink, one at a time.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace chimewood::log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void write(Level level, const std::string& line) {
    // The lock is held while the sink runs, so a sink must not log or replace itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != Level::Info) {
        std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", line.c_str());
    }
}

}  // namespace chimewood::log
