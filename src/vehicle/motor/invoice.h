#pragma once

#include "core/registry.h"
#include "vehicle/vehicle_sale.h"

namespace kwfp {

// The invoice for the sale of a new motor vehicle. Its m_hjje is the price without tax.
class CKwJdcFp final : public VehicleSale {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwJdcFp>(); }

  CKwJdcFp() : VehicleSale(typeCode) { m_pfnGetJdcYwxx = static_cast<YwxxProducer>(&CKwJdcFp::getJdcYwxx); }

  ErrorCode parseXml(CMarkup& doc) override;
  ErrorCode Check(std::string_view date) override;
  ErrorCode parseSkpFp(const char* text) override;
  ErrorCode getSignStr(std::string& out) override;
  ErrorCode getXml(std::string& out) override;
  ErrorCode getSkpFp(std::string& out) override;
  ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) override;
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
  ErrorCode parseSkpFpTjxx(const char* text) override;
  void setNsrmc(const std::string& name) override { m_xhdwmc = name; }
  int getKplen() override;
  void fixSkpErr9() override { m_ghdwmc += "  "; }
  ErrorCode setHzfpBz() override { return putBeforeRemark(originalNote(), m_bz); }
  ErrorCode getEwmData(std::string& out) override;
  std::string GetYfpxxFpmx() override;

  std::string getJdcYwxx();
  void SetJDCxx(std::string jkzmsh, std::string fdjhm);
  ErrorCode SetJDCHzFpxx(const std::string& details);

  // The older form names the buyer by identity card, the newer by taxpayer id.
  [[nodiscard]] bool isOlderForm() const { return m_pybs == "0"; }

  std::string m_ghdwmc;        // buyer: name,
  std::string m_sfzhm;         // identity card number,
  std::string m_ghfsbh;        // taxpayer id
  std::string m_scqymc;        // manufacturer
  std::string m_cd;            // place of origin
  std::string m_hgzh;          // certificate of conformity
  std::string m_jkzmsh;        // import certificate
  std::string m_sjdh;          // inspection number
  std::string m_fdjhm;         // engine number
  std::string m_cjhm;          // frame number
  std::string m_dw;            // tonnage
  std::string m_xcrs;          // passenger limit
  std::string m_xhdwmc;        // seller: name,
  std::string m_dh;            // telephone,
  std::string m_zh;            // account,
  std::string m_dz;            // address,
  std::string m_khyh;          // bank
  std::string m_zzssl;         // tax rate
  std::string m_zzsse;         // tax
  std::string m_wspzhm;        // tax receipt number
  std::string m_jshjCapitals;  // total with tax, spelled out
  std::string m_pybs = "0";    // which form is printed on
  std::string m_jdcRecordVer;  // version of the record that the fields were last read from
};

}  // namespace kwfp
