#pragma once

#include "core/invoice.h"
#include "core/registry.h"

namespace kwfp {

// One fee of a freight invoice.
struct HyFyxm {
  std::string xmmc;     // name
  std::string bhsje;    // amount without tax
  std::string hsbz;     // "1" when the actual amount includes the tax
  std::string sjje;     // actual amount
  std::string spbm;     // goods tax-classification code
  std::string zxbm;     // the issuer's own goods code
  std::string yhzcbs;   // "1" when a preferential policy applies
  std::string slbs;     // zero-rate mark
  std::string zzstsgl;  // name of the preferential policy
  PrintItem prtXmmc;    // where the last print put the name
  PrintItem prtSjje;    // and the amount
};

// The VAT special invoice for freight transport, issued by the carrier. All its fees have one rate.
class CKwHyZzsFp final : public CKwFp {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwHyZzsFp>(); }

  CKwHyZzsFp() : CKwFp(typeCode) { m_errMsg = messageOf(Error::None); }

  void DisPose() override {
    CKwFp::DisPose();
    m_fyxm.clear();
    m_fyxmCount = 0;
  }
  ErrorCode parseXml(CMarkup& doc) override;
  ErrorCode Check(std::string_view date) override;
  ErrorCode parseSkpFp(const char* text) override;
  ErrorCode getSignStr(std::string& out) override;
  ErrorCode getXml(std::string& out) override;
  ErrorCode getSkpFp(std::string& out) override;
  ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) override;
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
  void setNsrmc(const std::string& name) override { m_cyrmc = name; }
  std::string& getNsrsbh() override { return m_cyrsbh; }
  int getKplen() override;
  void fixSkpErr9() override { m_bz += "  "; }
  ErrorCode setHzfpBz() override { return putBeforeRemark(noticeNote(), m_bz); }
  ErrorCode getEwmData(std::string& out) override;

  // More than ten fees print in three columns, which leaves less room for their names.
  [[nodiscard]] bool hasNarrowColumns() const { return m_fyxmCount > 10; }

  std::string m_cyrsbh;        // carrier: taxpayer id,
  std::string m_cyrmc;         // name
  std::string m_spfsbh;        // recipient of the invoice: taxpayer id,
  std::string m_spfmc;         // name
  std::string m_shrsbh;        // consignee: taxpayer id,
  std::string m_shrmc;         // name
  std::string m_fhrsbh;        // consignor: taxpayer id,
  std::string m_fhrmc;         // name
  std::string m_qyd;           // route
  std::string m_yshwxx;        // cargo
  std::string m_sl;            // tax rate
  std::string m_se;            // total tax
  std::string m_jshjCapitals;  // total with tax, spelled out
  std::string m_czch;          // kind and number of the vehicle
  std::string m_ccdw;          // its tonnage
  std::string m_skr;           // payee
  std::string m_fhr;           // reviewer
  std::string m_kpr;           // drawer
  int m_fyxmCount = 0;
  std::vector<HyFyxm> m_fyxm;  // fees
};

}  // namespace kwfp
