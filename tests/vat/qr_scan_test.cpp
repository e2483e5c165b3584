#include <cstdlib>
#include <fstream>

#include "support/expect.h"

namespace kwfp::test {
namespace {

TEST(QrImage, IsReadBackByAScanner) {
  CKwFpDl fp = issued(Input("026"));
  const std::string image = valueOf(fp, "ewm");
  EXPECT_EQ(valueOf(fp, "ewmLen"), std::to_string(image.size()));

  std::ofstream("qr.base64") << image;
  ASSERT_EQ(std::system("base64 -d qr.base64 >qr.bmp && zbarimg --nodbus --quiet --raw qr.bmp >qr.txt"), 0);
  std::string scanned;
  std::getline(std::ifstream("qr.txt"), scanned);
  EXPECT_EQ(scanned, "01,10,031002100107,00012345,100.00,20210924," + fp.getJym());
}

}  // namespace
}  // namespace kwfp::test
