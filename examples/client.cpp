// Takes one invoice from its XML to the printer, with the stand-in for a tax-control disk.
// Usage: client TYPE FILE. The file and the output are GBK text.
#include <kwfp/kwfp.h>
#include <tarn.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const std::string kToday = "20210924";

void show(const std::string& title, const std::string& text) {
  if (!text.empty()) std::cout << "== " << title << '\n' << text << (text.back() == '\n' ? "\n" : "\n\n");
}

// Every operation that can fail returns 0 or a code, and the facade keeps the message.
void require(const CKwFpDl& invoice, std::uint64_t code) {
  if (code == 0) return;
  std::cout << "Refused with code 0x" << std::hex << code << ": " << invoice.GetErrMsg() << '\n';
  std::exit(EXIT_FAILURE);
}

// What a real client learns from the disk: whose it is, which rates it allows, and which invoice form comes next.
void describeDisk(CKwFpDl& invoice, const std::string& type) {
  const std::string code = type == "004" || type == "009" ? "3100211130" : "031002100107";
  invoice.setNsrmc("上海青禾商贸有限公司");
  invoice.setSwjg("013101040000", "上海市徐汇区税务局");
  invoice.setSkph("499000123456");
  invoice.setSzSm(tarn::taxItems({13000, 9000, 6000, 3000}).c_str());
  invoice.setFpdmhmLen(static_cast<int>(code.size()), 8);
  invoice.setFpdmhm(code.c_str(), "00012345");
  invoice.setKprq(kToday, "113758");
  invoice.SetLxkzxx("02", 0);  // used cars: an auction house
  invoice.SetFppy(7);          // roll invoices: the 76 roll,
  invoice.SetIsFpdy();         // laid out for printing
}

void readAndCheck(CKwFpDl& invoice, const std::string& xml) {
  CMarkup doc;
  if (!doc.ParseDocument(xml) || !doc.FindNextElement("fp") || !doc.EnterElement()) {
    std::cout << "The file is missing, is not well-formed XML, or has no element <fp>\n";
    std::exit(EXIT_FAILURE);
  }
  require(invoice, invoice.parseXml(&doc));
  require(invoice, invoice.Check(kToday));
}

void issue(CKwFpDl& invoice) {
  std::string record;
  require(invoice, invoice.getSkpFp(record));
  show("Record for the disk", record);
  const std::string answer = tarn::answer(invoice.GetFplxDm(), record, invoice.getKplx());
  require(invoice, invoice.parseSkpFp(answer.c_str()));
}

void showResults(CKwFpDl& invoice) {
  std::string xml;
  std::string signText;
  std::string qrText;
  invoice.SetXmlFpXh(1);
  require(invoice, invoice.getXml(xml));
  require(invoice, invoice.getSignStr(signText));
  require(invoice, invoice.getEwmData(qrText));
  show("Result XML", xml);
  show("Text to be signed", signText);
  show("QR text", qrText);
}

// A voided invoice is not printed, which is no error.
void showPrints(CKwFpDl& invoice) {
  std::string layout;
  std::string formKind;
  int taxWidth = 0;
  int amountWidth = 0;
  if (invoice.getPrintXml(layout, formKind, taxWidth, amountWidth) == 0) show("Print layout", layout);

  std::string list;
  std::uint64_t pages = 0;
  if (invoice.getPrintQdXml(list, &pages) == 0 && pages > 0) show("Goods list, pages: " + std::to_string(pages), list);
}

}  // namespace

int main(int argc, char** argv) {
  CKwFpDl invoice;
  if (argc != 3 || invoice.init(argv[1]) != 0) {
    std::cout << "Usage: client 004|005|006|007|009|025|026 FILE\n";
    return EXIT_FAILURE;
  }
  std::ostringstream xml;
  xml << std::ifstream(argv[2], std::ios::binary).rdbuf();

  describeDisk(invoice, argv[1]);
  readAndCheck(invoice, xml.str());
  issue(invoice);
  showResults(invoice);
  showPrints(invoice);
}
