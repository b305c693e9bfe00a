/*
 * Captures stderr around batches of log calls to check what is printed, held or left out; the
 * log's state is shared by the process, so the tests compare counts with an earlier reading and
 * set the verbosity again when done.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogTest, HeldErrorsAreCountedAndHandedBackNotPrinted) {
    const int before = eng::Log::errorCount();
    eng::Log::HoldErrors();
    testing::internal::CaptureStderr();
    eng::Log::Error("Nope.json: scene file not found");
    eng::Log::Error("a second one");
    const std::string printed = testing::internal::GetCapturedStderr();
    // Releasing hands the messages back in order and ends the holding, so the error logged further
    // down is printed again.
    const std::vector<std::string> held = eng::Log::ReleaseErrors();
    EXPECT_EQ(printed, "");
    EXPECT_EQ(held, (std::vector<std::string>{"Nope.json: scene file not found", "a second one"}));
    EXPECT_EQ(eng::Log::errorCount(), before + 2);
    EXPECT_EQ(eng::Log::lastError(), "a second one");
    testing::internal::CaptureStderr();
    eng::Log::Error("printed again");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("error: printed again"), std::string::npos);
}

TEST(LogTest, APlayersTerminalShowsWarningsAndErrorsOnly) {
    // Errors have no column here, since they must be printed even when Quiet.
    struct Case {
        eng::Log::Verbosity verbosity;
        bool info, warning;
    };
    const Case cases[] = {{eng::Log::Verbosity::Quiet, false, false},
                          {eng::Log::Verbosity::Normal, false, true},
                          {eng::Log::Verbosity::Verbose, true, true}};
    for (const Case& c : cases) {
        eng::Log::SetVerbosity(c.verbosity);
        testing::internal::CaptureStderr();
        eng::Log::Info("page Top");
        eng::Log::Warn("no sound device");
        eng::Log::Error("broken");
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out.find("info: page Top") != std::string::npos, c.info) << out;
        EXPECT_EQ(out.find("warning: no sound device") != std::string::npos, c.warning) << out;
        EXPECT_NE(out.find("error: broken"), std::string::npos) << out;
    }
    // The level outlives the test, so later tests in this process start from Verbose and not from
    // the last row.
    eng::Log::SetVerbosity(eng::Log::Verbosity::Verbose);
}

}  // namespace
