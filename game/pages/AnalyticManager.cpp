/*
 * Milestone reporting: a letter and a number become one ordered value, and SetEventPhase sends an
 * event only when that value beats the stored one. The start-up hook hands SetEventPhase to
 * Common, so callers there need no link to this class.
 */
#include "AnalyticManager.h"

#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/shell/Common.h"
#include "game/shell/Enums.h"

namespace {
// Common reports milestones through this hook. The hook itself is constant-initialised (null),
// so this assignment at start-up cannot be undone by a later initialiser.
const bool kInstalled = (Common::reportPhaseAction = &AnalyticManager::SetEventPhase, true);
}  // namespace

void AnalyticManager::SetEvent(const std::string& eventName) { eng::Platform::Get().Analytics(eventName); }

void AnalyticManager::SetEventSubData(const std::string& eventName, const std::string& subData_title,
                                      const std::string& subData_obj) {
    eng::Platform::Get().Analytics(eventName, {{subData_title, subData_obj}});
}

int AnalyticManager::GetPhaseN(const std::string& phaseName1, int phaseName2) {
    int base = 0;
    // "B" with 7 gives 207. The order between letters holds while the number stays below 100.
    if (phaseName1 == "A") base = 100;
    else if (phaseName1 == "B") base = 200;
    else if (phaseName1 == "C") base = 300;
    else if (phaseName1 == "D") base = 400;
    return base + phaseName2;
}

void AnalyticManager::SetEventPhase(const std::string& phaseName1, int phaseName2) {
    const int n = GetPhaseN(phaseName1, phaseName2);
    // Equal counts as already sent: after "B" 3 (203), both another "B" 3 and a late "A" 9 (109)
    // are dropped.
    if (Common::anPhaseNum >= n) return;
    Common::anPhaseNum = n;
    eng::Prefs::SetInt(ToString(SaveKey::anPhaseNum), n);
    SetEventSubData("phase", "phase_" + phaseName1, phaseName1 + std::to_string(phaseName2));
}
