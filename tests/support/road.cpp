#include "support/road.h"

#include <tarn.h>

#include <stdexcept>

#include "platform/platform.h"

namespace kwfp::test {
namespace {

std::string outputOf(CKwFpDl& fp, std::uint64_t (CKwFpDl::*operation)(std::string&)) {
  std::string out;
  must(fp, (fp.*operation)(out));
  return out;
}

std::uint64_t read(CKwFpDl& fp, std::uint64_t (CKwFpDl::*operation)(CMarkup*), const std::string& xml) {
  CMarkup doc;
  doc.ParseDocument(xml);
  doc.FindNextElement("fp");
  doc.EnterElement();
  return (fp.*operation)(&doc);
}

}  // namespace

std::filesystem::path driverFolder() { return platform::loadedLibraryFile("Tarn").value().parent_path(); }

void must(const CKwFpDl& fp, std::uint64_t code) {
  if (code != 0) throw std::runtime_error("result " + std::to_string(code & 0xFFFFU) + ": " + fp.GetErrMsg());
}

CKwFpDl newFacade(const std::string& type) {
  static const std::string taxItems = tarn::taxItems({13000, 9000, 6000, 3000});
  const bool tenDigits = type == "004" || type == "009";
  CKwFpDl fp(type.c_str());
  fp.setSzSm(taxItems.c_str());
  fp.setNsrmc("卖方");
  fp.setSwjg("013101040000", "TAX");
  fp.setSkph("DISK");
  fp.setKprq(kToday, "113758");
  fp.setFpdmhmLen(tenDigits ? 10 : 12, 8);
  fp.setFpdmhm(tenDigits ? "3100211130" : "031002100107", "00012345");
  fp.SetLxkzxx("02", 0);
  fp.SetXmlFpXh(1);
  return fp;
}

std::uint64_t parse(CKwFpDl& fp, const std::string& xml) { return read(fp, &CKwFpDl::parseXml, xml); }

std::uint64_t parseStored(CKwFpDl& fp, const std::string& xml) { return read(fp, &CKwFpDl::parseFpsjXml, xml); }

CKwFpDl parsed(const Input& input) {
  CKwFpDl fp = newFacade(input.type());
  must(fp, parse(fp, input.xml()));
  return fp;
}

CKwFpDl checked(const Input& input) {
  CKwFpDl fp = parsed(input);
  must(fp, fp.Check(kToday));
  return fp;
}

CKwFpDl issued(const Input& input) {
  CKwFpDl fp = checked(input);
  issue(fp);
  return fp;
}

void issue(CKwFpDl& fp) { must(fp, fp.parseSkpFp(answerOf(fp, fp.getKplx()).c_str())); }

std::string recordOf(CKwFpDl& fp) { return outputOf(fp, &CKwFpDl::getSkpFp); }
std::string answerOf(CKwFpDl& fp, int state) { return tarn::answer(fp.GetFplxDm(), recordOf(fp), state); }
std::string xmlOf(CKwFpDl& fp) { return outputOf(fp, &CKwFpDl::getXml); }
std::string signTextOf(CKwFpDl& fp) { return outputOf(fp, &CKwFpDl::getSignStr); }
std::string qrTextOf(CKwFpDl& fp) { return outputOf(fp, &CKwFpDl::getEwmData); }

std::string printOf(CKwFpDl& fp) {
  std::string layout;
  std::string kind;
  int unused = 0;
  must(fp, fp.getPrintXml(layout, kind, unused, unused));
  return layout;
}

std::string listPrintOf(CKwFpDl& fp) {
  std::string layout;
  must(fp, fp.getPrintQdXml(layout, nullptr));
  return layout;
}

std::string storedXmlOf(CKwFpDl& fp) {
  std::string xml = xmlOf(fp);
  xml = xml.substr(xml.find('\n'), xml.rfind("</group>") - xml.find('\n'));
  xml = replaced(xml, "<xhdwsbh>", "<swjgdm>131010400</swjgdm><swjgmc>TAX</swjgmc><xhdwsbh>");
  xml = replaced(xml, "<zhsl>",
                 "<qtxm count='1'><group xh='1'><sl>0.13</sl><je>100.00</je><se>13.00</se></group></qtxm><zhsl>");
  return "<fp><fpsj>" + xml + "</fpsj></fp>";
}

std::vector<std::string> valuesOf(std::string_view xml, const std::string& tag) {
  std::vector<std::string> values;
  for (std::size_t at = 0; (at = xml.find("<" + tag, at)) != std::string_view::npos;) {
    at += 1 + tag.size();
    if (std::string_view(" />").find(xml[at]) == std::string_view::npos) continue;
    const std::size_t start = xml.find('>', at) + 1;
    values.emplace_back(xml[start - 2] == '/' ? "" : xml.substr(start, xml.find('<', start) - start));
  }
  return values;
}

std::string valueOf(CKwFpDl& fp, const std::string& tag) { return valuesOf(xmlOf(fp), tag).at(0); }

std::string replaced(std::string text, std::string_view part, std::string_view by) {
  return text.replace(text.find(part), part.size(), by);
}

}  // namespace kwfp::test
