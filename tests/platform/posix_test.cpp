#include <gtest/gtest.h>

#include "platform/platform.h"

namespace kwfp::platform {
namespace {

TEST(MachineIdentifier, IsAServiceOfWindowsOnly) { EXPECT_EQ(machineIdentifier(MachineId::Processor), ""); }

}  // namespace
}  // namespace kwfp::platform
