/*
 * Turns a mediation error code into text.
 */
#include "platform/AdMediation.h"

namespace Platform {

std::string Name(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified:
        return "Unspecified";
    case AdErrorCode::NoFill:
        return "NoFill";
    case AdErrorCode::AdLoadFailed:
        return "AdLoadFailed";
    case AdErrorCode::AdDisplayFailed:
        return "AdDisplayFailed";
    case AdErrorCode::NetworkError:
        return "NetworkError";
    case AdErrorCode::NetworkTimeout:
        return "NetworkTimeout";
    case AdErrorCode::NoNetwork:
        return "NoNetwork";
    case AdErrorCode::FullscreenAdAlreadyShowing:
        return "FullscreenAdAlreadyShowing";
    case AdErrorCode::FullscreenAdNotReady:
        return "FullscreenAdNotReady";
    }
    // The switch has no default, so a code without an enumerator falls through to here and becomes
    // its number: -5201 gives "-5201". Nothing throws on an unknown code.
    return std::to_string(static_cast<int>(code));
}

} // namespace Platform
