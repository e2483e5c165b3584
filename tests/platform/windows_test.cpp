#include <gtest/gtest.h>

#include "platform/platform.h"

namespace kwfp::platform {
namespace {

TEST(MachineIdentifier, ComesFromTheManagementTool) {
  const std::string processor = machineIdentifier(MachineId::Processor);
  EXPECT_EQ(processor.size(), 16U);
  EXPECT_EQ(processor.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(machineIdentifier(MachineId::Board), "");
}

TEST(MachineIdentifier, PicksAnAdapterOnlyByAnAddress) {
  const std::string first = machineIdentifier(MachineId::NetworkAdapter);
  EXPECT_TRUE(first.empty() || first.size() == 17) << first;  // a machine may have no adapter
  EXPECT_EQ(machineIdentifier(MachineId::NetworkAdapter, "203.0.113.77"), "");
  EXPECT_EQ(machineIdentifier(MachineId::NetworkAdapter, "1\" & echo 1 & \""), "");
}

}  // namespace
}  // namespace kwfp::platform
