#pragma once
#include <exception>

#include "component.h"
#include "log.h"

namespace eng {

/// Runs one lifecycle call; an exception is logged with the component and its object, and
/// the caller goes on with the next component.
template <class Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(what, " of ", c.TypeName(), " on ", c.gameObject().Path(), " threw: ", e.what());
    }
}

}  // namespace eng
