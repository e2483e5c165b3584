#pragma once

#include "core/goods/invoice.h"
#include "core/registry.h"

namespace kwfp {

// The ordinary invoice that a till prints on a roll. It has fee lines only, shows them with tax, and has no QR code.
class CKwJsPtfp final : public GoodsInvoice {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwJsPtfp>(); }

  CKwJsPtfp() : GoodsInvoice(typeCode) {}

  ErrorCode parseXml(CMarkup& doc) override;
  ErrorCode parseFpsjXml(CMarkup& doc) override;
  ErrorCode Check(std::string_view date) override;
  ErrorCode parseSkpFp(const char* text) override;
  ErrorCode getSignStr(std::string& out) override;
  ErrorCode getXml(std::string& out) override;
  ErrorCode getSkpFp(std::string& out) override;
  ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) override;
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
  ErrorCode parseSkpFpTjxx(const char* text) override;
  int getKplen() override;
  ErrorCode setHzfpBz() override { return putBeforeRemark(originalNote(), m_bz); }

  bool m_normalLayout = true;  // false when the names of the last record read only fit in the compact layout
};

}  // namespace kwfp
