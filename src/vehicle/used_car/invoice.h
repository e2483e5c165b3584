#pragma once

#include "core/registry.h"
#include "vehicle/vehicle_sale.h"

namespace kwfp {

// The invoice for the sale of a used car, issued by a dealer, an auction house or a used-car market.
// Its m_hjje is the car's total price. It keeps its tax, remark and void data in members of its own.
class CKwEsJdcFp final : public VehicleSale {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwEsJdcFp>(); }

  CKwEsJdcFp() : VehicleSale(typeCode) {}

  ErrorCode parseXml(CMarkup& doc) override;
  ErrorCode Check(std::string_view date) override;
  ErrorCode parseSkpFp(const char* text) override;
  ErrorCode getSignStr(std::string& out) override;
  ErrorCode getXml(std::string& out) override;
  ErrorCode getSkpFp(std::string& out) override;
  ErrorCode getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) override;
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
  void setNsrmc(const std::string& name) override { m_nsrmc = name; }
  int getKplen() override;
  void fixSkpErr9() override { m_gfmc += "  "; }
  ErrorCode setHzfpBz() override { return putBeforeRemark(originalNote(), m_esjdcBz); }
  ErrorCode getEwmData(std::string& out) override;

  std::string m_nsrmc;         // the issuer's name, which the invoice does not show
  std::string m_kpflx;         // issuer type: "01" dealer, "02" auction house, "03" market
  std::string m_gfmc;          // buyer: name,
  std::string m_gfdm;          // taxpayer id or identity number,
  std::string m_gfdz;          // address,
  std::string m_gfdh;          // telephone
  std::string m_xfmc;          // seller: name,
  std::string m_xfdm;          // taxpayer id or identity number,
  std::string m_xfdz;          // address,
  std::string m_xfdh;          // telephone
  std::string m_cpzh;          // licence plate
  std::string m_djzh;          // registration certificate
  std::string m_clsbh;         // frame number
  std::string m_zrdclglsmc;    // vehicle office of the place that the car moves to
  std::string m_jypmdwmc;      // dealer or auction house: name,
  std::string m_jypmdwdz;      // address,
  std::string m_jypmdwsbh;     // taxpayer id,
  std::string m_jypmdwyhzh;    // bank and account,
  std::string m_jypmdwdh;      // telephone
  std::string m_escscmc;       // market: name,
  std::string m_escscsbh;      // taxpayer id,
  std::string m_escscdz;       // address,
  std::string m_escscyhzh;     // bank and account,
  std::string m_escscdh;       // telephone
  std::string m_esjdcHjse;     // total tax
  std::string m_esjdcBz;       // remark
  std::string m_cgswspzhm;     // purchase-tax receipt number
  std::string m_cjhjCapitals;  // total price, spelled out

  // Only the disk fills these.
  std::string m_esjdcRecordVer;  // version of the last record
  std::string m_esjdcZfrq;       // void date
  std::string m_esjdcZfr;        // who voided it
  std::string m_kpbs;            // invoicing flag
  std::string m_zzsbz;           // VAT flag
  std::string m_ykfpdm;          // invoice already issued: code,
  std::string m_ykfphm;          // number,
  std::string m_ykpxse;          // sales amount,
  std::string m_ykpsl;           // rate,
  std::string m_ykpse;           // tax
  std::string m_kjwspzbs;        // VAT receipt: whether one was issued,
  std::string m_zzswspzhm;       // number,
  std::string m_wspzxse;         // sales amount,
  std::string m_wspzsl;          // rate,
  std::string m_wspzse;          // tax
};

}  // namespace kwfp
