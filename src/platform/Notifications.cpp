/*
 * Maps each enum value to a fixed lower-case word; the results are string literals, so a caller
 * may keep the pointer and must not free it.
 */
#include "platform/Notifications.h"

namespace Platform {

const char* Name(NotificationImportance importance) {
    switch (importance) {
    case NotificationImportance::Low:
        return "low";
    case NotificationImportance::Default:
        return "default";
    case NotificationImportance::High:
        return "high";
    }
    // Reached only by a value cast from outside the enum.
    return "";
}

const char* Name(LockScreenVisibility visibility) {
    switch (visibility) {
    case LockScreenVisibility::Public:
        return "public";
    case LockScreenVisibility::Private:
        return "private";
    case LockScreenVisibility::Secret:
        return "secret";
    }
    return "";
}

} // namespace Platform
