/*
 * Keeps one table of service pointers, all null until filled.
 */
#include "platform/services.h"

namespace chimewood::platform {

Services& services() {
    static Services installed;
    return installed;
}

}  // namespace chimewood::platform
