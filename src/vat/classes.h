#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/registry.h"
#include "vat/invoice.h"

namespace kwfp {

// The special invoice. When it sells motor vehicles, each line names one by its identification number in the model
// field, and the client has them confirmed before it issues the invoice.
class CKwZzsZy final : public CKwZzs {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwZzsZy>(); }

  CKwZzsZy();
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }

  std::string getJdcYwxx();
  ErrorCode SetJDCxx(const std::string& answer);

 private:
  Status confirmVehicle(CMarkup& doc);
  Status checkAllConfirmed() const;
  Status vehicleFailure(Error error, std::size_t index) const;

  // The identification number of each line, as last requested; none where the line sells no vehicle. Any text may
  // be a vehicle's number, so none stands for no text.
  std::vector<std::optional<std::string>> m_clsbdh;
  std::vector<bool> m_clsbdhOk;  // whether it has been confirmed since
};

// The ordinary invoice.
class CKwZzsPt final : public CKwZzs {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwZzsPt>(); }

  CKwZzsPt();
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
};

// An electronic invoice has no goods list, but room for many more fee lines.
class ElectronicInvoice : public CKwZzs {
 protected:
  explicit ElectronicInvoice(std::string_view typeCode);
  [[nodiscard]] int usualKplen() const override;
};

// The electronic ordinary invoice.
class CKwZzsDz final : public ElectronicInvoice {
 public:
  static const std::string typeCode;
  static const Registrar registrar;
  static CKwFp* Create() { return newInvoice<CKwZzsDz>(); }

  CKwZzsDz();
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
};

// The electronic special invoice, which is not offered to clients.
class CKwZzsDzZy final : public ElectronicInvoice {
 public:
  static const std::string typeCode;

  CKwZzsDzZy();
  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }
};

}  // namespace kwfp
