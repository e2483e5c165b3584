// Everything that happens while the library loads, in the order in which it happens. It all stands in this one unit
// because toolchains differ in the order in which they initialise several.
#include "common/host_folder.h"
#include "core/registry.h"
#include "roll/invoice.h"
#include "vat/classes.h"
#include "vehicle/freight/invoice.h"
#include "vehicle/motor/invoice.h"
#include "vehicle/used_car/invoice.h"

namespace kwfp {

// This writes the first line of the log, and so ends a process that has not loaded the driver library.
const std::string CKwEsJdcFp::typeCode{type::kUsedCar};
const Registrar CKwEsJdcFp::registrar{typeCode, Create};

namespace {
const struct ChildMapDeleter {
  ~ChildMapDeleter() { deleteChildMap(); }
} childMapDeleter;
}  // namespace

const std::string CKwHyZzsFp::typeCode{type::kFreight};
const Registrar CKwHyZzsFp::registrar{typeCode, Create};

const std::string CKwJdcFp::typeCode{type::kMotorVehicle};
const Registrar CKwJdcFp::registrar{typeCode, Create};

const std::string CKwJsPtfp::typeCode{type::kRoll};
const Registrar CKwJsPtfp::registrar{typeCode, Create};

const std::string CKwZzsDz::typeCode{type::kVatElectronic};
const Registrar CKwZzsDz::registrar{typeCode, Create};

const std::string CKwZzsDzZy::typeCode{type::kVatElectronicSpecial};

const std::string CKwZzsPt::typeCode{type::kVatOrdinary};
const Registrar CKwZzsPt::registrar{typeCode, Create};

const std::string CKwZzsZy::typeCode{type::kVatSpecial};
const Registrar CKwZzsZy::registrar{typeCode, Create};

namespace {
const struct HostFolderInit {
  HostFolderInit() { getHostFolder(); }
} hostFolderInit;
}  // namespace

}  // namespace kwfp
