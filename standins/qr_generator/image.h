#pragma once

#include <string>

// The image of a QR text, as bytes; empty when the text cannot be encoded.
std::string qrImage(const char* text);
