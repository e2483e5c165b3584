// For a target that has no QR encoder: the "image" is the text itself. Good for tests only, and never installed.
#include "image.h"

std::string qrImage(const char* text) { return text; }
