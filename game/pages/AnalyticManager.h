#pragma once
#include <string>

// Sends the few custom analytics events. A "phase" milestone goes out only when it is higher
// than every one sent before (Common::anPhaseNum, stored), so each is reported once.
class AnalyticManager {
public:
    static void SetEvent(const std::string& eventName);
    static void SetEventSubData(const std::string& eventName, const std::string& subData_title,
                                const std::string& subData_obj);
    // phaseName1 is a letter ("A" tutorial, "B" main stage, "C" ending, "D" extra stage).
    static void SetEventPhase(const std::string& phaseName1, int phaseName2);
    // The milestone number: 100 per letter from "A" (other letters 0) plus the number.
    static int GetPhaseN(const std::string& phaseName1, int phaseName2);
};
