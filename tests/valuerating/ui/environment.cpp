// The program's application for the value rating widget tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::valuerating::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_valuerating_ui"));

}  // namespace
}  // namespace zelkor::valuerating::uitest
