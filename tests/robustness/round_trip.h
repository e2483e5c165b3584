#pragma once

#include <kwfp/kwfp.h>

namespace kwfp::test {

// Takes an invoice that has passed its check to the disk and back, and throws unless the answer gives the same
// values. False when getSkpFp refuses it.
bool requireRoundTrip(CKwFpDl& fp);

}  // namespace kwfp::test
