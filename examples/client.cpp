// Takes one invoice from its XML to the printer, with the stand-in for a tax-control disk; with --stored, writes an
// invoice that the disk issued back to it; with --vehicles, exchanges a vehicle invoice's business information on the
// way, taking the vehicle authority's answer from answers/ beside the file. Usage: client [--stored|--vehicles] TYPE
// FILE. The files and the output are GBK text.
#include <kwfp/kwfp.h>
#include <tarn.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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

// The code of the disk's next invoice form, whose length is also the width of every code in its records.
std::string nextCode(const std::string& type) { return type == "004" || type == "009" ? "3100211130" : "031002100107"; }

// What a real client learns from the disk: whose it is, which rates it allows, and which invoice form comes next.
void describeDisk(CKwFpDl& invoice, const std::string& type) {
  const std::string code = nextCode(type);
  invoice.setNsrmc("上海青禾商贸有限公司");
  invoice.setSwjg("013101040000", "上海市徐汇区税务局");
  invoice.setSkph("499000123456");
  invoice.setSzSm(tarn::taxItems({13000, 9000, 6000, 3000}).c_str());
  invoice.setFpdmhmLen(static_cast<int>(code.size()), 8);
  invoice.setFpdmhm(code.c_str(), "00012345");
  invoice.setKprq(kToday, "113758");
  invoice.SetLxkzxx("02", 0);                                    // used cars: an auction house
  invoice.SetLxkzxx("022021010120211231000000000000000000", 1);  // motor vehicles: a dealer through 2021
  invoice.SetFppy(7);                                            // roll invoices: the 76 roll,
  invoice.SetIsFpdy();                                           // laid out for printing
}

// Both kinds of file keep the invoice in <fp>: the input as its children, a stored invoice as its child <fpsj>.
CMarkup insideInvoice(const std::string& xml) {
  CMarkup doc;
  if (!doc.ParseDocument(xml) || !doc.FindNextElement("fp") || !doc.EnterElement()) {
    std::cout << "The file is missing, is not well-formed XML, or has no element <fp>\n";
    std::exit(EXIT_FAILURE);
  }
  return doc;
}

void readAndCheck(CKwFpDl& invoice, const std::string& xml) {
  CMarkup doc = insideInvoice(xml);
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
  // On 007 getXml shortens a code that begins with 00, so the QR text comes first.
  require(invoice, invoice.getSignStr(signText));
  require(invoice, invoice.getEwmData(qrText));
  invoice.SetXmlFpXh(1);
  require(invoice, invoice.getXml(xml));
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

// A stored invoice brings all that the disk gave it; the disk's record needs only the widths of code and number.
void writeBack(CKwFpDl& invoice, const std::string& xml) {
  invoice.setFpdmhmLen(static_cast<int>(nextCode(invoice.GetFplxDm()).size()), 8);
  CMarkup doc = insideInvoice(xml);
  require(invoice, invoice.parseFpsjXml(&doc));
  invoice.SetFpsjxrFlag();
  const int bufferSize = invoice.getKplen();
  std::string record;
  require(invoice, invoice.getSkpFp(record));
  show("Record to write back, for a buffer of " + std::to_string(bufferSize), record);
}

void issueAndShow(CKwFpDl& invoice, const std::string& xml) {
  describeDisk(invoice, invoice.GetFplxDm());
  readAndCheck(invoice, xml);
  issue(invoice);
  showResults(invoice);
  showPrints(invoice);
}

// KwFp makes and reads the texts; the client carries them to the vehicle authority and back.
void confirmVehicles(CKwFpDl& invoice, const std::string& xml, const std::string& answer) {
  readAndCheck(invoice, xml);
  const std::string request = invoice.GetJDCCheckywxx();
  show("Request to the vehicle authority", request);
  if (!request.empty()) require(invoice, invoice.SetJDCxx(answer, ""));
}

// A red 005 names its original, and takes the original's details from the authority's answer before its check.
void fillFromOriginal(CKwFpDl& invoice, const std::string& xml, const std::string& details) {
  CMarkup doc = insideInvoice(xml);
  require(invoice, invoice.parseXml(&doc));
  show("Request for the original's business information", invoice.GetYfpxxywxx());
  require(invoice, invoice.SetJDCHzFpxx(details));
  require(invoice, invoice.Check(kToday));
  // KwFp reads no answer to this request. The client takes the import certificate number and the engine number out of
  // it and gives them to SetJDCxx, which puts each in only where the invoice has none.
  show("Request to the vehicle authority", invoice.GetJDCCheckywxx());
}

void exchangeAndShow(CKwFpDl& invoice, const std::string& xml, const std::string& answer) {
  describeDisk(invoice, invoice.GetFplxDm());
  if (invoice.GetFplxDm() == "005") {
    fillFromOriginal(invoice, xml, answer);
  } else {
    confirmVehicles(invoice, xml, answer);
  }
  issue(invoice);
  showResults(invoice);
  showPrints(invoice);
  if (invoice.getKplx() == 1) show("The original's business information, with the details", invoice.GetYfpxxywxx());
}

std::string contentsOf(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::string answerTo(const std::string& file) {
  const std::filesystem::path path(file);
  return contentsOf((path.parent_path() / "answers" / path.filename()).string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string road = !args.empty() && args[0].compare(0, 2, "--") == 0 ? args[0] : "";
  CKwFpDl invoice;
  const bool known = road.empty() || road == "--stored" || road == "--vehicles";
  if (!known || args.size() != (road.empty() ? 2U : 3U) || invoice.init(args[road.empty() ? 0 : 1].c_str()) != 0) {
    std::cout << "Usage: client 004|005|006|007|009|025|026 FILE\n"
                 "       client --stored 004|007|025|026 FILE\n"
                 "       client --vehicles 004|005 FILE\n";
    return EXIT_FAILURE;
  }
  if (road == "--stored") {
    writeBack(invoice, contentsOf(args.back()));
  } else if (road == "--vehicles") {
    exchangeAndShow(invoice, contentsOf(args.back()), answerTo(args.back()));
  } else {
    issueAndShow(invoice, contentsOf(args.back()));
  }
}
