/*
 * Notes the system time at each loss of focus and, when focus comes back, measures the gap and
 * goes through a row of early returns before it opens the presentation panel.
 */
#include "FocusManager.h"

#include "engine/core/registry.h"
#include "engine/platform/services.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(FocusManager, [](auto& t) {
    t.State("noPRDuration", [](FocusManager&) { return int(FocusManager::noPRDuration.count()); })
        // Seconds of the system clock, or "never" before the first focus loss.
        .State("unfocusDateTime", [](FocusManager& f) {
            if (f.unfocusDateTime == std::chrono::system_clock::time_point::min()) return std::string("never");
            return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(f.unfocusDateTime.time_since_epoch()).count());
        });
});

void FocusManager::OnApplicationFocus(bool hasFocus) {
    const auto now = eng::Platform::Get().Now();
    if (!hasFocus) {
        unfocusDateTime = now;
        return;
    }
    // The minimum means no loss was recorded yet; it must be caught before the subtraction below,
    // which would overflow on it.
    if (unfocusDateTime == std::chrono::system_clock::time_point::min()) return;
    // A gap of exactly 60 s still counts as short; 61 s goes on.
    if (now - unfocusDateTime <= noPRDuration) return;
    ScIndex* index = ScIndex::instance;
    if (!index || !index->presentationPanel) return;
    if (index->currentPage == PageType::Ending) return;
    if (index->messagePanel && index->messagePanel->isOpen) return;
    index->presentationPanel->OpenPanel(false);
}
