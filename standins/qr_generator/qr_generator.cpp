// A stand-in for the QR library. An image travels in XML and ends at a zero byte, so it is given in Base64.
#include "qr_generator.h"

#include "common/spare/conversions.h"
#include "image.h"

int getSize(const char* text, int* size) {
  *size = static_cast<int>(kwfp::encodeBase64(qrImage(text)).size()) + 1;
  return 0;
}

int QRGeneratorBit(const char* text, char* buffer, int* length) {
  const std::string image = kwfp::encodeBase64(qrImage(text));
  *length = static_cast<int>(image.copy(buffer, image.size()));
  return image.empty() ? -1 : 0;
}
