/*
 * Issues an electronic invoice, decodes its base64 QR image with the command-line tools base64 and
 * zbarimg, and compares the scanned text with the expected fields.
 */
#include <cstdlib>
#include <fstream>

#include "support/expect.h"
#include "support/files.h"

namespace kwfp::test {
namespace {

TEST(QrImage, IsReadBackByAScanner) {
  CKwFpDl fp = issued(Input("026"));
  const std::string image = valueOf(fp, "ewm");
  EXPECT_EQ(valueOf(fp, "ewmLen"), std::to_string(image.size()));

  const OwnFolder folder;
  // The temporary stream closes at the end of this statement, before the shell reads the file.
  std::ofstream(folder.path() / "qr.base64") << image;
  const std::string scan = "cd '" + folder.path().string() +
                           "' && base64 -d qr.base64 >qr.bmp && zbarimg --nodbus --quiet --raw qr.bmp >qr.txt";
  ASSERT_EQ(std::system(scan.c_str()), 0);
  std::string scanned;
  std::getline(std::ifstream(folder.path() / "qr.txt"), scanned);
  EXPECT_EQ(scanned, "01,10,031002100107,00012345,100.00,20210924," + fp.getJym());
}

}  // namespace
}  // namespace kwfp::test
