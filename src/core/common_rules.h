// Rules that several types of invoice apply, each at its own place in its check.
#pragma once

#include <string_view>

#include "common/text.h"
#include "core/invoice.h"

namespace kwfp {

// One digit, which becomes m_kplx.
Status checkKind(CKwFp& fp);

Status checkOnlyRedHasOriginal(CKwFp& fp);
Status checkRedHasNotice(const CKwFp& fp);

// An original whose code or number is zero is no original.
Status dropZeroOriginal(CKwFp& fp);

Status checkZeroRateIsMarked(const CKwFp& fp, std::string_view rate, std::string_view slbs);

// The totals as the client gave them must add up to the fen.
Status checkTotalsAddUp(std::string_view amount, std::string_view tax, std::string_view withTax);

// One of the two qualifications in the motor-vehicle control text. Dates compare as texts.
struct VehicleQualification {
  enum Place { kFirst = 0, kSecond = 18 };

  VehicleQualification(const CKwFp& fp, Place place)
      : kind(piece(fp.m_lxkzxx[kVehicleQualification], place, 2)),
        firstDay(piece(fp.m_lxkzxx[kVehicleQualification], place + 2, 8)),
        lastDay(piece(fp.m_lxkzxx[kVehicleQualification], place + 10, 8)) {}

  [[nodiscard]] bool covers(std::string_view date) const { return date >= firstDay && date <= lastDay; }
  [[nodiscard]] bool isMaker() const { return kind == "01"; }
  [[nodiscard]] bool isMakerOn(std::string_view date) const { return isMaker() && covers(date); }

  std::string_view kind;
  std::string_view firstDay;
  std::string_view lastDay;
};

}  // namespace kwfp
