// The start of the record, which has the same shape for every type of invoice.
#pragma once

#include <functional>

#include "core/invoice.h"
#include "core/record.h"

namespace kwfp {

// An amount of the frame, with the tag that names it.
struct FrameAmount {
  std::string_view tag;
  Value value;
};

struct Frame {
  FrameAmount total;
  std::string* totalInCapitals = nullptr;  // where a reader spells out its magnitude
  FrameAmount second;                      // the total tax, for most types
  std::function<void()> walkIds;           // three taxpayer ids
  std::string& voidDate;
  std::string& voidPerson;
  bool writesVoidDate = false;  // otherwise only the disk fills it in
  std::size_t codeWidth = 12;
  std::size_t numberWidth = 8;
};

// Walks from the invoicing date to the original invoice's number. False when the record ends early.
bool walkFrame(Record& record, CKwFp& fp, const Frame& frame);

// A taxpayer id, trimmed at both ends when read.
bool walkId(Record& record, std::string_view tag, const Value& id);

// The ten fields that version 9916 added and that most types leave unused.
void walkReservedFields(Record& record);

// The end of a short record: two characters of unknown use, then a 20-character tax-control code.
void walkShortTaxControlCode(Record& record, CKwFp& fp);

}  // namespace kwfp
