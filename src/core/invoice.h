#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "core/codes.h"
#include "core/goods_code.h"
#include "core/status.h"
#include "kwfp/markup.h"

namespace kwfp {

// One invoice of any type: the fields and rules that all types share, and the operations that each supplies.
// The fields are open to the families' readers, writers and rules; clients reach them through CKwFpDl, which also
// documents the operations.
class CKwFp {
 public:
  CKwFp(const CKwFp&) = delete;
  CKwFp& operator=(const CKwFp&) = delete;
  virtual ~CKwFp() = default;

  // An operation that a type lacks does nothing and succeeds.
  virtual void DisPose();
  virtual ErrorCode parseXml(CMarkup& doc) = 0;
  virtual ErrorCode parseFpsjXml(CMarkup& /*doc*/) { return 0; }
  virtual ErrorCode Check(std::string_view date) = 0;
  virtual ErrorCode parseSkpFp(const char* text) = 0;
  virtual ErrorCode getSignStr(std::string& out) = 0;
  virtual ErrorCode getXml(std::string& out) = 0;
  virtual ErrorCode getSkpFp(std::string& out) = 0;
  virtual ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) = 0;
  virtual ErrorCode getPrintQdXml(std::string& /*out*/, std::uint64_t* /*pages*/) { return 0; }
  [[nodiscard]] virtual const std::string& GetFplxDm() const = 0;
  virtual ErrorCode parseSkpFpTjxx(const char* /*text*/) { return 0; }
  virtual std::string& GetBlxx(const std::string& blxx) { return m_blxx = blxx; }
  virtual void setNsrmc(const std::string& name) = 0;
  virtual std::string& getNsrsbh() { return m_nsrsbh; }
  virtual int getKplen() = 0;
  virtual void fixSkpErr9() = 0;
  virtual ErrorCode setHzfpBz() = 0;
  virtual ErrorCode getEwmData(std::string& /*out*/) { return 0; }
  virtual std::string& Generate_DZFP_EWM(std::string& image, int& /*length*/) { return image; }
  virtual std::string GetJDCCheckywxx() { return m_pfnGetJdcYwxx != nullptr ? (this->*m_pfnGetJdcYwxx)() : ""; }
  virtual std::string GetYfpxxFpmx() { return {}; }

  // Keeps a failure for the client to ask about, and returns the status as a code. A success leaves the last failure.
  ErrorCode report(const Status& status);

  [[nodiscard]] bool hasRedAmounts() const { return m_kplx == kRed || m_kplx == kVoidRed; }
  [[nodiscard]] bool isVoid() const { return m_kplx >= kVoidBlank; }

  void SetLxkzxx(std::string value, int index);

  // Voiding and red invoices.
  ErrorCode checkZffp(std::string_view amount, std::string_view reportDate);
  ErrorCode getSkpZffp(std::string& out);
  ErrorCode getYfpdmhm(char* dm, char* hm);
  ErrorCode checkHzfpxx(const char* record, int days);
  std::string GetYfpxxywxx();

  // Rates and goods codes.
  void setSzSm(std::string_view record);
  void SetSpbmxx(int count, std::string_view indexes);
  [[nodiscard]] bool isSqSl(std::string_view slv) const;
  [[nodiscard]] bool isCpySpbm(std::string_view spbm) const { return m_spbmxx.contains(spbm); }
  static bool isJdcSpbm(std::string_view spbm);
  [[nodiscard]] SpbmResult checkSpbm(const CodedGoods& goods) const;
  SpbmResult checkSpbmZzs(GoodsLine& line, std::string_view tspz);

  // Positions in a record of the disk, counted from the start of its header.
  static constexpr std::size_t m_skpHeadLen = 14;
  static constexpr std::size_t m_posKprq = 14;
  static constexpr std::size_t m_posHjje = 22;
  static constexpr std::size_t m_posYkfsje = 250;

  std::atomic<int> m_holders = 0;  // the facades that share this invoice
  ErrorCode m_errCode = 0;
  std::string m_errMsg;

