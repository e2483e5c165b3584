#pragma once

#include "core/invoice.h"

namespace kwfp {

// The name of the one line that stands for a whole goods list.
constexpr std::string_view kSummaryLineName = "（详见销货清单）";

// What stands for the taxpayer id of a buyer who has none.
constexpr std::string_view kNoBuyerId = "000000000000000";

// An invoice with a seller, a buyer and lines of goods: what the VAT invoices and the roll invoice have in common.
class GoodsInvoice : public CKwFp {
 public:
  void DisPose() override;
  void setNsrmc(const std::string& name) override { m_xhdwmc = name; }
  std::string& getNsrsbh() override { return m_nsrsbhCopy; }
  void fixSkpErr9() override { m_ghdwdzdh += "  "; }

  void noteSpecialKind() { m_isCpy = m_tspz == special::kRefinedOil; }

  std::string m_tspz;          // special kind
  std::string m_xhdwsbh;       // seller: taxpayer id,
  std::string m_xhdwmc;        // name,
  std::string m_xhdwdzdh;      // address and telephone,
  std::string m_xhdwyhzh;      // bank and account
  std::string m_ghdwsbh;       // buyer: taxpayer id,
  std::string m_ghdwmc;        // name,
  std::string m_ghdwdzdh;      // address and telephone,
  std::string m_ghdwyhzh;      // bank and account
  std::string m_nsrsbhCopy;    // the seller's id as last read from XML
  std::string m_zhsl;          // the rate of all the lines, or kSeveralRates
  std::string m_hjjeInput;     // as the input gave them: total amount,
  std::string m_hjseInput;     // total tax,
  std::string m_jshjInput;     // total with tax
  std::string m_jshjCapitals;  // total with tax, spelled out
  std::string m_skr;           // payee
  std::string m_fhr;           // reviewer
  std::string m_kpr;           // drawer
  std::string m_jmbbh;         // cipher version
  std::string m_zyspmc;        // name of the main goods
  std::string m_spsm;          // tax item
  std::string m_qdbz;          // "1" when the invoice has a goods list
  int m_qdbzValue = 0;         // the same as a number, set by the check

  int m_fyxmCount = 0;
  int m_qdxmCount = 0;
  int m_qtxmCount = 0;
  std::vector<GoodsLine> m_fyxm;  // fee lines, which are printed on the invoice itself
  std::vector<GoodsLine> m_qdxm;  // goods list
  std::vector<QtxmItem> m_qtxm;   // other items: the sums per rate

 protected:
  explicit GoodsInvoice(std::string_view typeCode);

  // What stands before and after the lines in the input XML, and in the XML of a stored invoice.
  void readInputHeading(CMarkup& doc);
  void readInputClosing(CMarkup& doc);
  void readStoredHeading(CMarkup& doc);
  Status readStoredClosing(CMarkup& doc);
  void readOriginal(CMarkup& doc);

 private:
  void readParties(CMarkup& doc);
};

}  // namespace kwfp
