#pragma once

#include "core/goods/invoice.h"

namespace kwfp {

// What the four VAT invoices share. They differ in the settings that their constructors make.
class CKwZzs : public GoodsInvoice {
 public:
  void DisPose() override;
  ErrorCode parseXml(CMarkup& doc) override;
  ErrorCode parseFpsjXml(CMarkup& doc) override;
  ErrorCode Check(std::string_view date) override;
  ErrorCode parseSkpFp(const char* text) override;
  ErrorCode getSignStr(std::string& out) override;
  ErrorCode getXml(std::string& out) override;
  ErrorCode getSkpFp(std::string& out) override;
  ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) override;
  ErrorCode getPrintQdXml(std::string& out, std::uint64_t* pages) override;
  ErrorCode parseSkpFpTjxx(const char* text) override;
  int getKplen() override;
  ErrorCode setHzfpBz() override;
  ErrorCode getEwmData(std::string& out) override;
  std::string& Generate_DZFP_EWM(std::string& image, int& length) override;

  // On paper or electronic: the buyer deducts the tax of a special invoice, so it always has some.
  [[nodiscard]] bool isSpecialInvoice() const;
  [[nodiscard]] bool isElectronic() const;
  [[nodiscard]] bool hasList() const { return m_qdbzValue == 1; }

  std::string m_hsslbs;              // rate mode
  int m_hsslbsValue = kNormalRates;  // the same as a number, as the input last gave it
  std::string m_kcje;                // deduction of the last fee line read
  std::size_t m_fyxmRead = 0;        // groups of fee lines read since DisPose
  std::string m_hjseSkp;             // total tax as the last record gave it

  // The settings of the class.
  bool m_chkHsslbs = true;     // it has a rate mode
  int m_maxFyxm = 8;           // most fee lines
  bool m_qdAllowed = true;     // it may have a goods list
  std::string_view m_ewmKind;  // its kind in the QR text
  bool m_normTspz = true;      // the check drops the special kind "00" even if an early rule fails
  bool m_calcJym = true;       // it has a check code
  bool m_needTzdbh = false;    // a red invoice names a red-letter notice, not its original

 protected:
  explicit CKwZzs(std::string_view typeCode) : GoodsInvoice(typeCode) {}

  // The buffer that is large enough for most records of this many lines.
  [[nodiscard]] virtual int usualKplen() const;

 private:
  void readFeeLine(CMarkup& doc, GoodsLine& line);
};

}  // namespace kwfp