  // The invoice.
  std::string m_fplxdm;        // type code
  std::string m_sKplx;         // invoicing kind as given
  int m_kplx = kUnknownKind;   // and as a number
  std::string m_fpdm;          // invoice code
  std::string m_fphm;          // invoice number
  std::string m_kprq;          // date
  std::string m_kpsj;          // time
  std::string m_ssyf;          // the month it belongs to
  std::string m_nsrsbh;        // the issuer's taxpayer id, on vehicle and used-car invoices
  std::string m_swjgdm;        // tax office code
  std::string m_swjgmc;        // tax office name
  std::string m_hjje;          // total amount without tax
  std::string m_hjse;          // total tax
  std::string m_jshj;          // total with tax
  std::string m_bz;            // remark
  std::string m_bmbbbh;        // version of the goods-code table
  std::string m_xtwplb;        // rare-earth category
  std::string m_ptlx;          // platform type of an electronic invoice
  std::string m_ptxh;          // platform model
  std::string m_tqm;           // extraction code
  bool m_isCpy = false;        // a refined-oil invoice
  std::vector<KcBmSl> m_sykc;  // its litres per goods code

  // Red and void invoices.
  std::string m_yfpdm;   // the original invoice's code
  std::string m_yfphm;   // its number
  std::string m_ykprq;   // its date
  std::string m_tzdbh;   // red-letter notice number
  std::string m_ykfsje;  // amount already taken back from this invoice by red ones
  std::string m_zfrq;    // void date
  std::string m_zfr;     // who voided it

  // What the disk gave it.
  std::string m_skpbh;                         // disk number
  std::string m_kpjh;                          // invoicing machine number
  std::string m_skm;                           // tax-control code
  std::string m_jym;                           // check code
  std::string m_qmcs;                          // signature parameter, which begins with the signature's length
  std::string m_qmz;                           // signature
  int m_qmzLen = -1;                           // that length
  std::string m_fpzt;                          // state, and
  std::string m_scbz;                          // upload flag, of an invoice that the client has stored
  std::string m_skpRecordVer;                  // of the last record read: format version,
  std::uint8_t m_skpZt = 0;                    // state byte,
  int m_skpKplx = kBlue;                       // the kind in it,
  int m_skpScbz = 0;                           // the upload flag in it,
  std::uint32_t m_skpFpLen = 0;                // and length
  std::list<ST_SLTJ> m_sltj;                   // tax-rate statistics
  std::map<std::string, ST_SLTJ*> m_sltjRows;  // and their index

  // What the client has set.
  int m_fpdmLen = -1;                   // width of the invoice code in records
  int m_fphmLen = -1;                   // and of the number
  int m_xmlFpXh = -1;                   // serial number for the result XML
  std::array<std::string, 40> m_szsm;   // the rates that the disk authorises
  int m_szsmCount = 0;                  // how many of them are in use
  std::set<std::string_view> m_spbmxx;  // refined-oil goods codes, out of the built-in table
  std::string m_blxx;                   // collection mode
  std::array<std::string, kControlTexts> m_lxkzxx{"00", std::string(36, '0'), "00", ""};
  bool m_hdsl = false;        // the former general rates may be used
  bool m_wyqh = false;        // 1% counts as a small-scale rate
  bool m_dxqy = false;        // summary goods codes are accepted
  bool m_isFpdy = false;      // a roll invoice is read in order to be printed
  int m_fppy = 0;             // the roll's form
  bool m_fpsjxrFlag = false;  // records are written back to the disk, not issued
  bool m_newCos = false;      // the disk runs the newer system
  std::string m_newCosZfxx;   // which knows when it last reported
  std::string m_zffs;         // and takes a void method

  // What the last check found.
  bool m_hasXgmSl = false;    // a line at a small-scale rate
  bool m_hasOtherSl = false;  // a line at another rate
  bool m_jdcQy = false;       // the seller makes motor vehicles, which therefore need no confirmation

 protected:
  using YwxxProducer = std::string (CKwFp::*)();

  explicit CKwFp(std::string_view typeCode);

  // Forget what was known of the previous invoice.
  void beginInput() { m_ykfsje.clear(); }
  void beginCheck();

  // The two notes that a red invoice may carry before its remark.
  [[nodiscard]] std::string originalNote() const;
  [[nodiscard]] std::string noticeNote() const;
  ErrorCode putBeforeRemark(std::string note, std::string& remark);

  void beginSignText();
  [[nodiscard]] std::string_view signedVoidFlag() const { return m_kplx == kBlue || m_kplx == kRed ? "N" : "Y"; }

  // The QR code's text without its closing "~".
  [[nodiscard]] std::string qrText(std::string_view kind, std::string_view amount, std::string_view code) const;

  YwxxProducer m_pfnGetJdcYwxx = nullptr;  // builds the request to have vehicles confirmed
};

}  // namespace kwfp
