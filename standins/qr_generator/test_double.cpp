// For a target that has no QR encoder: the "image" is the text itself. KwFp imports the library, so the stand-ins
// install it to let a client start, but no reader can scan what it gives.
#include "image.h"

std::string qrImage(const char* text) { return text; }
