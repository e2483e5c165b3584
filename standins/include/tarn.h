// The stand-in for the disk's driver, Tarn. KwFp itself calls none of this: it only asks whether the library is loaded.
// Examples and tests use it in place of a tax-control disk.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A symbol that a linker can be told to want, so that it keeps the library.
extern "C" int TarnIsLoaded();

namespace tarn {

// The tax-item record of a disk that authorises these rates, in thousandths of a percent: 13000 is 13%.
std::string taxItems(std::initializer_list<int> rates);

// The disk's answer to the record of an invoice: header, body, tax-control code and signature. `state` is the
// invoicing kind, plus 0x80 for an invoice that was uploaded. The codes are made up and prove nothing.
std::string answer(std::string_view typeCode, std::string_view body, int state);

}  // namespace tarn
