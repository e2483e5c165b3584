#include "robustness/round_trip.h"

#include <tarn.h>

#include <stdexcept>

#include "common/amount.h"
#include "common/text.h"
#include "support/road.h"

namespace kwfp::test {
namespace {

using Elements = std::vector<std::pair<std::string, std::string>>;

Elements elementsOf(CKwFpDl& fp) {
  const std::string xml = xmlOf(fp);
  Elements elements;
  for (std::size_t at = 0; (at = xml.find('<', at)) != kNotFound; ++at) {
    if (xml[at + 1] == '/') continue;
    const std::size_t start = xml.find('>', at) + 1;
    elements.emplace_back(xml.substr(at + 1, xml.find_first_of("/>", at) - at - 1),
                          trimmed(piece(xml, start, xml.find('<', start) - start)));
  }
  return elements;
}

bool comesFromTheDisk(std::string_view tag) {
  return isOneOf(tag, {"fpzt", "scbz", "skm", "jym", "qmz", "ewm", "ewmLen"});
}

bool isNotOnTheRoll(std::string_view tag) {
  return isOneOf(tag, {"ghdwdzdh", "ghdwyhzh", "spsm", "ggxh", "dw", "hsbz", "zhsl", "fhr", "jmbbh", "zyspmc", "qdbz",
                       "ssyf", "kpjh"});
}

// A record keeps an amount to the fen, and leaves its sign to the invoice's kind.
bool isSameAmount(const std::string& given, const std::string& read, int kind) {
  const bool signFits = kind != 0 || isZeroText(read) || hasMinus(given) == hasMinus(read);
  return signFits && amountToInt64(given, 2) == amountToInt64(read, 2);
}

bool isSame(const std::string& tag, const std::string& given, const std::string& read, const CKwFpDl& fp) {
  if (given == read || comesFromTheDisk(tag) || (fp.GetFplxDm() == "025" && isNotOnTheRoll(tag))) return true;
  if (isOneOf(tag, {"hjje", "hjse", "jshj", "cjhj", "bhsj", "zzsse", "zzssl", "se", "bhsje", "sjje", "ykfsje"})) {
    return isSameAmount(given, read, fp.getKplx());
  }
  if (tag == "nsrsbh") return trimmed(cutGbk(given, 20)) == read;  // cut to its field, in whole characters
  if (isOneOf(tag, {"zfrq", "zfr", "yfpdm", "yfphm"})) {
    return read.empty() || isZeroText(given);  // where they do not apply
  }
  return tag == "ghdwsbh" && isZeroText(given) && read.empty();
}

}  // namespace

bool requireRoundTrip(CKwFpDl& fp) {
  const int room = fp.getKplen();
  std::string record;
  if (fp.getSkpFp(record) != 0) return false;
  const std::string answer = tarn::answer(fp.GetFplxDm(), record, std::max(fp.getKplx(), 0));
  if (std::ssize(answer) >= room) throw std::runtime_error("the answer overruns the client's buffer");
  if (fp.getKplx() == 2) return true;  // the disk would answer with the start of the record only

  CKwFpDl reader = newFacade(fp.GetFplxDm());
  must(reader, reader.parseSkpFp(answer.c_str()));
  const Elements given = elementsOf(fp);
  const Elements read = elementsOf(reader);
  for (std::size_t i = 0; i < std::max(given.size(), read.size()); ++i) {
    const auto& [tag, value] = given.at(i);
    if (tag != read.at(i).first || !isSame(tag, value, read[i].second, fp)) {
      throw std::runtime_error(
          concat({fp.GetFplxDm(), " ", tag, ": '", value, "' read back as '", read[i].second, "'"}));
    }
  }
  return true;
}

}  // namespace kwfp::test
