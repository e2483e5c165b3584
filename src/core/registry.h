// Turns a type code into an invoice. The registry changes only while the library loads and unloads.
#pragma once

#include <new>
#include <string>

namespace kwfp {

class CKwFp;

// Makes an invoice that the caller owns; null when memory runs out.
using Creator = CKwFp* (*)();

template <class Invoice>
CKwFp* newInvoice() {
  try {
    return new Invoice;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The code must live until the library unloads. A code already present keeps its first creator.
void registerChild(const char* typeCode, Creator creator);

// Null for a code that is null or not registered.
CKwFp* createChild(const char* typeCode);

void deleteChildMap();

struct Registrar {
  Registrar(const std::string& typeCode, Creator creator) { registerChild(typeCode.c_str(), creator); }
};

}  // namespace kwfp
