#include "support/input.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kwfp::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Constants without initialisers to run, since tests keep inputs in static objects of their own.
constexpr std::string_view kLines = "(lines)";
constexpr std::string_view kSum = "(sum)";

constexpr std::string_view kGoods =
    "kplx=0|tspz=00|xhdwsbh=SELLER000000001|xhdwmc=卖方|xhdwdzdh=SA|xhdwyhzh=SB|ghdwsbh=BUYER0000000002|ghdwmc=买方|"
    "ghdwdzdh=BA|ghdwyhzh=BB|bmbbbh=33.0|hsslbs=0|(lines)=|zhsl=|hjje=(sum)|hjse=(sum)|jshj=(sum)|bz=|skr=P|fhr=R|"
    "kpr=D|jmbbh=|zyspmc=|spsm=|qdbz=0|ssyf=202109|tzdbh=|yfpdm=|yfphm=|qmcs=0004000000000000|xtwplb=";
constexpr std::string_view kGoodsLine =
    "fphxz=0|spmc=笔|spsm=|ggxh=M|dw=支|spsl=2|dj=50|je=100.00|kcje=|sl=0.13|se=13.00|hsbz=0|"
    "spbm=1060401020000000000|zxbm=|yhzcbs=0|slbs=|zzstsgl=";

constexpr std::string_view kMotor =
    "nsrsbh=SELLER000000001|kplx=0|ghdwmc=买方|sfzhm=CARD|ghfsbh=|scqymc=MAKER|cllx=TYPE|cpxh=BRAND|cd=ORIGIN|"
    "hgzh=CERT|jkzmsh=|sjdh=|fdjhm=|cjhm=FRAME000000000001|jshj=113.00|dh=TEL|zh=ACC|dz=ADDR|khyh=BANK|zzssl=0.13|"
    "zzsse=13.00|bhsj=100.00|wspzhm=|dw=|xcrs=5|bmbbbh=33.0|spbm=1090305010100000000|zxbm=|yhzcbs=0|slbs=|zzstsgl=|"
    "bz=|kpr=D|yfpdm=|yfphm=|ykprq=|qmcs=0004000000000000|pybs=0";

constexpr std::string_view kUsedCar =
    "nsrsbh=ISSUER000000003|kplx=0|gfmc=买方|gfdm=B-1|gfdz=BA|gfdh=BT|kpflx=02|xfmc=卖方|xfdm=S2|xfdz=SA|xfdh=ST|"
    "cpzh=PLATE|djzh=REG|cllx=TYPE|clsbh=FRAME|cpxh=BRAND|zrdclglsmc=OFFICE|jypmdwmc=DN|jypmdwdz=DA|jypmdwsbh=DI|"
    "jypmdwyhzh=DB|jypmdwdh=DT|escscmc=MN|escscsbh=MI|escscdz=MA|escscyhzh=MB|escscdh=MT|cjhj=100.00|hjse=0|kpr=D|"
    "bz=|cgswspzhm=|bmbbbh=33.0|spbm=1090305010100000000|zxbm=|yhzcbs=0|slbs=|zzstsgl=|yfpdm=|yfphm=|"
    "qmcs=0004000000000000";

constexpr std::string_view kFreight =
    "kplx=0|cyrsbh=CARRIER00000001|cyrmc=C|spfsbh=RECIPIENT000002|spfmc=R|shrsbh=CONSIGNEE000003|shrmc=E|"
    "fhrsbh=CONSIGNOR000004|fhrmc=O|qyd=ROUTE|bmbbbh=33.0|(lines)=|yshwxx=CARGO|hjje=100.00|sl=0.09|se=9.00|"
    "jshj=109.00|czch=TRUCK|ccdw=8|bz=|skr=P|fhr=V|kpr=D|tzdbh=|yfpdm=|yfphm=|qmcs=0004000000000000";
constexpr std::string_view kFee =
    "xmmc=运费|bhsje=100.00|hsbz=0|sjje=100.00|spbm=3010102010100000000|zxbm=|yhzcbs=0|slbs=|zzstsgl=";

