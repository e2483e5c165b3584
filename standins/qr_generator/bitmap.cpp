// A QR code as a one-bit BMP.
#include <qrcodegen/qrcodegen.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "image.h"

namespace {

constexpr int kQuietModules = 4;
constexpr int kPixelsInModule = 3;
// The sum, 62, also goes into the file header as the offset at which the pixels start.
constexpr int kHeaderSize = 14 + 40 + 8;  // file header, information header, palette

using Symbol = std::array<std::uint8_t, qrcodegen_BUFFER_LEN_MAX>;

std::string littleEndian(std::initializer_list<int> words) {
  std::string bytes;
  for (const int word : words) {
    // The low byte goes first, so 0x00010001 is written 01 00 01 00: two 16-bit fields of one in a
    // single word.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  }
  return bytes;
}

std::string header(int side, int dataSize) {
  constexpr int kOnePlaneOfOneBit = 0x00010001;
  constexpr int kWhite = 0xFFFFFF;
  constexpr int kBlack = 0;
  return "BM" + littleEndian({kHeaderSize + dataSize, 0, kHeaderSize}) +
         littleEndian({40, side, side, kOnePlaneOfOneBit, 0, dataSize, 0, 0, 2, 2}) + littleEndian({kWhite, kBlack});
}

// Rows run from the bottom up, each padded to four bytes.
std::string pixels(const Symbol& symbol, int side) {
  // Pixel 0 gives module -4, outside the symbol, and qrcodegen_getModule reports such modules as
  // light. The quiet border and the row padding therefore need no code of their own.
  const auto module = [](int pixel) { return pixel / kPixelsInModule - kQuietModules; };
  std::string data;
  for (int y = side - 1; y >= 0; --y) {
    // The smallest symbol, of 21 modules, has a side of 87 pixels. That is rounded up to 96, or 12
    // bytes a row.
    for (int x = 0; x < (side + 31) / 32 * 32; x += 8) {
      int byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        byte = byte * 2 + (qrcodegen_getModule(symbol.data(), module(x + bit), module(y)) ? 1 : 0);
      }
      data += static_cast<char>(byte);
    }
  }
  return data;
}

}  // namespace

std::string qrImage(const char* text) {
  Symbol scratch{};
  Symbol symbol{};
  if (!qrcodegen_encodeText(text, scratch.data(), symbol.data(), qrcodegen_Ecc_MEDIUM, qrcodegen_VERSION_MIN,
                            qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO, true)) {
    return {};
  }
  const int side = (qrcodegen_getSize(symbol.data()) + 2 * kQuietModules) * kPixelsInModule;
  const std::string data = pixels(symbol, side);
  return header(side, static_cast<int>(data.size())) + data;
}
