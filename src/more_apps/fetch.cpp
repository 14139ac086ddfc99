/*
 * Wraps web requests as awaitable routines that write through a reference, so the caller's
 * variable must outlive the wait. `fetchIcon` builds on `fetch` and turns both a failed request
 * and an undecodable body into an empty sprite.
 */
#include "more_apps/fetch.h"

#include "engine/log.h"
#include "platform/services.h"

namespace chimewood::more_apps {

Routine fetch(std::string url, platform::WebRequest& answer) {
    const auto request = platform::services().web->get(url);
    co_await until([&] { return request->done(); });
    answer = *request;
}

Routine fetchIcon(std::string url, Sprite& icon) {
    platform::WebRequest answer;
    co_await fetch(url, answer);
    icon = answer.failed() ? Sprite() : decodeSprite(std::move(answer.body));
    if (!icon) log::warning("Error Loading Image {}", answer.failed() ? answer.error : "Not a usable picture");
}

}  // namespace chimewood::more_apps
