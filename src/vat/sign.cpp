// The sign text and the QR code.
#include <algorithm>

#include "common/check_code.h"
#include "common/text.h"
#include "qr_generator.h"
#include "vat/invoice.h"

namespace kwfp {
namespace {

// The reduced rate is the one value that is rounded up, not cut.
std::string signedRate(std::string_view rate) { return rate == kReducedLevyRate ? "0.02" : formatDecimals(rate, 2); }

void appendSignedLines(std::string& text, std::span<const GoodsLine> lines) {
  // Starts again at 1 in each call, so fee lines and goods list are numbered separately in the
  // sign text.
  int number = 0;
  for (const GoodsLine& line : lines) {
    text += concat({std::to_string(++number), line.spmc, line.ggxh, line.dw, roundDecimals(line.spsl, 8),
                    roundDecimals(line.dj, 8), formatDecimals(line.je, 2), signedRate(line.sl),
                    formatDecimals(line.se, 2)});
  }
}

}  // namespace

ErrorCode CKwZzs::getSignStr(std::string& out) {
  beginSignText();
  const std::string_view checkCode = m_calcJym ? std::string_view(calcJym(m_skm, m_jym)) : "";
  const std::string_view buyerId = isZeroAmount(m_ghdwsbh) ? kNoBuyerId : m_ghdwsbh;
  // A red invoice names its notice or the code and number of its original, depending on the class
  // setting.
  const std::string reference = m_needTzdbh ? m_tzdbh : trimFpdm10(m_fplxdm, m_yfpdm) + m_yfphm;

  // The parts are joined without separators, so their order and number of decimals are all that
  // fixes the text. Any change here changes what is signed.
  std::string text = concat({trimFpdm10(m_fplxdm, m_fpdm), m_fphm, m_kprq, m_skm, checkCode, m_skpbh});
  text += concat({m_ghdwmc, buyerId, trim(m_ghdwdzdh), m_ghdwyhzh});
  text += concat({formatDecimals(m_hjje, 2), formatDecimals(m_hjse, 2), formatDecimals(m_jshj, 2)});
  text += concat({m_xhdwmc, m_xhdwsbh, m_xhdwdzdh, m_xhdwyhzh});
  text += concat({m_skr, m_fhr, m_kpr, m_bz, reference, signedVoidFlag(), m_tspz});
  appendSignedLines(text, countedLines(m_fyxm, m_fyxmCount));
  appendSignedLines(text, countedLines(m_qdxm, m_qdxmCount));
  out += text;
  return 0;
}

ErrorCode CKwZzs::getEwmData(std::string& out) {
  // The closing "~" belongs to this text only; the image below is made from the same text without
  // it.
  out += qrText(m_ewmKind, m_hjje, m_jym) + '~';
  return 0;
}

std::string& CKwZzs::Generate_DZFP_EWM(std::string& image, int& length) {
  const std::string text = qrText(m_ewmKind, m_hjje, m_jym);
  int size = 0;
  // The generator writes into a buffer of the caller's, so its size is asked for first. A negative
  // size or length counts as zero.
  getSize(text.c_str(), &size);
  std::string buffer(std::max(size, 0), '\0');
  length = 0;
  QRGeneratorBit(text.c_str(), buffer.data(), &length);
  // The image ends at the first zero byte, so it can be shorter than the length reported to the
  // caller.
  return image = untilZero(piece(buffer, 0, std::max(length, 0)));
}

}  // namespace kwfp
