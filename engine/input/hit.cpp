/*
 * Keeps one process-wide list of hit providers, in registration order, without duplicates and
 * without owning them.
 */
#include "hit.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<PointerHitProvider*>& Providers() {
    // Built on first use, so registering during static initialisation works.
    static std::vector<PointerHitProvider*> providers;
    return providers;
}
}  // namespace

void PointerHitProvider::Register(PointerHitProvider* provider) {
    auto& all = Providers();
    if (std::find(all.begin(), all.end(), provider) == all.end()) all.push_back(provider);
}

void PointerHitProvider::Unregister(PointerHitProvider* provider) { std::erase(Providers(), provider); }

const std::vector<PointerHitProvider*>& PointerHitProvider::All() { return Providers(); }

}  // namespace eng