// No character of these texts has "|" as its second byte.
Fields split(std::string_view text) {
  Fields fields;
  while (!text.empty()) {
    const std::string_view field = text.substr(0, text.find('|'));
    const std::size_t equals = field.find('=');
    fields.emplace_back(field.substr(0, equals), field.substr(equals + 1));
    text.remove_prefix(std::min(text.size(), field.size() + 1));
  }
  return fields;
}

auto& valueIn(auto& fields, std::string_view tag) {
  const auto field = std::ranges::find(fields, tag, &Fields::value_type::first);
  if (field == fields.end()) throw std::invalid_argument("no field " + std::string(tag));
  return field->second;
}

std::string element(const std::string& tag, const std::string& value) {
  return "<" + tag + ">" + value + "</" + tag + ">";
}

}  // namespace

long long fenOf(const std::string& amount) {
  const std::size_t point = std::min(amount.find('.'), amount.size());
  const std::string decimals = amount.substr(std::min(point + 1, amount.size())) + "00";
  const std::string digits = amount.substr(0, point) + decimals.substr(0, 2);
  return digits.size() > 16 ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
}

std::string yuanOf(long long fen) {
  return (fen < 0 ? "-" : "") + std::to_string(std::abs(fen) / 100) + "." +
         std::to_string(100 + std::abs(fen) % 100).substr(1);
}

Input::Input(std::string type) : m_type(std::move(type)) {
  if (m_type == "005" || m_type == "006") {
    m_fields = split(m_type == "005" ? kMotor : kUsedCar);
  } else {
    m_fields = split(m_type == "009" ? kFreight : kGoods);
    m_lines = {split(m_type == "009" ? kFee : kGoodsLine)};
  }
}

Input Input::with(std::string_view changes) const {
  Input changed = *this;
  for (const auto& [path, value] : split(changes)) {
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) {
      valueIn(changed.m_fields, path) = value;
      continue;
    }
    const std::size_t number = std::stoul(path);
    if (number > changed.m_lines.size()) changed = changed.withLines(number);
    valueIn(changed.m_lines[number - 1], path.substr(dot + 1)) = value;
  }
  return changed;
}

Input Input::withLines(std::size_t count) const {
  Input changed = *this;
  changed.m_lines.resize(count, m_lines.back());
  return changed;
}

Input Input::asList() const {
  Input changed = with("qdbz=1");
  changed.m_container = "qdxm";
  return changed;
}

Input Input::asRed() const {
  const bool tenDigits = m_type == "004" || m_type == "009";
  const Input red = with(std::string("kplx=1|yfphm=87654321|yfpdm=") + (tenDigits ? "3100201130" : "031002000107"));
  if (m_type == "005") return red.with("ykprq=20210901|jshj=-113.00|zzsse=-13.00|bhsj=-100.00");
  if (m_type == "006") return red.with("cjhj=-100.00");
  if (m_type == "009") return red.with("tzdbh=N1|1.bhsje=-100.00|1.sjje=-100.00|hjje=-100.00|se=-9.00|jshj=-109.00");
  return red.with("tzdbh=N1|1.spsl=-2|1.je=-100.00|1.se=-13.00");
}

std::string Input::total(std::string_view tag) const {
  long long sum = 0;
  for (const Fields& line : m_lines) {
    const long long tax = fenOf(valueIn(line, "se"));
    const long long amount = fenOf(valueIn(line, "je")) - (valueIn(line, "hsbz") == "1" ? tax : 0);
    sum += (tag == "hjse" ? 0 : amount) + (tag == "hjje" ? 0 : tax);
  }
  return yuanOf(sum);
}

std::string Input::linesXml() const {
  std::string text = "<" + m_container + " count=\"" + std::to_string(m_lines.size()) + "\">";
  int number = 0;
  for (const Fields& line : m_lines) {
    text += "<group xh=\"" + std::to_string(++number) + "\">";
    for (const auto& [tag, value] : line) text += element(tag, value);
    text += "</group>";
  }
  return text + "</" + m_container + ">";
}

std::string Input::xml() const {
  std::string text;
  for (const auto& [tag, value] : m_fields) {
    text += tag == kLines ? linesXml() : element(tag, value == kSum ? total(tag) : value);
  }
  return element("fp", text);
}

}  // namespace kwfp::test
