// The program's application for the advanced goals window's tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::advancedgoals::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_advancedgoals_ui"));

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
